/*
 * Loads the optional modules for the windows and turns failures into text they can show. The two
 * Qt plugins share one template, which finds the file, loads it and checks its interface; the
 * photo reader goes through a loader of its own. Each loader returns nullptr on failure with the
 * reason in `erro`, and MostraVisualizacao puts that reason in a dialog.
 */
#include "ui/Modulos.h"

#include "contratos/Camera.h"
#include "contratos/LeitorFoto.h"
#include "contratos/Visualizacao.h"
#include "ui/Dialogos.h"

#include <QPluginLoader>

namespace bandoro {

namespace {

// The one instance of the Qt plugin `modulo` from the first of `pastas` that has it, as the
// interface it is expected to offer.
template <class Interface>
Interface *CarregaPlugin(Modulo modulo, const std::vector<std::filesystem::path> &pastas,
                         QString &erro)
{
    std::string motivo;
    const std::filesystem::path caminho = CaminhoDoModulo(modulo, pastas, motivo);
    if (caminho.empty()) {
        erro = QString::fromStdString(motivo);
        return nullptr;
    }
    // The loader is local, but destroying it does not unload the plugin, so the returned instance
    // stays valid.
    QPluginLoader carregador(QString::fromStdU16String(caminho.u16string()));
    QObject *instancia = carregador.instance();
    if (auto *interface = qobject_cast<Interface *>(instancia))
        return interface;
    // An instance without the expected interface is no loader error, so it gets the general
    // message below.
    erro = instancia ? QString() : carregador.errorString();
    if (erro.isEmpty())
        erro = QStringLiteral("O módulo está danificado.");
    return nullptr;
}

} // namespace

const LeitorFoto *CarregaLeitorFoto(QString &erro)
{
    std::string motivo;
    // The overload that reports in a std::string; `erro` is written only on failure.
    const LeitorFoto *leitor = CarregaLeitorFoto(motivo);
    if (!leitor)
        erro = QString::fromStdString(motivo);
    return leitor;
}

InterfaceCamera *CarregaCamera(QString &erro)
{
    return CarregaPlugin<InterfaceCamera>(Modulo::Camera, PastasDosModulos(), erro);
}

InterfaceVisualizacao *CarregaVisualizacao(const std::vector<std::filesystem::path> &pastas,
                                           QString &erro)
{
    return CarregaPlugin<InterfaceVisualizacao>(Modulo::Visualizacao, pastas, erro);
}

void MostraVisualizacao(QWidget *pai, const Relatorio &relatorio)
{
    QString erro;
    if (InterfaceVisualizacao *visualizacao = CarregaVisualizacao(PastasDosModulos(), erro))
        return visualizacao->Mostra(pai, relatorio);
    // Reached only when the load failed, so `erro` holds the reason.
    MostraErro(
        pai, QStringLiteral("Não foi possível abrir a visualização da impressão.\n\n%1").arg(erro));
}

} // namespace bandoro
