#include "PluginVisualizacao.h"

#ifdef Q_OS_WIN
#include "JanelaPreviaImpressao.h"
#else
#include "JanelaVisualizacao.h"
#endif

namespace bandoro {

void PluginVisualizacao::Mostra(QWidget *pai, const Relatorio &relatorio)
{
#ifdef Q_OS_WIN
    JanelaPreviaImpressao visualizacao(relatorio, pai);
#else
    JanelaVisualizacao visualizacao(relatorio, pai);
#endif
    visualizacao.exec();
}

} // namespace bandoro
