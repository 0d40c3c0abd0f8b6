#include "ui/Modulos.h"

#include <QCoreApplication>
#include <QDir>

namespace bandoro {

QStringList PastasDosModulos()
{
    const QDir programa(QCoreApplication::applicationDirPath());
    return {programa.path(),
            QDir::cleanPath(programa.filePath(QStringLiteral(BANDORO_PASTA_MODULOS)))};
}

} // namespace bandoro
