// The preview where Qt's PDF module is missing (the Windows build): the report's pages in
// Qt's print preview under the common toolbar, its zoom and pages, and Salvar and Abrir.
#include "RespondeModais.h"

#include "report/GraficoCores.h"
#include "report/ImpressaoEtiquetas.h"
#include "visualizacao/JanelaPreviaImpressao.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace bandoro;

namespace {

// The E12 values from 10 Ω to 1 MΩ, 61 labels, on two Pimaco A4256 sheets.
Relatorio EtiquetasE12()
{
    // Five decades of 12 values plus the closing 1 MΩ give 12 × 5 + 1 = 61 labels. The paging and
    // PDF tests rely on these filling exactly two sheets.
    const auto valores = ValoresDaSerie("E12", {10, 0}, {1, 6});
    return etiquetas::RelatorioEtiquetas(
        PlanejaEtiquetas(valores, {}, FolhasEtiquetas().front(), 1));
}

// `rotulo` is the label's objectName and must name a QLabel inside `janela`, since the result of
// findChild is used directly.
QString TextoDe(const QWidget &janela, const char *rotulo)
{
    return janela.findChild<QLabel *>(QLatin1String(rotulo))->text().trimmed();
}

// trigger() does nothing on a disabled action, so a wrongly disabled button shows up as an
// unchanged page or zoom in the checks that follow.
void Aciona(const QWidget &janela, const char *acao)
{
    janela.findChild<QAction *>(QLatin1String(acao))->trigger();
}

} // namespace

// QtTest runs each private slot as a test, except init and cleanup, which it recognises by name
// and calls before and after every one. Renaming either would turn it into a test and leave the
// others without their fixtures.
class TestePreviaImpressao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mostraOGrafico();
    void percorreAsPaginas();
    void zoom();
    void salvaEmPdf();
    void naoSalvaOndeNaoPodeEscrever();
    void abrirRecusaArquivoQueNaoExiste();
    void semImpressoraAvisaAoImprimir();

private:
    // Made anew for each test, so an expected dialog left over from one cannot answer for another.
    std::unique_ptr<RespondeModais> modais_;
    std::unique_ptr<QTemporaryDir> pasta_;
};

void TestePreviaImpressao::init()
{
    modais_ = std::make_unique<RespondeModais>();
    pasta_ = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta_->isValid());
}

void TestePreviaImpressao::cleanup()
{
    // A failed check returns from cleanup before the resets; the next init then replaces both
    // objects.
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY2(modais_->TodasUsadas(), "an expected dialog never showed");
    modais_.reset();
    pasta_.reset();
}

void TestePreviaImpressao::mostraOGrafico()
{
    // Built without a report, the window shows the one-page colour chart, so there is no page to
    // move to in either direction.
    JanelaPreviaImpressao janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(janela.windowTitle(), grafico::TituloRelatorio);
    QCOMPARE(janela.NumeroPaginas(), 1);
    QCOMPARE(TextoDe(janela, "lbPagina"), "Página 1 de 1");
    QVERIFY(!janela.findChild<QAction *>("acaoProxima")->isEnabled());
    QVERIFY(!janela.findChild<QAction *>("acaoPrimeira")->isEnabled());
}

void TestePreviaImpressao::percorreAsPaginas()
{
    JanelaPreviaImpressao janela(EtiquetasE12());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(janela.NumeroPaginas(), 2);
    QCOMPARE(TextoDe(janela, "lbPagina"), "Página 1 de 2");

    Aciona(janela, "acaoUltima");
    // PaginaAtual counts from 0 while the label counts from 1: index 1 reads "Página 2 de 2". The
    // comparison is retried because the page may change only after events are processed.
    QTRY_COMPARE(janela.PaginaAtual(), 1);
    QCOMPARE(TextoDe(janela, "lbPagina"), "Página 2 de 2");
    QVERIFY(!janela.findChild<QAction *>("acaoProxima")->isEnabled());
    QVERIFY(janela.findChild<QAction *>("acaoAnterior")->isEnabled());

    Aciona(janela, "acaoAnterior");
    QTRY_COMPARE(janela.PaginaAtual(), 0);
    QCOMPARE(TextoDe(janela, "lbPagina"), "Página 1 de 2");
}

void TestePreviaImpressao::zoom()
{
    JanelaPreviaImpressao janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    Aciona(janela, "acaoTamanhoReal");
    // ZoomEfetivo is a factor, 1 being printed size; rounding to whole percent absorbs
    // floating-point error.
    QCOMPARE(qRound(janela.ZoomEfetivo() * 100), 100);
    QCOMPARE(TextoDe(janela, "lbZoom"), "100%");
    Aciona(janela, "acaoAmpliar");
    QCOMPARE(TextoDe(janela, "lbZoom"), "125%");
    Aciona(janela, "acaoReduzir");
    Aciona(janela, "acaoReduzir");
    // The expected texts fit a step of 1.25 each way: 100 × 1.25 = 125, then 125 / 1.25 / 1.25 =
    // 80.
    QCOMPARE(TextoDe(janela, "lbZoom"), "80%");

    // Fitted to the window, a whole A4 page is smaller than printed.
    Aciona(janela, "acaoPaginaInteira");
    QVERIFY2(janela.ZoomEfetivo() < 1, qPrintable(TextoDe(janela, "lbZoom")));
}

void TestePreviaImpressao::salvaEmPdf()
{
    JanelaPreviaImpressao janela(EtiquetasE12());
    const QString caminho = pasta_->filePath(QStringLiteral("etiquetas.pdf"));
    QVERIFY(janela.SalvaRelatorio(caminho));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray pdf = arquivo.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // The newline in the pattern keeps the page tree's "/Type /Pages" out of the count, leaving
    // one match per sheet.
    QCOMPARE(pdf.count("/Type /Page\n"), 2);
}

void TestePreviaImpressao::naoSalvaOndeNaoPodeEscrever()
{
    JanelaPreviaImpressao janela;
    // The subfolder is never created, so opening the file fails whatever rights the user has.
    const QString caminho = pasta_->filePath(QStringLiteral("não existe/tabela.pdf"));
    QString mensagem;
    // The answer must be arranged before the call: the message is modal and holds SalvaRelatorio
    // until it is closed. Its text lands in `mensagem`.
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    QVERIFY(!janela.SalvaRelatorio(caminho));
    QVERIFY2(mensagem.startsWith("Não foi possível salvar o relatório em"), qPrintable(mensagem));
    QVERIFY(!QFile::exists(caminho));
}

void TestePreviaImpressao::abrirRecusaArquivoQueNaoExiste()
{
    JanelaPreviaImpressao janela;
    QString mensagem;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    QVERIFY(!janela.AbreRelatorio(pasta_->filePath(QStringLiteral("sumiu.pdf"))));
    QVERIFY2(mensagem.endsWith("não foi encontrado."), qPrintable(mensagem));
}

void TestePreviaImpressao::semImpressoraAvisaAoImprimir()
{
    // Skipping comes before Espera, otherwise cleanup would fail over a dialog that never showed.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer installed");
    JanelaPreviaImpressao janela;
    janela.show();
    QString mensagem;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    Aciona(janela, "acaoImprimir");
    QVERIFY2(mensagem.startsWith("Nenhuma impressora está instalada."), qPrintable(mensagem));
}

BANDORO_TESTE_GUI(TestePreviaImpressao)
#include "tst_previa_impressao.moc"
