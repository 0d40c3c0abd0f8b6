// The print preview lives in a plugin of its own (JanelaVisualizacao and the PDF
// libraries), loaded the first time the preview opens, so that starting the program does
// not load what only the preview needs. The plugin links the program's library and
// carries none of its code.
#pragma once

#include "report/Relatorio.h"
#include "ui/Modulos.h"

#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace bandoro {

class InterfaceVisualizacao {
public:
    virtual ~InterfaceVisualizacao() = default;
    // Shows the report's preview modally over `pai` and returns once it is closed.
    virtual void Mostra(QWidget *pai, const Relatorio &relatorio) = 0;
};

// Shows the report's preview modally over `pai` and returns once it is closed. If the plugin
// cannot be loaded, says so in a message instead.
void MostraVisualizacao(QWidget *pai, const Relatorio &relatorio);

// Loads the plugin from the first of `pastas` that has it. On failure returns nullptr and
// says why in `erro`, in Portuguese but for the loader's own reason.
InterfaceVisualizacao *CarregaVisualizacao(const QStringList &pastas, QString &erro);

} // namespace bandoro

#define BANDORO_IID_VISUALIZACAO "example.bandoro.Bandoro.Visualizacao/2"
Q_DECLARE_INTERFACE(bandoro::InterfaceVisualizacao, BANDORO_IID_VISUALIZACAO)
