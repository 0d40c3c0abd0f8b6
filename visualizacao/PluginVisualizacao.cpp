/*
 * Opens the report in the preview window built for the platform and returns only once the user has
 * closed it.
 */
#include "visualizacao/PluginVisualizacao.h"

#ifdef Q_OS_WIN
#include "visualizacao/JanelaPreviaImpressao.h"
#else
#include "visualizacao/JanelaVisualizacao.h"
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
