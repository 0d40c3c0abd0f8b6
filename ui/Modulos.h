// The parts the windows load only when they are first needed (the print preview, the photo
// reader) live beside the program in a build tree and in its private folder once installed.
#pragma once

#include <QStringList>

namespace bandoro {

// The folders a module is looked for in, in order: beside the program, then where it is
// installed, relative to the program.
QStringList PastasDosModulos();

// The module's file in the first of `pastas` that has it; an empty text, and why in `erro`,
// when none has.
QString CaminhoDoModulo(const QString &arquivo, const QStringList &pastas, QString &erro);

} // namespace bandoro
