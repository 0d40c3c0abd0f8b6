/*
 * Draws the resistor colour chart once as a PDF and once as a 200 dpi image, and checks both
 * against positions in millimetres within the chart's bands. The set-up slot fills the shared
 * document, page text and image, which the later slots only read. Text is looked up in the PDF and
 * compared with font metrics at the PDF's resolution, while colours are read from single pixels of
 * the image. The test on other papers writes a PDF of its own and measures the drawing's extent on
 * the rendered page.
 */
#include "RespondeModais.h"

#include "config/Versao.h"
#include "report/CorQt.h"
#include "report/FonteSymbol.h"
#include "report/GraficoCores.h"
#include "report/TabelaCores.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace bandoro;
using namespace bandoro::grafico;

class TesteGrafico : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void bandasCabemNumaPagina();
    void pdfTemUmaPaginaA4();
    void pdfUsaAsFontes();
    void textosNasPosicoes_data();
    void textosNasPosicoes();
    void rodapeTrazOMomento();
    void amostrasNaImagem_data();
    void amostrasNaImagem();
    void figuraNoLugar();
    void simbolosComESemAFonteSymbol();
    void outroPapelRecebeOGraficoInteiro_data();
    void outroPapelRecebeOGraficoInteiro();

private:
    QByteArray pdf_;
    // Declared before the document that reads from it, so that it is destroyed after it; the
    // document does not own its device.
    QBuffer entrada_;
    QPdfDocument documento_;
    QString textoPagina_;
    QImage imagem_;
    QImage dispositivoPdf_; // measures text at the PDF's resolution
    QTemporaryDir pasta_;
};

namespace {

// Single-digit hour, minute and second show whether the footer pads with zeros, and day 15 cannot
// be mistaken for a month.
const QDateTime Momento(QDate(2026, 12, 15), QTime(9, 5, 7));
constexpr double PontosPorMm = 72 / 25.4;
constexpr int DpiImagem = 200;

// Page coordinates of a point given in a band, in millimetres.
QPointF NaPagina(int banda, double x, double y)
{
    // The band's top is counted from the top margin, not from the paper's edge, so the margin is
    // added to both coordinates.
    return {MargemMm + x, MargemMm + ModeloGrafico().TopoBanda(banda) + y};
}

QColor PixelEmMm(const QImage &imagem, QPointF mm)
{
    // At 200 dpi a millimetre is about 7.87 pixels. The cast drops the fraction: 10 mm gives 78.74
    // and reads pixel 78.
    const double pixelsPorMm = DpiImagem / 25.4;
    return imagem.pixelColor(int(mm.x() * pixelsPorMm), int(mm.y() * pixelsPorMm));
}

} // namespace

void TesteGrafico::initTestCase()
{
    pdf_ = GeraPdf(RelatorioGrafico(Momento));
    entrada_.setData(pdf_);
    entrada_.open(QIODevice::ReadOnly);
    documento_.load(&entrada_);
    // A failure here keeps Qt Test from running the other slots, which all count on this set-up.
    QCOMPARE(documento_.status(), QPdfDocument::Status::Ready);
    // Offsets found in this string serve later as character indexes for getSelectionAtIndex, so it
    // must stay exactly as the document returned it.
    textoPagina_ = documento_.getAllText(0).text();

    dispositivoPdf_ = QImage(1, 1, QImage::Format_RGB32);
    // One pixel is enough, as nothing is drawn on it: font metrics take only the resolution from
    // the device.
    dispositivoPdf_.setDotsPerMeterX(qRound(ResolucaoDpi / 0.0254));
    dispositivoPdf_.setDotsPerMeterY(qRound(ResolucaoDpi / 0.0254));

    const double pixelsPorMetro = DpiImagem / 0.0254;
    // A4 at 200 dpi: 210 mm gives 1653.5 and 297 mm gives 2338.6, rounded to 1654 x 2339 pixels.
    imagem_ = QImage(qRound(210 * DpiImagem / 25.4), qRound(297 * DpiImagem / 25.4),
                     QImage::Format_RGB32);
    imagem_.setDotsPerMeterX(qRound(pixelsPorMetro));
    imagem_.setDotsPerMeterY(qRound(pixelsPorMetro));
    imagem_.fill(Qt::white);
    QPainter pintor(&imagem_);
    // The chart's origin is the corner inside the margins, so the painter is moved there first.
    // NaPagina adds the same margin when the pixels are read back.
    pintor.translate(MargemMm * DpiImagem / 25.4, MargemMm * DpiImagem / 25.4);
    DesenhaGrafico(pintor, Momento);
}

