/*
 * Loads the print preview's plugin through CarregaPlugin and shows a report in it, turning a
 * failed load into an error message.
 */
#include "ui/ModuloVisualizacao.h"

#include "ui/Dialogos.h"

namespace bandoro {

InterfaceVisualizacao *CarregaVisualizacao(const QStringList &pastas, QString &erro)
{
    return CarregaPlugin<InterfaceVisualizacao>(QStringLiteral(BANDORO_ARQUIVO_VISUALIZACAO),
                                                pastas, erro);
}

void MostraVisualizacao(QWidget *pai, const Relatorio &relatorio)
{
    QString erro;
    // Returning here, once the preview closes, is what skips the error message below.
    if (InterfaceVisualizacao *visualizacao = CarregaVisualizacao(PastasDosModulos(), erro))
        return visualizacao->Mostra(pai, relatorio);
    MostraErro(
        pai, QStringLiteral("Não foi possível abrir a visualização da impressão.\n\n%1").arg(erro));
}

} // namespace bandoro
