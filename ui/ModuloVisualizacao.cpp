#include "ui/ModuloVisualizacao.h"

#include "ui/Dialogos.h"

#include <QPluginLoader>

namespace bandoro {

InterfaceVisualizacao *CarregaVisualizacao(const QStringList &pastas, QString &erro)
{
    const QString caminho =
        CaminhoDoModulo(QStringLiteral(BANDORO_ARQUIVO_VISUALIZACAO), pastas, erro);
    if (caminho.isEmpty())
        return nullptr;
    // Qt keeps a loaded plugin, and its one instance, until the program ends.
    QPluginLoader carregador(caminho);
    if (auto *visualizacao = qobject_cast<InterfaceVisualizacao *>(carregador.instance()))
        return visualizacao;
    erro = carregador.errorString();
    if (erro.isEmpty() || carregador.isLoaded())
        erro = QStringLiteral("O módulo está danificado.");
    return nullptr;
}

void MostraVisualizacao(QWidget *pai, const Relatorio &relatorio)
{
    QString erro;
    if (InterfaceVisualizacao *visualizacao = CarregaVisualizacao(PastasDosModulos(), erro))
        return visualizacao->Mostra(pai, relatorio);
    MostraErro(
        pai, QStringLiteral("Não foi possível abrir a visualização da impressão.\n\n%1").arg(erro));
}

} // namespace bandoro