void TesteGrafico::bandasCabemNumaPagina()
{
    const Modelo &modelo = ModeloGrafico();
    double soma = 0;
    for (const Banda &banda : modelo.bandas)
        soma += banda.alturaMm;
    // Compared in whole tenths of a millimetre, 245.7 mm in all, so that the rounding errors of
    // the sum do not matter.
    QCOMPARE(qRound(soma * 10), 2457);
    const int rodape = int(modelo.bandas.size()) - 1;
    // The footer must end at 277 mm, which is A4's 297 less 10 at the top and 10 at the bottom.
    // The heights alone add up to 245.7, so the footer cannot simply be stacked after the others,
    // and the next check keeps the band before it from running into it.
    QCOMPARE(modelo.TopoBanda(rodape) + modelo.bandas[rodape].alturaMm, 277.0);
    QVERIFY(modelo.TopoBanda(rodape - 1) + modelo.bandas[rodape - 1].alturaMm <=
            modelo.TopoBanda(rodape));
}

void TesteGrafico::pdfTemUmaPaginaA4()
{
    QCOMPARE(documento_.pageCount(), 1);
    const QSizeF pagina = documento_.pagePointSize(0);
    // The tolerance lets through a page size in whole points: 595 points are 209.90 mm, just
    // within 0.1 of 210.
    QVERIFY(qAbs(pagina.width() / PontosPorMm - 210) < 0.1);
    QVERIFY(qAbs(pagina.height() / PontosPorMm - 297) < 0.1);
    // A PDF title may be stored as UTF-16, which opens with the byte-order mark FE FF, or as plain
    // text; either form is accepted.
    QVERIFY(pdf_.contains("/Title (\xfe\xff") || pdf_.contains("Bandoro - Tabela de Cores"));
}

void TesteGrafico::pdfUsaAsFontes()
{
    // "Arial" resolves to its metric twin here; the ohm signs come from Symbol.
    QVERIFY(pdf_.contains("LiberationSans"));
    QVERIFY(pdf_.contains("LiberationSans-Bold"));
    QVERIFY(pdf_.contains("Symbol"));
}

// clang-format off
void TesteGrafico::textosNasPosicoes_data()
{
    // A row may give only the start of a longer text, since just the left and top of its box are
    // compared. A centred row needs the whole text, because its width decides where it begins.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("banda");
    QTest::addColumn<double>("x"); // left edge of the text box, or -1 when centred
    QTest::addColumn<double>("y"); // top of the text box
    QTest::addColumn<double>("pontos");
    QTest::addColumn<bool>("negrito");

    QTest::newRow("cabecalho") << BANDORO_NOME_E_VERSAO << 0 << -1.0 << 1.6 << 10.0 << false;
    QTest::newRow("titulo") << "Tabela de Identificação de Resistores" << 1 << -1.0 << 2.6
                            << 20.0 << true;
    QTest::newRow("titulo-coluna-representacao")
        << "Representação" << 2 << 31.2 << 2.1 << 10.0 << true;
    QTest::newRow("titulo-coluna-4-anel") << "4º Anel" << 2 << 163.0 << 2.1 << 10.0 << true;
    QTest::newRow("linha-vermelho") << "Vermelho" << 2 << 2.1 << 21.7 << 10.0 << false;
    QTest::newRow("linha-dourado") << "Dourado" << 2 << 2.1 << 80.4 << 10.0 << false;
    QTest::newRow("prata-10%") << "10%" << 2 << 165.6 << 74.1 << 10.0 << false;
    QTest::newRow("procedimento") << "Procedimento" << 2 << -1.0 << 118.5 << 10.0 << true;
    QTest::newRow("passo-4") << "4) Juntam-se" << 2 << 2.1 << 142.9 << 10.0 << false;
    QTest::newRow("dica-1") << "1) Usa-se o \"K\" (Kilo)" << 2 << 2.1 << 163.8 << 10.0 << false;
    QTest::newRow("dica-3-depois-do-omega")
        << "para simbolizar o ohm" << 2 << 56.9 << 174.4 << 10.0 << false;
    QTest::newRow("versao") << BANDORO_NOME " versão " BANDORO_VERSAO << 3 << -1.0 << 2.1 << 10.0 << true;
    QTest::newRow("autor") << "Autor" << 3 << 119.9 << 6.3 << 10.0 << true;
    QTest::newRow("telefone-sem-espaco") << "+55 (" << 3 << 124.1 << 31.8 << 10.0 << false;
}
// clang-format on

