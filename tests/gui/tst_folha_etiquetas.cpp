/*
 * Plans labels for a sheet, turns the plan into a PDF in memory and checks that PDF against the
 * same plan. Each data row gives a sheet, its values, the first free label and the page count to
 * expect. Two views of each page are compared with the plan's millimetres: the extracted text with
 * its boxes, and a 200 dpi rendering searched for dark pixels. The value's expected place also
 * needs font metrics taken at the report's own resolution.
 */
#include "RespondeModais.h"

#include "report/ImpressaoEtiquetas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QtTest>

using namespace bandoro;
using namespace bandoro::etiquetas;

// The label sheets as PDF, read back with pdfium: pages, texts and where the labels land.
class TesteFolhaEtiquetas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folhasNoPdf_data();
    void folhasNoPdf();
};

namespace {

constexpr double PontosPorMm = 72 / 25.4;
constexpr int DpiImagem = 200;
constexpr double ToleranciaMm = 0.3;

// The document reads from the buffer for as long as it is open, so the buffer is declared before
// it and destroyed after it. The buffer must also be filled and opened before the load.
struct Pdf {
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument documento;

    explicit Pdf(const Relatorio &relatorio) : bytes(GeraPdf(relatorio))
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        documento.load(&buffer);
    }
};

// The first pixel from `inicio` along `passo` that is not white, in millimetres along the way.
double PrimeiraTinta(const QImage &imagem, QPointF inicioMm, QPointF passo, double limiteMm)
{
    // Steps are whole pixels, about 7.87 to the millimetre: a limit of 3 mm gives 23 steps, and
    // ink at step 8 returns about 1.02 mm. The caller must keep the whole path inside the image.
    const double pixelsPorMm = DpiImagem / 25.4;
    const QPointF inicio = inicioMm * pixelsPorMm;
    for (int i = 0; i < int(limiteMm * pixelsPorMm); ++i) {
        const QPoint p = (inicio + passo * i).toPoint();
        if (qGray(imagem.pixel(p)) < 200)
            return i / pixelsPorMm;
    }
    // No ink within the limit. A real distance is never negative, so this cannot pass for one.
    return -1;
}

} // namespace

void TesteFolhaEtiquetas::folhasNoPdf_data()
{
    QTest::addColumn<QString>("folha");
    QTest::addColumn<QString>("valores");
    QTest::addColumn<int>("primeiraLivre");
    QTest::addColumn<int>("paginas");

    QTest::newRow("pimaco-a4256") << "pimaco-a4256"
                                  << "E12" << 1 << 2;
    QTest::newRow("pimaco-6180-carta") << "pimaco-6180"
                                       << "E12" << 1 << 3;
    // Starting at label 29 leaves 28 blank on the first sheet, which pushes the rest onto later
    // ones.
    QTest::newRow("a4-comum-a-partir-da-29") << "a4"
                                             << "E12" << 29 << 3;
    // The comma is both decimal mark and separator here: "1,05, 4k75" is two values. Starting at
    // label 33 also splits this short list over two sheets.
    QTest::newRow("lista-de-cinco-faixas") << "pimaco-a4256"
                                           << "1,05, 4k75, 976k, 1G, 0,47" << 33 << 2;
}

