#include "ModuloVisualizacao.h"

#include "Dialogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace bandoro {

namespace {

constexpr char NomeModulo[] = "libbandoro_visualizacao.so";
constexpr char FuncaoAbertura[] = "bandoro_mostra_visualizacao";

using FuncaoVisualizacao = void (*)(QWidget *);

// Beside the program (a build tree), then where it is installed.
FuncaoVisualizacao CarregaModulo(QString &erro)
{
    static QLibrary modulo; // stays loaded until the process ends
    if (modulo.isLoaded())
        return reinterpret_cast<FuncaoVisualizacao>(modulo.resolve(FuncaoAbertura));
    const QStringList pastas{QCoreApplication::applicationDirPath(),
                             QString::fromUtf8(BANDORO_PASTA_MODULOS)};
    for (const QString &pasta : pastas) {
        const QString caminho = QDir(pasta).filePath(QString::fromLatin1(NomeModulo));
        if (!QFileInfo::exists(caminho))
            continue;
        modulo.setFileName(caminho);
        if (modulo.load())
            return reinterpret_cast<FuncaoVisualizacao>(modulo.resolve(FuncaoAbertura));
        erro = modulo.errorString();
        return nullptr;
    }
    erro = QStringLiteral("%1 não foi encontrado em %2.")
               .arg(QString::fromLatin1(NomeModulo), pastas.join(QStringLiteral(" nem em ")));
    return nullptr;
}

} // namespace

void MostraVisualizacao(QWidget *pai)
{
    QString erro;
    if (const FuncaoVisualizacao mostra = CarregaModulo(erro))
        return mostra(pai);
    MostraErro(pai, QStringLiteral("Não foi possível abrir a visualização da impressão.\n\n%1")
                        .arg(erro.isEmpty() ? QStringLiteral("O módulo está danificado.") : erro));
}

} // namespace bandoro