// pdfium boxes characters by their ink, so the expected box is the ink of the same text in
// the same face, set at the text box's position. Checked within 0.3 mm.
void TesteGrafico::textosNasPosicoes()
{
    QFETCH(QString, texto);
    QFETCH(int, banda);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, pontos);
    QFETCH(bool, negrito);

    // The first occurrence on the page is taken, so a row's text must not appear earlier in
    // another place. A text not found gives -1 and stops here, before it is used as an index.
    const int inicio = textoPagina_.indexOf(texto);
    QVERIFY2(inicio >= 0, qPrintable(texto));
    const QRectF caixa =
        documento_.getSelectionAtIndex(0, inicio, int(texto.size())).boundingRectangle();
    const QRectF lida(caixa.topLeft() / PontosPorMm, caixa.size() / PontosPorMm);

    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    const QFontMetricsF medidas(fonte, &dispositivoPdf_);
    const double mmPorPixel = 25.4 / ResolucaoDpi;
    // This box is relative to the start of the baseline: its left is the blank before the first
    // glyph's ink, and its top is negative for ink above the baseline.
    const QRectF tinta = medidas.tightBoundingRect(texto);

    const QPointF caixaTexto = NaPagina(banda, x, y);
    // A centred text starts after half the width it leaves free in the band. In both cases the
    // blank before the ink is added, because the box read from the PDF starts at the ink.
    const double esquerda =
        x < 0 ? MargemMm + (LarguraBandaMm - medidas.horizontalAdvance(texto) * mmPorPixel) / 2 +
                    tinta.left() * mmPorPixel
              : caixaTexto.x() + tinta.left() * mmPorPixel;
    // The baseline lies one ascent below the top of the text box. With an ascent of 900 pixels and
    // ink starting at -700, the ink would begin 200 pixels below that top.
    const double topo = caixaTexto.y() + (medidas.ascent() + tinta.top()) * mmPorPixel;
    QVERIFY2(qAbs(lida.left() - esquerda) < 0.3,
             qPrintable(QStringLiteral("left %1 mm, expected %2").arg(lida.left()).arg(esquerda)));
    QVERIFY2(qAbs(lida.top() - topo) < 0.3,
             qPrintable(QStringLiteral("top %1 mm, expected %2").arg(lida.top()).arg(topo)));
}

void TesteGrafico::rodapeTrazOMomento()
{
    const QString rodape = QStringLiteral("Data/Hora: 15/12/2026 09:05:07");
    const int inicio = textoPagina_.indexOf(rodape);
    QVERIFY(inicio >= 0);
    const QRectF caixa =
        documento_.getSelectionAtIndex(0, inicio, int(rodape.size())).boundingRectangle();
    // Right-aligned: the advance ends at the band's edge, the ink a little before it.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    const QFontMetricsF medidas(arial, &dispositivoPdf_);
    // The blank between the last glyph's ink and the end of its advance, turned from pixels into
    // millimetres.
    const double folgaMm =
        (medidas.horizontalAdvance(rodape) - medidas.tightBoundingRect(rodape).right()) * 25.4 /
        ResolucaoDpi;
    const double direita = MargemMm + LarguraBandaMm - folgaMm;
    QVERIFY2(qAbs(caixa.right() / PontosPorMm - direita) < 0.3,
             qPrintable(QStringLiteral("right %1 mm, expected %2")
                            .arg(caixa.right() / PontosPorMm)
                            .arg(direita)));
    // The text must also start within the last 7.9 mm above the bottom margin.
    QVERIFY(caixa.top() / PontosPorMm > 297 - MargemMm - 7.9);
}

