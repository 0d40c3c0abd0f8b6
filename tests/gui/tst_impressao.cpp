// Printing the chart through a real CUPS queue whose default paper is Letter, by the
// preview's own print button and dialog. The queue prints to a PDF file, which is compared
// with the chart the preview prepared.
#include "RespondeModais.h"

#include "report/GraficoCores.h"
#include "visualizacao/DialogoPagina.h"
#include "visualizacao/JanelaVisualizacao.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QtTest>

#include <memory>

using namespace bandoro;

namespace {

constexpr int ResolucaoComparacao = 50; // dots per inch

QString ArquivoImpresso()
{
    return qEnvironmentVariable("BANDORO_SAIDA_IMPRESSORA");
}

// Waits for the queue to finish writing its file and loads the PDF in it (the driver wraps
// it in printer job language commands). The document reads from `dados`.
std::unique_ptr<QPdfDocument> EsperaImpresso(QBuffer &dados)
{
    QFile arquivo(ArquivoImpresso());
    for (int tentativa = 0; tentativa < 300; ++tentativa, QTest::qWait(100)) {
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QByteArray conteudo = arquivo.readAll();
        arquivo.close();
        const qsizetype inicio = conteudo.indexOf("%PDF-");
        const qsizetype fim = conteudo.lastIndexOf("%%EOF");
        if (inicio < 0 || fim < inicio || !conteudo.contains("@PJL EOJ"))
            continue;
        dados.setData(conteudo.mid(inicio, fim + 5 - inicio));
        dados.open(QIODevice::ReadOnly);
        auto documento = std::make_unique<QPdfDocument>();
        documento->load(&dados);
        return documento->status() == QPdfDocument::Status::Ready ? std::move(documento) : nullptr;
    }
    return nullptr;
}

QImage Pagina(QPdfDocument &documento)
{
    const QSize tamanho = (documento.pagePointSize(0) * ResolucaoComparacao / 72).toSize();
    // pdfium leaves the page transparent where nothing was drawn: lay it on white paper.
    QImage folha(tamanho, QImage::Format_RGB32);
    folha.fill(Qt::white);
    QPainter(&folha).drawImage(0, 0, documento.render(0, tamanho));
    return folha;
}

// Whether the first page is `papel`; DescreveTamanho says what it is instead.
bool DoTamanho(QPdfDocument &documento, const QPageSize &papel)
{
    const QSizeF esperado = papel.size(QPageSize::Point);
    const QSizeF pagina = documento.pagePointSize(0);
    return qAbs(pagina.width() - esperado.width()) < 1 &&
           qAbs(pagina.height() - esperado.height()) < 1;
}

QString DescreveTamanho(QPdfDocument &documento)
{
    const QSizeF pagina = documento.pagePointSize(0);
    return QStringLiteral("page of %1 x %2 pt").arg(pagina.width()).arg(pagina.height());
}

// The chart as the preview prepared it, rasterised as Pagina does.
QImage PaginaPreparada(const JanelaVisualizacao &janela)
{
    QPdfDocument preparado;
    QBuffer bytes;
    bytes.setData(janela.RelatorioPreparado());
    bytes.open(QIODevice::ReadOnly);
    preparado.load(&bytes);
    return Pagina(preparado);
}

// The rectangle of a page image that holds anything but white paper.
QRect Conteudo(const QImage &pagina)
{
    QRect caixa;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (qGray(pagina.pixel(x, y)) < 224)
                caixa |= QRect(x, y, 1, 1);
    return caixa;
}

} // namespace

class TesteImpressao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void imprimeEmA4NumaFilaCarta();
    void outroPapelEscolhidoRecebeOGraficoInteiro_data();
    void outroPapelEscolhidoRecebeOGraficoInteiro();

private:
    void Imprime(JanelaVisualizacao &janela);

    std::unique_ptr<RespondeModais> modais_;
};

