#include "ui/ModuloFoto.h"

#include "contratos/LeitorFoto.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace bandoro {

const LeitorFoto *CarregaLeitorFoto(const QStringList &pastas, QString &erro)
{
    const QString arquivo = QStringLiteral(BANDORO_ARQUIVO_FOTO);
    for (const QString &pasta : pastas) {
        const QString caminho = QDir(pasta).filePath(arquivo);
        if (!QFileInfo::exists(caminho))
            continue;
        // Never unloaded: the reader may still be reading on another thread at exit.
        QLibrary biblioteca(caminho);
        using Entrada = decltype(&bandoro_leitor_foto);
        if (const auto entrada =
                reinterpret_cast<Entrada>(biblioteca.resolve("bandoro_leitor_foto")))
            return entrada();
        erro = biblioteca.errorString();
        return nullptr;
    }
    erro = QStringLiteral("%1 não foi encontrado em %2.")
               .arg(arquivo, pastas.join(QStringLiteral(" nem em ")));
    return nullptr;
}

} // namespace bandoro
