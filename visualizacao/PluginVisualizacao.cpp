#include "PluginVisualizacao.h"

#include "JanelaVisualizacao.h"

namespace bandoro {

void PluginVisualizacao::Mostra(QWidget *pai)
{
    JanelaVisualizacao visualizacao(pai);
    visualizacao.exec();
}

} // namespace bandoro