void TesteImpressao::initTestCase()
{
    QVERIFY2(!ArquivoImpresso().isEmpty(), "run through com_cups.sh");
    const QPrinterInfo fila = QPrinterInfo::defaultPrinter();
    QCOMPARE(fila.printerName(), "Bandoro");
    QVERIFY(fila.defaultPageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
}

void TesteImpressao::init()
{
    modais_ = std::make_unique<RespondeModais>();
    QFile::remove(ArquivoImpresso());
}

void TesteImpressao::cleanup()
{
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY2(modais_->TodasUsadas(), "an expected dialog never showed");
    modais_.reset();
}

void TesteImpressao::Imprime(JanelaVisualizacao &janela)
{
    modais_->Espera([](QWidget *modal) {
        auto *dialogo = qobject_cast<QPrintDialog *>(modal);
        QVERIFY(dialogo);
        dialogo->accept(); // as the user's "Imprimir", with the queue and paper it shows
    });
    janela.findChild<QAction *>("acaoImprimir")->trigger();
}

void TesteImpressao::imprimeEmA4NumaFilaCarta()
{
    JanelaVisualizacao janela;
    janela.show();
    Imprime(janela);

    QBuffer dados;
    const auto impresso = EsperaImpresso(dados);
    QVERIFY2(impresso, "the queue printed nothing");
    QCOMPARE(impresso->pageCount(), 1);
    QVERIFY2(DoTamanho(*impresso, QPageSize(QPageSize::A4)),
             qPrintable(DescreveTamanho(*impresso)));

    // The printed page is the chart the preview shows, but for anti-aliasing: the text of a
    // few rows lands half a pixel apart at this resolution.
    const QImage esperada = PaginaPreparada(janela);
    const QImage impressa = Pagina(*impresso);
    QCOMPARE(impressa.size(), esperada.size());
    qsizetype diferentes = 0;
    for (int y = 0; y < esperada.height(); ++y)
        for (int x = 0; x < esperada.width(); ++x)
            if (qAbs(qGray(esperada.pixel(x, y)) - qGray(impressa.pixel(x, y))) > 96)
                ++diferentes;
    QVERIFY2(diferentes < esperada.width() * esperada.height() / 100,
             qPrintable(QStringLiteral("%1 pixels differ").arg(diferentes)));
}

void TesteImpressao::outroPapelEscolhidoRecebeOGraficoInteiro_data()
{
    QTest::addColumn<QPageSize>("papel");
    QTest::newRow("carta-o-padrao-da-fila") << QPageSize(QPageSize::Letter);
    QTest::newRow("a5") << QPageSize(QPageSize::A5);
}

// Another paper picked on purpose in the page set-up, even the queue's default: the page is
// that paper, and the whole chart, down to its footer, is on it, scaled to fit and centred.
void TesteImpressao::outroPapelEscolhidoRecebeOGraficoInteiro()
{
    QFETCH(QPageSize, papel);
    JanelaVisualizacao janela;
    janela.show();
    modais_->Espera([papel](QWidget *modal) {
        auto *dialogo = qobject_cast<DialogoPagina *>(modal);
        QVERIFY(dialogo);
        auto *papeis = dialogo->findChild<QComboBox *>("cbPapel");
        int escolhido = 0;
        while (escolhido < papeis->count() &&
               !papeis->itemData(escolhido).value<QPageSize>().isEquivalentTo(papel))
            ++escolhido;
        QVERIFY2(escolhido < papeis->count(), qPrintable(papel.name()));
        papeis->setCurrentIndex(escolhido);
        dialogo->accept();
    });
    janela.findChild<QAction *>("acaoConfigurar")->trigger();
    Imprime(janela);

    QBuffer dados;
    const auto impresso = EsperaImpresso(dados);
    QVERIFY2(impresso, "the queue printed nothing");
    QVERIFY2(DoTamanho(*impresso, papel), qPrintable(DescreveTamanho(*impresso)));

    // Where the A4 chart's drawing lands on the paper: it keeps its 10 mm margins on any
    // paper, so what lies within them on A4 is fitted within them on the paper, centred.
    const QImage a4 = PaginaPreparada(janela);
    const QImage impressa = Pagina(*impresso);
    const double margem = 10 / 25.4 * ResolucaoComparacao;
    const double fator = std::min((impressa.width() - 2 * margem) / (a4.width() - 2 * margem),
                                  (impressa.height() - 2 * margem) / (a4.height() - 2 * margem));
    const QRectF noA4 = Conteudo(a4);
    const QPointF centroA4 = QRectF(a4.rect()).center();
    const QRect esperado =
        QRectF(QRectF(impressa.rect()).center() + (noA4.topLeft() - centroA4) * fator,
               noA4.size() * fator)
            .toAlignedRect();
    const QRect obtido = Conteudo(impressa);
    const auto perto = [](int a, int b) { return qAbs(a - b) <= 2; };
    QVERIFY2(perto(obtido.left(), esperado.left()) && perto(obtido.top(), esperado.top()) &&
                 perto(obtido.right(), esperado.right()) &&
                 perto(obtido.bottom(), esperado.bottom()),
             qPrintable(QStringLiteral("drawing at %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(obtido.x())
                            .arg(obtido.y())
                            .arg(obtido.width())
                            .arg(obtido.height())
                            .arg(esperado.x())
                            .arg(esperado.y())
                            .arg(esperado.width())
                            .arg(esperado.height())));
}

BANDORO_TESTE_GUI(TesteImpressao)
#include "tst_impressao.moc"