void TesteFolhaEtiquetas::folhasNoPdf()
{
    QFETCH(QString, folha);
    QFETCH(QString, valores);
    QFETCH(int, primeiraLivre);
    QFETCH(int, paginas);
    const FolhaEtiquetas &f = FolhaDoId(folha.toStdString());
    // A leading E means a series name, whose values and tolerance bands come from the series;
    // other text is parsed as a list, with no bands given.
    const PlanoEtiquetas plano =
        valores.startsWith(u'E')
            ? PlanejaEtiquetas(ValoresDaSerie(valores.toStdString(), {10, 0}, {1, 6}),
                               FaixasDaSerie(valores.toStdString()), f, primeiraLivre)
            : PlanejaEtiquetas(LeListaDeValores(valores.toStdString()), {}, f, primeiraLivre);
    Pdf pdf(RelatorioEtiquetas(plano));
    QCOMPARE(pdf.documento.status(), QPdfDocument::Status::Ready);
    QCOMPARE(pdf.documento.pageCount(), paginas);

    // Only lends its resolution to the font metrics; nothing is drawn on it. The font set below
    // must match the one the labels' values are printed in, or the expected ink positions shift.
    QPdfWriter medida(QStringLiteral("/dev/null"));
    medida.setResolution(ResolucaoDpi);
    const double mmPorPixel = 25.4 / ResolucaoDpi;
    QFont fonteValor(QStringLiteral("Arial"));
    fonteValor.setPointSizeF(14);
    fonteValor.setBold(true);
    const QFontMetricsF medidasValor(fonteValor, &medida);

    int etiquetasLidas = 0;
    for (int pagina = 0; pagina < paginas; ++pagina) {
        // Points to millimetres: 595.28 pt / 2.8346 is 210 mm, which at 200 dpi becomes 1654
        // pixels.
        const QSizeF tamanho = pdf.documento.pagePointSize(pagina) / PontosPorMm;
        QVERIFY(qAbs(tamanho.width() - f.larguraPapelMm) < 0.2);
        QVERIFY(qAbs(tamanho.height() - f.alturaPapelMm) < 0.2);
        const QString texto = pdf.documento.getAllText(pagina).text();
        const QSize pixels = (tamanho * DpiImagem / 25.4).toSize();
        QImage imagem(pixels, QImage::Format_RGB32);
        // The page renders on a transparent ground. Without white beneath it, empty areas would
        // count as black ink.
        imagem.fill(Qt::white);
        QPainter(&imagem).drawImage(0, 0, pdf.documento.render(pagina, pixels));

        // Each label once, and no other: the labels before the first free one stay blank.
        const auto naPagina = std::ranges::count(plano.etiquetas, pagina, &Etiqueta::folha);
        QCOMPARE(texto.count(QStringLiteral("SMD ")), naPagina);
        QCOMPARE(texto.count(u'±'), naPagina);
        for (const Etiqueta &e : plano.etiquetas) {
            if (e.folha != pagina)
                continue;
            ++etiquetasLidas;
            const QRectF seguro(e.xMm + MargemSeguraMm, e.yMm + MargemSeguraMm,
                                f.larguraMm - 2 * MargemSeguraMm, f.alturaMm - 2 * MargemSeguraMm);
            const QRectF comFolga =
                seguro.adjusted(-ToleranciaMm, -ToleranciaMm, ToleranciaMm, ToleranciaMm);
            const QString rotulo = QString::fromStdString(e.valor);
            // Every text of the label is on its sheet; the value's (pdfium boxes a text by its
            // ink) where its text box is set, in the safe area's corner.
            for (const std::string &parte : {e.letras, e.cores, "SMD " + e.marcacoes})
                QVERIFY2(texto.contains(QString::fromStdString(parte)),
                         qPrintable(rotulo + ": " + QString::fromStdString(parte)));
            std::optional<QRectF> lida;
            // The value's text may also occur elsewhere on the sheet, even inside a longer value,
            // so each occurrence is tried until one lies in this label's safe area.
            for (int inicio = texto.indexOf(rotulo); inicio >= 0 && !lida;
                 inicio = texto.indexOf(rotulo, inicio + 1)) {
                const QRectF caixa =
                    pdf.documento.getSelectionAtIndex(pagina, inicio, int(rotulo.size()))
                        .boundingRectangle();
                const QRectF mm(caixa.topLeft() / PontosPorMm, caixa.size() / PontosPorMm);
                if (comFolga.contains(mm))
                    lida = mm;
            }
            QVERIFY2(lida, qPrintable(rotulo + " not in the label's safe area"));
            // Ink is measured from the baseline, so its top is negative: with an ascent of 100 and
            // a top of -80, ink begins 20 units below the text box's top.
            const QRectF tinta = medidasValor.tightBoundingRect(rotulo);
            QVERIFY2(qAbs(lida->left() - (seguro.left() + tinta.left() * mmPorPixel)) <
                         ToleranciaMm,
                     qPrintable(rotulo));
            QVERIFY2(qAbs(lida->top() - (seguro.top() + (medidasValor.ascent() + tinta.top()) *
                                                            mmPorPixel)) < ToleranciaMm,
                     qPrintable(rotulo));

            // Nothing in the margin around the safe area, but the cut lines on the label's
            // very edge.
            const QRectF etiqueta(e.xMm, e.yMm, f.larguraMm, f.alturaMm);
            const QRectF foraDoCorte =
                etiqueta.adjusted(ToleranciaMm, ToleranciaMm, -ToleranciaMm, -ToleranciaMm);
            const QRectF dentroDaMargem =
                seguro.adjusted(-ToleranciaMm, -ToleranciaMm, ToleranciaMm, ToleranciaMm);
            const double pixelsPorMm = DpiImagem / 25.4;
            // QRect's bottom-right corner is inclusive, hence the pixel taken off.
            const QRect pixelsEtiqueta((foraDoCorte.topLeft() * pixelsPorMm).toPoint(),
                                       (foraDoCorte.bottomRight() * pixelsPorMm).toPoint() -
                                           QPoint(1, 1));
            const QRectF seguroEmPixels(dentroDaMargem.topLeft() * pixelsPorMm,
                                        dentroDaMargem.size() * pixelsPorMm);
            // Counts dark pixels in the ring between the two rectangles, judging each pixel by its
            // centre. The 0.3 mm slack, some 2.4 pixels, leaves out blurred edges on both sides.
            int manchas = 0;
            for (int y = pixelsEtiqueta.top(); y <= pixelsEtiqueta.bottom(); ++y)
                for (int x = pixelsEtiqueta.left(); x <= pixelsEtiqueta.right(); ++x)
                    if (!seguroEmPixels.contains(QPointF(x + 0.5, y + 0.5)) &&
                        qGray(imagem.pixel(x, y)) < 200)
                        ++manchas;
            QVERIFY2(
                manchas == 0,
                qPrintable(
                    QStringLiteral("%1: %2 pixels of ink in the margin").arg(rotulo).arg(manchas)));

            // The drawing's lead starts at the safe area's edge, its body's top edge where
            // the layout puts it.
            const double meio = seguro.top() + TopoDesenhoMm + AlturaDesenhoMm / 2;
            // Scans right from the label's left edge, at the drawing's mid-height, to 1 mm past
            // the margin. If no lead is found, the -1 fails the check below.
            const double terminal =
                PrimeiraTinta(imagem, {e.xMm, meio}, {1, 0}, MargemSeguraMm + 1);
            QVERIFY2(qAbs(terminal - MargemSeguraMm) < ToleranciaMm,
                     qPrintable(QStringLiteral("%1: lead at %2 mm").arg(rotulo).arg(terminal)));
            // Starts below the value's line so that its text is not taken for the body, and scans
            // down the drawing's middle.
            const double corpo = PrimeiraTinta(
                imagem, {seguro.left() + LarguraDesenhoMm / 2, seguro.top() + AlturaValorMm},
                {0, 1}, 3);
            QVERIFY2(qAbs(corpo - (TopoDesenhoMm - AlturaValorMm)) < ToleranciaMm,
                     qPrintable(QStringLiteral("%1: body at %2 mm").arg(rotulo).arg(corpo)));
        }
    }
    // A label planned for a sheet outside the PDF's pages is skipped by the loop and shows up only
    // in this total.
    QCOMPARE(etiquetasLidas, int(plano.etiquetas.size()));
}

// Typefaces are registered before the test runs, so the PDF and the metrics look Arial up among
// the same fonts.
BANDORO_TESTE_GUI(TesteFolhaEtiquetas)
#include "tst_folha_etiquetas.moc"
