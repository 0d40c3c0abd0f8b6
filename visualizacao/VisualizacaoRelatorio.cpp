/*
 * Holds what the preview windows share: the toolbar, the printer, the file dialogs and the course
 * of a print, while a subclass supplies the view, its zoom and its pages. A button's command
 * arrives through Pedido at Executa, which calls the subclass or a method here; AtualizaBarra then
 * reads zoom and page back for the toolbar. The subclass hands its view to MostraVista while it is
 * being built. One printer serves the window for its whole life, so a page set-up holds for later
 * prints.
 */
#include "visualizacao/VisualizacaoRelatorio.h"

#include "ui/Dialogos.h"
#include "visualizacao/DialogoPagina.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QVBoxLayout>

namespace bandoro {

namespace {

// How much Ampliar enlarges and Reduzir shrinks.
constexpr double PassoZoom = 1.25;

// The file the user picks in Qt's own dialog (which tests can answer), or an empty text.
QString PedeArquivo(QWidget *pai, QFileDialog::AcceptMode modo, const QString &sugerido)
{
    const bool salvar = modo == QFileDialog::AcceptSave;
    QFileDialog dialogo(
        pai, salvar ? QStringLiteral("Salvar relatório") : QStringLiteral("Abrir relatório"),
        QString(), QStringLiteral("Relatórios PDF (*.pdf)"));
    dialogo.setObjectName(salvar ? QStringLiteral("dialogoSalvar")
                                 : QStringLiteral("dialogoAbrir"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(modo);
    if (salvar) {
        // Added when the typed name has no suffix: "cores" is saved as "cores.pdf".
        dialogo.setDefaultSuffix(QStringLiteral("pdf"));
        dialogo.selectFile(sugerido);
    } else {
        dialogo.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancelling gives an empty text, which Executa takes as nothing to do.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace

// The content is moved into conteudo_, so everything after that reads the member and not the
// parameter. papelEscolhido_ starts from it, so conteudo_ has to be declared before it.
VisualizacaoRelatorio::VisualizacaoRelatorio(Relatorio conteudo, QWidget *pai)
    : QDialog(pai), conteudo_(std::move(conteudo)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      papelEscolhido_(conteudo_.pagina.pageSize())
{
    setWindowTitle(conteudo_.titulo);
    ConfiguraImpressora(*impressora_, conteudo_);

    barra_ = new BarraVisualizacao(this);
    connect(barra_, &BarraVisualizacao::Pedido, this, &VisualizacaoRelatorio::Executa);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra_);
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // An available area of 1920 by 1080 gives a window of 900 by 972; the fallback of 1024 by 768
    // gives 900 by 691.
    resize(std::min(900, tela.width()), std::min(1000, tela.height() * 9 / 10));
}

VisualizacaoRelatorio::~VisualizacaoRelatorio() = default;

void VisualizacaoRelatorio::MostraVista(QWidget *vista)
{
    vista->setObjectName(QStringLiteral("vistaRelatorio"));
    vista->setAccessibleName(QStringLiteral("Página do relatório"));
    // The cast holds because the constructor made this layout. The stretch of 1 gives the view the
    // height the toolbar leaves.
    static_cast<QVBoxLayout *>(layout())->addWidget(vista, 1);
}

// Asks the subclass for its zoom and pages, so it can run only once the subclass has its view; the
// constructor above does not call it.
void VisualizacaoRelatorio::AtualizaBarra()
{
    barra_->MostraZoom(ZoomEfetivo());
    barra_->MostraPagina(PaginaAtual(), NumeroPaginas());
}

void VisualizacaoRelatorio::IrParaPagina(int pagina)
{
    // Executa passes neighbours unchecked: Anterior on the first page asks for -1, and Ultima with
    // no pages does too. Such a request moves nothing.
    if (pagina >= 0 && pagina < NumeroPaginas())
        MostraPagina(pagina);
    AtualizaBarra();
}

void VisualizacaoRelatorio::Executa(BarraVisualizacao::Comando comando)
{
    using Comando = BarraVisualizacao::Comando;
    switch (comando) {
    case Comando::PaginaInteira:
        AjustaPagina();
        break;
    case Comando::Largura:
        AjustaLargura();
        break;
    case Comando::TamanhoReal:
        Zoom(1);
        break;
    case Comando::Ampliar:
        // Steps from the zoom in effect, even when the page was fitted: 80% goes to 100%, and
        // Reduzir brings it back to 80%.
        Zoom(ZoomEfetivo() * PassoZoom);
        break;
    case Comando::Reduzir:
        Zoom(ZoomEfetivo() / PassoZoom);
        break;
    case Comando::Primeira:
        IrParaPagina(0);
        break;
    case Comando::Anterior:
        IrParaPagina(PaginaAtual() - 1);
        break;
    case Comando::Proxima:
        IrParaPagina(PaginaAtual() + 1);
        break;
    case Comando::Ultima:
        IrParaPagina(NumeroPaginas() - 1);
        break;
    case Comando::Configurar:
        ConfiguraPagina();
        break;
    case Comando::Imprimir:
        Imprime();
        break;
    case Comando::Salvar:
        if (const QString caminho = PedeArquivo(this, QFileDialog::AcceptSave, conteudo_.arquivo);
            !caminho.isEmpty())
            SalvaRelatorio(caminho);
        break;
    case Comando::Abrir:
        if (const QString caminho = PedeArquivo(this, QFileDialog::AcceptOpen, {});
            !caminho.isEmpty())
            AbreRelatorio(caminho);
        break;
    case Comando::Fechar:
        accept();
        break;
    }
}

bool VisualizacaoRelatorio::ExigeImpressora()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return true;
    MostraErro(this, QStringLiteral("Nenhuma impressora está instalada.\n"
                                    "Salve o relatório em PDF para imprimi-lo depois."));
    return false;
}

void VisualizacaoRelatorio::ConfiguraPagina()
{
    if (!ExigeImpressora())
        return;
    // The dialog writes straight to impressora_, so the accepted paper is read back from there.
    DialogoPagina dialogo(*impressora_, this);
    if (dialogo.exec() == QDialog::Accepted)
        papelEscolhido_ = impressora_->pageLayout().pageSize();
}

void VisualizacaoRelatorio::Imprime()
{
    if (!ExigeImpressora())
        return;
    QPrintDialog dialogo(impressora_.get(), this);
    // The dialog counts pages from 1, as the user does.
    dialogo.setMinMax(1, NumeroPaginas());
    dialogo.setFromTo(1, NumeroPaginas());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The paper has to be settled before the painter begins, since the first sheet is laid out
    // then.
    RestauraPapelEscolhido();

    // On the whole sheet, whatever margins the printer's driver asks for: our reports keep
    // their own, and each page of a loaded report is a whole sheet.
    impressora_->setFullPage(true);
    QPainter pintor;
    const bool iniciou = pintor.begin(impressora_.get());
    if (iniciou) {
        // The dialog's range counts from 1, and 0 means no range was given: 2 to 4 becomes 1 to 3,
        // and 0 to 0 becomes the whole report.
        const int primeira = impressora_->fromPage() > 0 ? impressora_->fromPage() - 1 : 0;
        const int ultima =
            impressora_->toPage() > 0 ? impressora_->toPage() - 1 : NumeroPaginas() - 1;
        DesenhaNaImpressora(pintor, primeira, ultima);
    }
    pintor.end();
    // Runs after end has closed the job, and also when the print did not start, so the message
    // below comes with the printer already set back.
    impressora_->setFullPage(false);
    if (!iniciou)
        MostraErro(this, QStringLiteral("Não foi possível iniciar a impressão."));
}

void VisualizacaoRelatorio::RestauraPapelEscolhido()
{
    // Qt's print dialog sets the queue's default paper in place of the one the printer had.
    // A paper that is neither the chosen one nor that default was picked in the dialog.
    const QPageSize papel = impressora_->pageLayout().pageSize();
    // With A4 chosen and Letter as the queue's default, Letter after the dialog goes back to A4,
    // while A5 stays, as the user picked it there.
    if (!papel.isEquivalentTo(papelEscolhido_) &&
        papel.isEquivalentTo(QPrinterInfo(*impressora_).defaultPageSize()))
        impressora_->setPageSize(papelEscolhido_);
}

bool VisualizacaoRelatorio::SalvaPdf(const QByteArray &pdf, const QString &caminho)
{
    QString erro;
    if (GravaArquivo(pdf, caminho, erro))
        return true;
    MostraErro(
        this,
        QStringLiteral("Não foi possível salvar o relatório em\n%1\n\n%2").arg(caminho, erro));
    return false;
}

} // namespace bandoro
