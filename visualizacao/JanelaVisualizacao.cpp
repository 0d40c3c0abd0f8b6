#include "JanelaVisualizacao.h"

#include "DialogoPagina.h"
#include "Dialogos.h"
#include "GraficoCores.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace bandoro {

namespace {

constexpr double PassoZoom = 1.25;
const QString FiltroPdf = QStringLiteral("Relatórios PDF (*.pdf)");

QString MensagemSemImpressora()
{
    return QStringLiteral("Nenhuma impressora está instalada.\n"
                          "Salve o relatório em PDF para imprimi-lo depois.");
}

} // namespace

JanelaVisualizacao::JanelaVisualizacao(QWidget *pai)
    : JanelaVisualizacao(grafico::RelatorioGrafico(QDateTime::currentDateTime()), pai)
{}

JanelaVisualizacao::JanelaVisualizacao(Relatorio conteudo, QWidget *pai)
    : QDialog(pai), conteudo_(std::move(conteudo)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      papelEscolhido_(conteudo_.pagina.pageSize())
{
    setWindowTitle(conteudo_.titulo);
    ConfiguraImpressora(*impressora_, conteudo_);

    documento_ = new QPdfDocument(this);
    vista_ = new QPdfView(this);
    vista_->setObjectName(QStringLiteral("vistaRelatorio"));
    vista_->setAccessibleName(QStringLiteral("Página do relatório"));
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
            &JanelaVisualizacao::AtualizaNavegacao);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CriaBarraFerramentas();
    layout->addWidget(vista_, 1);
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(900, tela.width()), std::min(1000, tela.height() * 9 / 10));

    MostraRelatorio(GeraPdf(conteudo_));
}

JanelaVisualizacao::~JanelaVisualizacao() = default;

