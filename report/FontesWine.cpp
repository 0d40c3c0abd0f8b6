/*
 * Fills gaps in the system's fonts from a folder: each face is loaded, checked by the family it
 * really provides, then kept or unloaded.
 */
#include "report/FontesWine.h"

#include <QDir>
#include <QFontDatabase>

namespace bandoro {

namespace {

struct FonteWine {
    const char *familia;
    const char *arquivo;
};

constexpr FonteWine FontesWine[] = {
    {"Symbol", "symbol.ttf"},
    {"MS Sans Serif", "ms_sans_serif.ttf"},
};

} // namespace

QStringList RegistraFontesWine(const QString &pasta)
{
    // Read before the loop, so it holds only what was there before this call.
    const QStringList doSistema = QFontDatabase::families();
    QStringList registradas;
    for (const FonteWine &fonte : FontesWine) {
        const QString familia = QString::fromLatin1(fonte.familia);
        if (doSistema.contains(familia, Qt::CaseInsensitive))
            continue;
        const int id = QFontDatabase::addApplicationFont(
            QDir(pasta).filePath(QString::fromLatin1(fonte.arquivo)));
        // A negative id means the file could not be loaded, so there is nothing to unload.
        if (id < 0)
            continue;
        if (QFontDatabase::applicationFontFamilies(id).contains(familia))
            registradas << familia;
        else
            QFontDatabase::removeApplicationFont(id); // some other face under that file name
    }
    return registradas;
}

} // namespace bandoro