// clang-format off
void TesteGrafico::amostrasNaImagem_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<double>("y");

    // Tops of the samples within band 2, in the order of LinhasTabelaCores. They are listed and
    // not computed because the steps vary between 6.3 and 6.7 mm.
    const double ys[] = {8.5, 15.1, 21.7, 28.3, 34.9, 41.5, 48.2, 54.8, 61.4, 67.7, 74.1, 80.4};
    for (int linha = 0; linha < 12; ++linha)
        QTest::newRow(LinhasTabelaCores[linha].cor) << linha << ys[linha];
}
// clang-format on

void TesteGrafico::amostrasNaImagem()
{
    QFETCH(int, linha);
    QFETCH(double, y);

    const LinhaTabelaCores &dados = LinhasTabelaCores[linha];
    // Each sample is 33.1 mm wide and 5.3 mm high with its left edge at 27.5, so this reads its
    // centre, 44.05 mm into the band.
    QCOMPARE(PixelEmMm(imagem_, NaPagina(2, 27.5 + 33.1 / 2, y + 5.3 / 2)),
             CorQt(dados.preenchimento));
    // Outlined in black only where the fill would not show against white or is black.
    const bool contornoPreto = dados.preenchimento == 0 || dados.preenchimento == 0xFFFFFF;
    // A tenth of a millimetre is 0.8 pixel, near enough to the edge to land on the outline. The
    // next probe, 0.3 mm outside, is over two pixels away and must be paper.
    QCOMPARE(PixelEmMm(imagem_, NaPagina(2, 27.5 + 0.1, y + 5.3 / 2)),
             contornoPreto ? QColor(Qt::black) : CorQt(dados.preenchimento));
    QCOMPARE(PixelEmMm(imagem_, NaPagina(2, 27.5 - 0.3, y + 5.3 / 2)), QColor(Qt::white));
}

void TesteGrafico::figuraNoLugar()
{
    // The picture's stripes, 80, 98, 116 and 146 pixels from its left edge, 30 from its top.
    const QColor listras[] = {QColor(255, 255, 0), QColor(232, 30, 30), QColor(0, 0, 255),
                              QColor(210, 188, 34)};
    const int xListras[] = {80, 98, 116, 146};
    // The picture is laid out at 96 pixels per inch with its corner at 65.1, 90.8 mm. The first
    // stripe, 80 pixels in, is thus read 21.2 mm further right, at 86.3 mm.
    const double mmPorPixel = 25.4 / 96;
    for (int i = 0; i < 4; ++i) {
        const QColor lida = PixelEmMm(
            imagem_, NaPagina(2, 65.1 + xListras[i] * mmPorPixel, 90.8 + 30 * mmPorPixel));
        const QColor esperada = listras[i];
        // Each channel may be off by up to 39, as enlarging the picture from 96 to 200 dpi can
        // blend neighbouring colours.
        QVERIFY2(qAbs(lida.red() - esperada.red()) < 40 &&
                     qAbs(lida.green() - esperada.green()) < 40 &&
                     qAbs(lida.blue() - esperada.blue()) < 40,
                 qPrintable(QStringLiteral("stripe %1 reads %2").arg(i + 1).arg(lida.name())));
    }
    // Outside the picture the page is white.
    QCOMPARE(PixelEmMm(imagem_, NaPagina(2, 65.1 - 1, 100)), QColor(Qt::white));
}

