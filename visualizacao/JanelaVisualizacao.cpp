#include "visualizacao/JanelaVisualizacao.h"

#include "report/GraficoCores.h"
#include "ui/Dialogos.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

namespace bandoro {

JanelaVisualizacao::JanelaVisualizacao(QWidget *pai)
    : JanelaVisualizacao(grafico::RelatorioGrafico(QDateTime::currentDateTime()), pai)
{}

JanelaVisualizacao::JanelaVisualizacao(Relatorio conteudo, QWidget *pai)
    : VisualizacaoRelatorio(std::move(conteudo), pai)
{
    documento_ = new QPdfDocument(this);
    vista_ = new QPdfView(this);
    vista_->verticalScrollBar()->setAccessibleName(QStringLiteral("Rolagem vertical"));
    vista_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Rolagem horizontal"));
    vista_->setDocument(documento_);
    // QPdfView renders in a thread of its own that Qt 6.4 never deletes, and that may still
    // be winding down when the program ends. One page renders in a few milliseconds: do it
    // here, on this thread.
    if (auto *renderizador = vista_->findChild<QPdfPageRenderer *>())
        renderizador->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
    vista_->setPageMode(QPdfView::PageMode::SinglePage);
    vista_->setZoomMode(QPdfView::ZoomMode::FitInView);
    connect(vista_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &JanelaVisualizacao::AtualizaBarra);
    connect(vista_, &QPdfView::zoomFactorChanged, this, &JanelaVisualizacao::AtualizaBarra);
    connect(vista_, &QPdfView::zoomModeChanged, this, &JanelaVisualizacao::AtualizaBarra);
    MostraVista(vista_);

    MostraRelatorio(GeraPdf(Conteudo()));
}

JanelaVisualizacao::~JanelaVisualizacao()
{
    // The view outlives this part of the window and may still tell of changes as it goes.
    vista_->pageNavigator()->disconnect(this);
    vista_->disconnect(this);
}

void JanelaVisualizacao::AjustaPagina()
{
    vista_->setZoomMode(QPdfView::ZoomMode::FitInView);
}

void JanelaVisualizacao::AjustaLargura()
{
    vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
}

void JanelaVisualizacao::Zoom(double fator)
{
    vista_->setZoomMode(QPdfView::ZoomMode::Custom);
    vista_->setZoomFactor(fator);
}

double JanelaVisualizacao::ZoomEfetivo() const
{
    if (vista_->zoomMode() == QPdfView::ZoomMode::Custom || NumeroPaginas() < 1)
        return vista_->zoomFactor();
    // The fitting modes scale the page to the view without saying by how much.
    const QSizeF pagina = documento_->pagePointSize(PaginaAtual()) * logicalDpiX() / 72.0;
    const QMargins margens = vista_->documentMargins();
    const QSizeF area = QSizeF(vista_->viewport()->size()) -
                        QSizeF(margens.left() + margens.right(), margens.top() + margens.bottom());
    const double largura = area.width() / pagina.width();
    return vista_->zoomMode() == QPdfView::ZoomMode::FitToWidth
               ? largura
               : std::min(largura, area.height() / pagina.height());
}

void JanelaVisualizacao::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    // Once the layout has given the view its new size.
    QTimer::singleShot(0, this, &JanelaVisualizacao::AtualizaBarra);
}

int JanelaVisualizacao::NumeroPaginas() const
{
    return documento_->pageCount();
}

int JanelaVisualizacao::PaginaAtual() const
{
    return vista_->pageNavigator()->currentPage();
}

bool JanelaVisualizacao::MostraRelatorio(const QByteArray &pdf)
{
    // The document reads the bytes from the buffer as it needs them: keep both alive.
    auto documento = std::make_unique<QPdfDocument>(this);
    auto *entrada = new QBuffer(documento.get());
    entrada->setData(pdf);
    entrada->open(QIODevice::ReadOnly);
    documento->load(entrada);
    if (documento->status() != QPdfDocument::Status::Ready || documento->pageCount() < 1)
        return false;

    vista_->setDocument(documento.get());
    delete documento_;
    documento_ = documento.release();
    relatorio_ = pdf;
    IrParaPagina(0);
    return true;
}

void JanelaVisualizacao::MostraPagina(int pagina)
{
    vista_->pageNavigator()->jump(pagina, {}, vista_->pageNavigator()->currentZoom());
}

void JanelaVisualizacao::DesenhaNaImpressora(QPainter &pintor, int primeira, int ultima)
{
    if (relatorioProprio_) {
        // Our own report prints as vectors, as it was laid out.
        DesenhaPaginas(pintor, Impressora(), Conteudo(), primeira, ultima);
        return;
    }
    // A loaded report is printed page by page as images at the printer's resolution.
    const QRectF folha = Impressora().paperRect(QPrinter::DevicePixel);
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        if (pagina > primeira)
            Impressora().newPage();
        pintor.drawImage(folha, documento_->render(pagina, folha.size().toSize()));
    }
}

bool JanelaVisualizacao::SalvaRelatorio(const QString &caminho)
{
    return SalvaPdf(relatorio_, caminho);
}

bool JanelaVisualizacao::AbreRelatorio(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        MostraErro(this, QStringLiteral("Não foi possível abrir o arquivo\n%1\n\n%2")
                             .arg(caminho, arquivo.errorString()));
        return false;
    }
    if (!MostraRelatorio(arquivo.readAll())) {
        MostraErro(this, QStringLiteral("O arquivo\n%1\nnão é um relatório PDF válido: está "
                                        "danificado, vazio ou em outro formato.")
                             .arg(caminho));
        return false;
    }
    relatorioProprio_ = false;
    return true;
}

} // namespace bandoro
