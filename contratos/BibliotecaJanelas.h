// What the windows' library offers the program, which loads it only when it is needed: the
// windows themselves, and painting without a display for the labels the command line writes.
#pragma once

#include "contratos/Modulos.h"
#include "core/Etiquetas.h"

#include <string>

// `bandoro --janela cor|valor|tabela|smd|etiquetas` opens the main window as usual, and then
// that one: an option of the windows, not of the command line. (A macro, so that the program
// and the library do not each carry a copy.)
#define BANDORO_OPCAO_JANELA "--janela"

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

namespace bandoro {

// The windows' entry and their painting without a display, the library loaded the first time
// either is asked for; nullptr, and why in `erro`, when it cannot be loaded.
inline decltype(&bandoro_executa_janelas) CarregaJanelas(std::string &erro)
{
    return reinterpret_cast<decltype(&bandoro_executa_janelas)>(
        FuncaoDoModulo(Modulo::Janelas, "bandoro_executa_janelas", erro));
}

inline const PinturaSemTela *CarregaPinturaSemTela(std::string &erro)
{
    const auto pintura = reinterpret_cast<decltype(&bandoro_pintura_sem_tela)>(
        FuncaoDoModulo(Modulo::Janelas, "bandoro_pintura_sem_tela", erro));
    return pintura ? pintura() : nullptr;
}

} // namespace bandoro
