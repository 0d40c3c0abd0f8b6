// The windows' door to the modules loaded on demand (contratos/Modulos.h), with Qt's types:
// the photo reader, the camera and the print preview, each loaded the first time it is asked
// for and kept until the program ends.
#pragma once

#include "contratos/Modulos.h"

#include <QString>

#include <filesystem>
#include <vector>

class QWidget;

namespace bandoro {

class InterfaceCamera;
class InterfaceVisualizacao;
struct LeitorFoto;
struct Relatorio;

// The reader; nullptr, and why in `erro`, in Portuguese but for the loader's own reason,
// when it cannot be loaded.
const LeitorFoto *CarregaLeitorFoto(QString &erro);
// The camera's plugin, likewise.
InterfaceCamera *CarregaCamera(QString &erro);
// The preview's plugin from the first of `pastas` that has it, likewise.
InterfaceVisualizacao *CarregaVisualizacao(const std::vector<std::filesystem::path> &pastas,
                                           QString &erro);

// Shows the report's preview modally over `pai` and returns once it is closed. If the plugin
// cannot be loaded, says so in a message instead.
void MostraVisualizacao(QWidget *pai, const Relatorio &relatorio);

} // namespace bandoro
