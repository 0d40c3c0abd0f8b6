// The print preview lives in a plugin of its own (JanelaVisualizacao and the PDF
// libraries), loaded the first time the preview opens, so that starting the program does
// not load what only the preview needs. The plugin links the program's library and
// carries none of its code.
#pragma once

#include <QtPlugin>

class QWidget;

namespace bandoro {

struct Relatorio;

class InterfaceVisualizacao {
public:
    virtual ~InterfaceVisualizacao() = default;
    // Shows the report's preview modally over `pai` and returns once it is closed.
    virtual void Mostra(QWidget *pai, const Relatorio &relatorio) = 0;
};

} // namespace bandoro

#define BANDORO_IID_VISUALIZACAO "example.bandoro.Bandoro.Visualizacao/2"
Q_DECLARE_INTERFACE(bandoro::InterfaceVisualizacao, BANDORO_IID_VISUALIZACAO)
