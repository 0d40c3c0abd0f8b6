// The value texts need the "Symbol" face and the buttons "MS Sans Serif". Debian ships
// both with Wine (package fonts-wine), but outside fontconfig's directories, and the
// latter is a bitmap face that Debian's fontconfig rejects. The program registers them for
// itself at start-up, so nothing has to change the system's font configuration.
#pragma once

#include <QString>
#include <QStringList>

namespace bandoro {

inline constexpr char PastaFontesWine[] = "/usr/share/wine/fonts";

// Registers, for this process only, each of Wine's faces whose family the system does not
// already provide (compared without regard to case), from the font files in `pasta`.
// Returns the families registered; a missing folder or file registers nothing.
// Call it after the application object exists and before the first window.
#ifdef Q_OS_WIN
// Windows has these faces itself: nothing of this is built there.
inline QStringList RegistraFontesWine(const QString & = {})
{
    return {};
}
#else
QStringList RegistraFontesWine(const QString &pasta = QString::fromLatin1(PastaFontesWine));
#endif

} // namespace bandoro
