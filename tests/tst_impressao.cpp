// Printing the chart through a real CUPS queue whose default paper is Letter, by the
// preview's own print button and dialog. The queue prints to a PDF file, which is compared
// with the chart the preview prepared.
#include "RespondeModais.h"

#include "GraficoCores.h"
#include "JanelaVisualizacao.h"

#include <QAction>
#include <QBuffer>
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

} // namespace

class TesteImpressao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void imprimeEmA4NumaFilaCarta();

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
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    QVERIFY2(qAbs(impresso->pagePointSize(0).width() - a4.width()) < 1 &&
                 qAbs(impresso->pagePointSize(0).height() - a4.height()) < 1,
             qPrintable(QStringLiteral("page of %1 x %2 pt")
                            .arg(impresso->pagePointSize(0).width())
                            .arg(impresso->pagePointSize(0).height())));

    // The printed page is the chart the preview shows, but for anti-aliasing: the text of a
    // few rows lands half a pixel apart at this resolution.
    QPdfDocument preparado;
    QBuffer bytes;
    bytes.setData(janela.RelatorioPreparado());
    bytes.open(QIODevice::ReadOnly);
    preparado.load(&bytes);
    const QImage esperada = Pagina(preparado);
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

BANDORO_TESTE_GUI(TesteImpressao)
#include "tst_impressao.moc"
