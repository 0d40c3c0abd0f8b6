#include "ui/Modulos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace bandoro {

QStringList PastasDosModulos()
{
    const QDir programa(QCoreApplication::applicationDirPath());
    return {programa.path(),
            QDir::cleanPath(programa.filePath(QStringLiteral(BANDORO_PASTA_MODULOS)))};
}

QString CaminhoDoModulo(const QString &arquivo, const QStringList &pastas, QString &erro)
{
    for (const QString &pasta : pastas) {
        const QString caminho = QDir(pasta).filePath(arquivo);
        if (QFileInfo::exists(caminho))
            return caminho;
    }
    erro = QStringLiteral("%1 não foi encontrado em %2.")
               .arg(arquivo, pastas.join(QStringLiteral(" nem em ")));
    return {};
}

QObject *InstanciaDoPlugin(const QString &arquivo, const QStringList &pastas, QString &erro)
{
    const QString caminho = CaminhoDoModulo(arquivo, pastas, erro);
    if (caminho.isEmpty())
        return nullptr;
    QPluginLoader carregador(caminho);
    if (QObject *instancia = carregador.instance())
        return instancia;
    erro = carregador.errorString();
    if (erro.isEmpty())
        erro = QStringLiteral("O módulo está danificado.");
    return nullptr;
}

} // namespace bandoro
