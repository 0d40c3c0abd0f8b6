// The photo reader (foto/, with OpenCV) is a library the windows load the first time a photo
// is read, so that starting the program does not load it.
#pragma once

#include <QStringList>

class QString;

namespace bandoro {

struct LeitorFoto;

// The reader from the first of `pastas` that has it, loaded once and kept until the program
// ends; nullptr, with why in `erro`, when it cannot be loaded.
const LeitorFoto *CarregaLeitorFoto(const QStringList &pastas, QString &erro);

} // namespace bandoro
