#include "ui/Modulos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

} // namespace bandoro
