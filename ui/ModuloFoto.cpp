#include "ui/ModuloFoto.h"

#include "contratos/LeitorFoto.h"
#include "ui/Modulos.h"

#include <QLibrary>

namespace bandoro {

const LeitorFoto *CarregaLeitorFoto(const QStringList &pastas, QString &erro)
{
    const QString caminho = CaminhoDoModulo(QStringLiteral(BANDORO_ARQUIVO_FOTO), pastas, erro);
    if (caminho.isEmpty())
        return nullptr;
    // Never unloaded: the reader may still be reading on another thread at exit.
    QLibrary biblioteca(caminho);
    using Entrada = decltype(&bandoro_leitor_foto);
    if (const auto entrada = reinterpret_cast<Entrada>(biblioteca.resolve("bandoro_leitor_foto")))
        return entrada();
    erro = biblioteca.errorString();
    return nullptr;
}

} // namespace bandoro