void JanelaVisualizacao::CriaBarraFerramentas()
{
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barraVisualizacao"));
    barra->setAccessibleName(QStringLiteral("Ferramentas da visualização"));
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout()->addWidget(barra);

    // Each button: its text, an icon of the desktop's theme, its keys, and a tooltip that
    // says what it does and names the first of its keys.
    const auto acao = [this, barra](const QString &texto, const QString &dica, const char *nome,
                                    const char *icone, const QList<QKeySequence> &teclas,
                                    auto &&funcao) {
        QAction *a = barra->addAction(QIcon::fromTheme(QLatin1String(icone)), texto);
        a->setObjectName(QLatin1String(nome));
        a->setShortcuts(teclas);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setToolTip(teclas.isEmpty()
                          ? dica
                          : QStringLiteral("%1 (%2)").arg(
                                dica, teclas.constFirst().toString(QKeySequence::NativeText)));
        connect(a, &QAction::triggered, this, funcao);
        // Screen readers say what the button does: its caption may be a sign such as "|<".
        barra->widgetForAction(a)->setAccessibleName(dica);
        return a;
    };
    const auto zoom = [this](double fator) {
        vista_->setZoomMode(QPdfView::ZoomMode::Custom);
        vista_->setZoomFactor(fator);
    };

    acao(QStringLiteral("Página &inteira"), QStringLiteral("Página inteira"), "acaoPaginaInteira",
         "zoom-fit-best", {}, [this] { vista_->setZoomMode(QPdfView::ZoomMode::FitInView); });
    acao(QStringLiteral("&Largura"), QStringLiteral("Largura da página"), "acaoLargura",
         "zoom-fit-width", {}, [this] { vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    acao(QStringLiteral("100%"), QStringLiteral("Tamanho real"), "acaoTamanhoReal", "zoom-original",
         {QKeySequence(Qt::CTRL | Qt::Key_0)}, [zoom] { zoom(1); });
    acao(QStringLiteral("+"), QStringLiteral("Ampliar"), "acaoAmpliar", "zoom-in",
         QKeySequence::keyBindings(QKeySequence::ZoomIn),
         [this, zoom] { zoom(ZoomEfetivo() * PassoZoom); });
    acao(QStringLiteral("-"), QStringLiteral("Reduzir"), "acaoReduzir", "zoom-out",
         QKeySequence::keyBindings(QKeySequence::ZoomOut),
         [this, zoom] { zoom(ZoomEfetivo() / PassoZoom); });
    lbZoom_ = new QLabel(barra);
    lbZoom_->setObjectName(QStringLiteral("lbZoom"));
    lbZoom_->setAccessibleDescription(QStringLiteral("Zoom"));
    barra->addWidget(lbZoom_);
    connect(vista_, &QPdfView::zoomFactorChanged, this, &JanelaVisualizacao::AtualizaZoom);
    connect(vista_, &QPdfView::zoomModeChanged, this, &JanelaVisualizacao::AtualizaZoom);
    barra->addSeparator();
    primeira_ = acao(QStringLiteral("|<"), QStringLiteral("Primeira página"), "acaoPrimeira",
                     "go-first", {QKeySequence(Qt::Key_Home)}, [this] { IrParaPagina(0); });
    anterior_ =
        acao(QStringLiteral("<"), QStringLiteral("Página anterior"), "acaoAnterior", "go-previous",
             {QKeySequence(Qt::Key_PageUp)}, [this] { IrParaPagina(PaginaAtual() - 1); });
    lbPagina_ = new QLabel(barra);
    lbPagina_->setObjectName(QStringLiteral("lbPagina"));
    barra->addWidget(lbPagina_);
    proxima_ = acao(QStringLiteral(">"), QStringLiteral("Próxima página"), "acaoProxima", "go-next",
                    {QKeySequence(Qt::Key_PageDown)}, [this] { IrParaPagina(PaginaAtual() + 1); });
    ultima_ = acao(QStringLiteral(">|"), QStringLiteral("Última página"), "acaoUltima", "go-last",
                   {QKeySequence(Qt::Key_End)}, [this] { IrParaPagina(NumeroPaginas() - 1); });
    barra->addSeparator();
    acao(QStringLiteral("&Configurar..."), QStringLiteral("Configurar a impressora"),
         "acaoConfigurar", "document-page-setup", {}, &JanelaVisualizacao::ConfiguraImpressao);
    acao(QStringLiteral("&Imprimir..."), QStringLiteral("Imprimir"), "acaoImprimir",
         "document-print", QKeySequence::keyBindings(QKeySequence::Print),
         &JanelaVisualizacao::Imprime);
    acao(QStringLiteral("&Salvar..."), QStringLiteral("Salvar em PDF"), "acaoSalvar",
         "document-save-as", QKeySequence::keyBindings(QKeySequence::Save),
         &JanelaVisualizacao::PedeArquivoParaSalvar);
    acao(QStringLiteral("&Abrir..."), QStringLiteral("Abrir um relatório salvo"), "acaoAbrir",
         "document-open", QKeySequence::keyBindings(QKeySequence::Open),
         &JanelaVisualizacao::PedeArquivoParaAbrir);
    barra->addSeparator();
    acao(QStringLiteral("&Fechar"), QStringLiteral("Fechar"), "acaoFechar", "window-close",
         {QKeySequence(Qt::Key_Escape)}, &QDialog::accept);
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

void JanelaVisualizacao::AtualizaZoom()
{
    lbZoom_->setText(QStringLiteral(" %1% ").arg(qRound(ZoomEfetivo() * 100)));
}

void JanelaVisualizacao::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    // Once the layout has given the view its new size.
    QTimer::singleShot(0, this, &JanelaVisualizacao::AtualizaZoom);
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

void JanelaVisualizacao::IrParaPagina(int pagina)
{
    if (pagina >= 0 && pagina < NumeroPaginas())
        vista_->pageNavigator()->jump(pagina, {}, vista_->pageNavigator()->currentZoom());
    AtualizaNavegacao();
}

void JanelaVisualizacao::AtualizaNavegacao()
{
    const int pagina = PaginaAtual();
    const int total = NumeroPaginas();
    lbPagina_->setText(QStringLiteral(" Página %1 de %2 ").arg(pagina + 1).arg(total));
    primeira_->setEnabled(pagina > 0);
    anterior_->setEnabled(pagina > 0);
    proxima_->setEnabled(pagina + 1 < total);
    ultima_->setEnabled(pagina + 1 < total);
}

bool JanelaVisualizacao::ExigeImpressora()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return true;
    MostraErro(this, MensagemSemImpressora());
    return false;
}

void JanelaVisualizacao::ConfiguraImpressao()
{
    if (!ExigeImpressora())
        return;
    DialogoPagina dialogo(*impressora_, this);
    if (dialogo.exec() == QDialog::Accepted)
        papelEscolhido_ = impressora_->pageLayout().pageSize();
}

void JanelaVisualizacao::Imprime()
{
    if (!ExigeImpressora())
        return;
    QPrintDialog dialogo(impressora_.get(), this);
    dialogo.setMinMax(1, NumeroPaginas());
    dialogo.setFromTo(1, NumeroPaginas());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    RestauraPapelEscolhido();
    ImprimeRelatorio();
}

void JanelaVisualizacao::RestauraPapelEscolhido()
{
    // Qt's print dialog sets the queue's default paper in place of the one the printer had.
    // A paper that is neither the chosen one nor that default was picked in the dialog.
    const QPageSize papel = impressora_->pageLayout().pageSize();
    if (!papel.isEquivalentTo(papelEscolhido_) &&
        papel.isEquivalentTo(QPrinterInfo(*impressora_).defaultPageSize()))
        impressora_->setPageSize(papelEscolhido_);
}

void JanelaVisualizacao::ImprimeRelatorio()
{
    // On the whole sheet, whatever margins the printer's driver asks for: our reports keep
    // their own, and each page of a loaded report is a whole sheet.
    impressora_->setFullPage(true);
    QPainter pintor;
    const bool iniciou = pintor.begin(impressora_.get());
    const int primeira = impressora_->fromPage() > 0 ? impressora_->fromPage() - 1 : 0;
    const int ultima = impressora_->toPage() > 0 ? impressora_->toPage() - 1 : NumeroPaginas() - 1;
    if (iniciou && relatorioProprio_) {
        // Our own report prints as vectors, as it was laid out.
        DesenhaPaginas(pintor, *impressora_, conteudo_, primeira, ultima);
    } else if (iniciou) {
        // A loaded report is printed page by page as images at the printer's resolution.
        const QRectF folha = impressora_->paperRect(QPrinter::DevicePixel);
        for (int pagina = primeira; pagina <= ultima; ++pagina) {
            if (pagina > primeira)
                impressora_->newPage();
            pintor.drawImage(folha, documento_->render(pagina, folha.size().toSize()));
        }
    }
    pintor.end();
    impressora_->setFullPage(false);
    if (!iniciou)
        MostraErro(this, QStringLiteral("Não foi possível iniciar a impressão."));
}

bool JanelaVisualizacao::SalvaRelatorio(const QString &caminho)
{
    QString erro;
    if (GravaArquivo(relatorio_, caminho, erro))
        return true;
    MostraErro(
        this,
        QStringLiteral("Não foi possível salvar o relatório em\n%1\n\n%2").arg(caminho, erro));
    return false;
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

void JanelaVisualizacao::PedeArquivoParaSalvar()
{
    QFileDialog dialogo(this, QStringLiteral("Salvar relatório"), QString(), FiltroPdf);
    dialogo.setObjectName(QStringLiteral("dialogoSalvar"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    dialogo.selectFile(conteudo_.arquivo);
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        SalvaRelatorio(dialogo.selectedFiles().constFirst());
}

void JanelaVisualizacao::PedeArquivoParaAbrir()
{
    QFileDialog dialogo(this, QStringLiteral("Abrir relatório"), QString(), FiltroPdf);
    dialogo.setObjectName(QStringLiteral("dialogoAbrir"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        AbreRelatorio(dialogo.selectedFiles().constFirst());
}

} // namespace bandoro
