// What the windows' library offers the program, which loads it only when it is needed: the
// windows themselves, and painting without a display for the labels the command line writes.
#pragma once

#include "Etiquetas.h"

class QCoreApplication;
class QString;

namespace bandoro {

struct PinturaSemTela {
    // A Qt GUI application on the offscreen platform: fonts and painting, no display.
    QCoreApplication *(*criaAplicacao)(int &argc, char **argv);
    // Writes the labels' PDF through a temporary file; on failure, no file and why in `erro`.
    bool (*gravaEtiquetas)(const PlanoEtiquetas &plano, const QString &caminho, QString &erro);
};

} // namespace bandoro

extern "C" {
int bandoro_executa_janelas(int argc, char *argv[]);
const bandoro::PinturaSemTela *bandoro_pintura_sem_tela();
}
