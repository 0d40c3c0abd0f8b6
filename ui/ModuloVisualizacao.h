// The chart's print preview lives in a module of its own (JanelaVisualizacao and the PDF
// libraries), loaded the first time the preview opens, so that starting the program does
// not load what only the preview needs.
#pragma once

class QWidget;

namespace bandoro {

// Shows the preview modally over `pai` and returns once it is closed. If the module cannot
// be loaded, says so in a message instead.
void MostraVisualizacao(QWidget *pai);

} // namespace bandoro