void TesteGrafico::simbolosComESemAFonteSymbol()
{
    QVERIFY(SymbolDisponivel()); // registered from fonts-wine at start-up
    // In the Symbol face the codes of W and ~ show as the ohm and similar signs, so the text
    // passes unchanged. Without the face the same signs must come as Unicode characters.
    QCOMPARE(TextoParaSimbolos(QStringLiteral("44.650W ~ 49.350W")), "44.650W ~ 49.350W");
    QCOMPARE(TextoParaSimbolos(QStringLiteral("44.650W ~ 49.350W"), false),
             QStringLiteral("44.650\u03A9 \u223C 49.350\u03A9"));
}

// clang-format off
void TesteGrafico::outroPapelRecebeOGraficoInteiro_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("papel");
    // A4 leaves 190 x 277 mm inside 10 mm margins, and the smaller of the two ratios rules. Letter
    // allows 195.9/190 = 1.031 across but 259.4/277 = 0.936 down; A3 allows 1.458 across and 1.444
    // down. The height decides in both.
    QTest::addColumn<double>("escala");

    QTest::newRow("a4-como-foi-desenhado") << QPageSize::A4 << 1.0;
    QTest::newRow("carta-reduzido-pela-altura") << QPageSize::Letter << (279.4 - 20) / 277;
    QTest::newRow("a3-ampliado") << QPageSize::A3 << (420.0 - 20) / 277;
}
// clang-format on

void TesteGrafico::outroPapelRecebeOGraficoInteiro()
{
    QFETCH(QPageSize::PageSizeId, papel);
    QFETCH(double, escala);
    const QSizeF folhaMm = QPageSize(papel).size(QPageSize::Millimeter);
    QImage folha((folhaMm * DpiImagem / 25.4).toSize(), QImage::Format_RGB32);
    folha.fill(Qt::white);
    {
        // The block ends the painter and then the writer, so that the file is complete before it
        // is loaded below.
        QPdfWriter escritor(QDir(pasta_.path()).filePath(QStringLiteral("papel.pdf")));
        ConfiguraPdf(escritor, RelatorioGrafico(Momento));
        // Set after ConfiguraPdf, so that this paper is the one that holds when drawing starts.
        escritor.setPageSize(QPageSize(papel));
        QPainter pintor(&escritor);
        DesenhaGraficoNaPagina(pintor, escritor, Momento);
    }
    QPdfDocument documento;
    documento.load(QDir(pasta_.path()).filePath(QStringLiteral("papel.pdf")));
    // The render is transparent where nothing was drawn, and such pixels would count as black
    // below; white paper is laid under it first.
    QPainter(&folha).drawImage(0, 0, documento.render(0, folha.size()));

    // The rules run the chart's whole width: the header rule tells its width and where it
    // stands, the footer rule how far down it reaches.
    const double pixelsPorMm = DpiImagem / 25.4;
    // Starts null, and uniting a null rectangle with another gives the other, so the first dark
    // pixel sets the box and the rest only widen it.
    QRect conteudo;
    for (int y = 0; y < folha.height(); ++y)
        for (int x = 0; x < folha.width(); ++x)
            if (qGray(folha.pixel(x, y)) < 128)
                conteudo |= QRect(x, y, 1, 1);
    const double esquerda = conteudo.left() / pixelsPorMm;
    // QRect::right() is the last column inside the box, hence the 1 added to reach its outer edge;
    // bottom() below is treated alike.
    const double direita = folhaMm.width() - (conteudo.right() + 1) / pixelsPorMm;
    QVERIFY2(qAbs(esquerda - direita) < 0.5,
             qPrintable(QStringLiteral("%1 mm left, %2 mm right").arg(esquerda).arg(direita)));
    QVERIFY2(qAbs(conteudo.width() / pixelsPorMm - LarguraBandaMm * escala) < 0.5,
             qPrintable(QStringLiteral("%1 mm wide").arg(conteudo.width() / pixelsPorMm)));
    // The margins are not scaled with the chart. The allowance of 0.1 mm is less than one pixel,
    // which is 0.127 mm.
    QVERIFY(conteudo.top() / pixelsPorMm >= MargemMm - 0.1);
    QVERIFY(folhaMm.height() - (conteudo.bottom() + 1) / pixelsPorMm >= MargemMm - 0.1);
}

BANDORO_TESTE_GUI(TesteGrafico)
#include "tst_grafico.moc"
