/*
 * Shows a report in Qt's print preview widget, which asks for its pages by signal and has them
 * painted by DesenhaPaginas, the function that also prints them. The widget lays them out on a PDF
 * printer of its own, while printing goes to the base class's Impressora(). The overrides pass the
 * base's commands on to the widget, and previewChanged, or Zoom itself, refreshes the toolbar.
 */
#include "visualizacao/JanelaPreviaImpressao.h"

#include "report/GraficoCores.h"
#include "ui/Dialogos.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QUrl>

namespace bandoro {

JanelaPreviaImpressao::JanelaPreviaImpressao(QWidget *pai)
    : JanelaPreviaImpressao(grafico::RelatorioGrafico(QDateTime::currentDateTime()), pai)
{}

JanelaPreviaImpressao::JanelaPreviaImpressao(Relatorio conteudo, QWidget *pai)
    : VisualizacaoRelatorio(std::move(conteudo), pai),
      paginas_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    paginas_->setOutputFormat(QPrinter::PdfFormat);
    ConfiguraImpressora(*paginas_, Conteudo());
    // The painter's origin becomes the corner of the sheet rather than of the printable area, as
    // it is when Imprime prints.
    paginas_->setFullPage(true);

    vista_ = new QPrintPreviewWidget(paginas_.get(), this);
    connect(vista_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *impressora) {
        QPainter pintor(impressora);
        // The last argument is an index, so a report of 3 pages is painted from 0 to 2.
        DesenhaPaginas(pintor, *impressora, Conteudo(), 0, Conteudo().paginas - 1);
    });
    connect(vista_, &QPrintPreviewWidget::previewChanged, this,
            &JanelaPreviaImpressao::AtualizaBarra);
    MostraVista(vista_);
    // The pages are painted now rather than when first shown, so that they count at once.
    vista_->updatePreview();
    vista_->fitInView();
}

JanelaPreviaImpressao::~JanelaPreviaImpressao()
{
    // The view outlives this part of the window and may still tell of changes as it goes.
    vista_->disconnect(this);
}

void JanelaPreviaImpressao::AjustaPagina()
{
    vista_->fitInView();
}

void JanelaPreviaImpressao::AjustaLargura()
{
    vista_->fitToWidth();
}

void JanelaPreviaImpressao::Zoom(double fator)
{
    // The fitting modes work out a factor of their own, so they are left before one is set.
    vista_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    vista_->setZoomFactor(fator);
    // Unlike fitting, a zoom factor set is not told as a change of the preview.
    AtualizaBarra();
}

double JanelaPreviaImpressao::ZoomEfetivo() const
{
    return vista_->zoomFactor();
}

int JanelaPreviaImpressao::NumeroPaginas() const
{
    return vista_->pageCount();
}

int JanelaPreviaImpressao::PaginaAtual() const
{
    // The widget's page 1 is the base's page 0; MostraPagina adds the 1 back.
    return vista_->currentPage() - 1;
}

void JanelaPreviaImpressao::MostraPagina(int pagina)
{
    vista_->setCurrentPage(pagina + 1);
}

void JanelaPreviaImpressao::DesenhaNaImpressora(QPainter &pintor, int primeira, int ultima)
{
    DesenhaPaginas(pintor, Impressora(), Conteudo(), primeira, ultima);
}

bool JanelaPreviaImpressao::SalvaRelatorio(const QString &caminho)
{
    return SalvaPdf(GeraPdf(Conteudo()), caminho);
}

bool JanelaPreviaImpressao::AbreRelatorio(const QString &caminho)
{
    // Checked first, so that the message about a missing PDF program appears only for a file that
    // exists. A folder is refused here too.
    if (!QFileInfo(caminho).isFile()) {
        MostraErro(this, QStringLiteral("O arquivo\n%1\nnão foi encontrado.").arg(caminho));
        return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)))
        return true;
    MostraErro(this, QStringLiteral("Não foi possível abrir o arquivo\n%1\n\n"
                                    "Nenhum programa para ler PDF está instalado.")
                         .arg(caminho));
    return false;
}

} // namespace bandoro
