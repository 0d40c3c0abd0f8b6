#include "PluginVisualizacao.h"

#include "JanelaVisualizacao.h"

namespace bandoro {

void PluginVisualizacao::Mostra(QWidget *pai, const Relatorio &relatorio)
{
    JanelaVisualizacao visualizacao(relatorio, pai);
    visualizacao.exec();
}

} // namespace bandoro
