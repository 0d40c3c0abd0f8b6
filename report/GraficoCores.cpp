/*
 * Builds the resistor colour chart once as a list of positioned items and paints it on the painter
 * it is given. ConstroiModelo lays out bands, swatches, a picture and texts in millimetres, each
 * item measured from the top of its band, and ModeloGrafico keeps that one read-only model.
 * DesenhaGrafico adds the band tops, turns millimetres into device units and fills in the date and
 * time. DesenhaGraficoNaPagina first fits and centres the chart on the paper, and RelatorioGrafico
 * wraps that call with a page layout.
 */
#include "report/GraficoCores.h"

#include "config/Contato.h"
#include "config/Versao.h"
#include "report/CorQt.h"
#include "report/FonteSymbol.h"
#include "report/TabelaCores.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bandoro::grafico {

namespace {

// Indexes into the model's bands: the order must match the list in ConstroiModelo, because items
// store these numbers and TopoBanda stacks the bands by them.
enum IndiceBanda { CabecalhoPagina, Titulo, Detalhe, Sumario, RodapePagina };

constexpr double AlturaPaginaUtilMm = 297 - 2 * MargemMm;
constexpr double EspessuraReguaMm = 0.2;
constexpr double EspessuraContornoMm = 0.26; // one screen pixel at 96 dpi
constexpr double PixelsPorPolegadaFigura = 96;
constexpr ValorCor Preto = 0x000000;
constexpr ValorCor Branco = 0xFFFFFF;

const Fonte Negrito{"Arial", 10, true};

// Rows of the table, and where the texts of each ring column stand.
constexpr double YLinhas[] = {8.5,  15.1, 21.7, 28.3, 34.9, 41.5,
                              48.2, 54.8, 61.4, 67.7, 74.1, 80.4};
struct ColunaAnel {
    double xTitulo;
    double xValor; // right edge instead when alinhamentoValor is Direita
    double xTraco;
    double xDezPorCento; // only the fourth ring has a three-character value
    Alinhamento alinhamentoValor;
};
// A zero xDezPorCento means the column has no separate place for three-character values. The third
// column is set by its right edge, so values of different lengths all end at 143.7 mm.
constexpr ColunaAnel ColunasAneis[] = {
    {68.5, 73.6, 74.1, 0, Alinhamento::Esquerda},
    {100.0, 105.0, 105.6, 0, Alinhamento::Esquerda},
    {131.5, 143.7, 137.1, 0, Alinhamento::Direita},
    {163.0, 166.4, 168.5, 165.6, Alinhamento::Esquerda},
};

QString Utf8(const char *texto)
{
    return QString::fromUtf8(texto);
}

Modelo ConstroiModelo()
{
    Modelo m;
    // clang-format off
    m.bandas = {
        {"Cabeçalho da página", 7.1, Regua::Base, false},
        {"Título", 12.7, Regua::Base, false},
        {"Detalhe", 179.9, Regua::Nenhuma, false},
        {"Sumário", 38.1, Regua::Topo, false},
        {"Rodapé da página", 7.9, Regua::Topo, true},
    };
    // clang-format on

    auto texto = [&m](int banda, double x, double y, QString t, Fonte f = {},
                      Alinhamento a = Alinhamento::Esquerda) {
        m.textos.push_back({banda, x, y, std::move(t), f, a});
    };

    texto(CabecalhoPagina, 0, 1.6, QStringLiteral(BANDORO_NOME_E_VERSAO), {}, Alinhamento::Centro);
    texto(Titulo, 0, 2.6, QStringLiteral("Tabela de Identificação de Resistores"),
          {"Arial", 20, true}, Alinhamento::Centro);

    // The table: headings, then one row per colour.
    const double xTitulos[] = {2.1, 31.2};
    for (int coluna = 0; coluna < 2; ++coluna)
        texto(Detalhe, xTitulos[coluna], 2.1, Utf8(TitulosTabelaCores[coluna]), Negrito);
    for (int anel = 0; anel < 4; ++anel)
        texto(Detalhe, ColunasAneis[anel].xTitulo, 2.1, Utf8(TitulosTabelaCores[anel + 2]),
              Negrito);
    for (std::size_t linha = 0; linha < LinhasTabelaCores.size(); ++linha) {
        const LinhaTabelaCores &dados = LinhasTabelaCores[linha];
        // Row and position share one index, so LinhasTabelaCores may not have more rows than the
        // twelve tops in YLinhas.
        const double y = YLinhas[linha];
        texto(Detalhe, 2.1, y, Utf8(dados.cor));
        // A white swatch would vanish on the white band without a black outline. Colours other
        // than black and white get an outline equal to their fill, which leaves no visible border.
        const bool contornoPreto = dados.preenchimento == Preto || dados.preenchimento == Branco;
        m.retangulos.push_back({Detalhe, 27.5, y, 33.1, 5.3, dados.preenchimento,
                                contornoPreto ? Preto : dados.preenchimento});
        for (int anel = 0; anel < 4; ++anel) {
            const ColunaAnel &coluna = ColunasAneis[anel];
            const QString valor = Utf8(dados.aneis[anel]);
            // The dash is tested first, then the length. In the fourth column a value such as
            // "10%" starts at 165.6 mm instead of 166.4; in the others a three-character value
            // falls through to xValor.
            if (valor == QLatin1String("-"))
                texto(Detalhe, coluna.xTraco, y, valor);
            else if (valor.size() == 3 && coluna.xDezPorCento > 0)
                texto(Detalhe, coluna.xDezPorCento, y, valor);
            else
                texto(Detalhe, coluna.xValor, y, valor, {}, coluna.alinhamentoValor);
        }
    }

    // The worked example under the picture of a resistor.
    m.figuras.push_back({Detalhe, 65.1, 90.8, ":/grafico/resistor.jpg"});
    const double xOrdinais[] = {85.5, 90.2, 95.0, 102.9};
    for (int anel = 0; anel < 4; ++anel)
        texto(Detalhe, xOrdinais[anel], 105.8, QStringLiteral("%1º").arg(anel + 1));

    texto(Detalhe, 0, 118.5, QStringLiteral("Procedimento"), Negrito, Alinhamento::Centro);
    texto(Detalhe, 2.1, 127.0,
          QStringLiteral("1) Concatena-se o valor do 1º e do 2º anel: Amarelo (4) e Vermelho (2) "
                         "-> 42."));
    texto(Detalhe, 2.1, 132.3,
          QStringLiteral("2) Multiplica-se o valor encontrado anteriormente pelo valor do 3º "
                         "anel: 42 x Azul (1.000.000) -> 42.000.000."));
    texto(Detalhe, 2.1, 137.6,
          QStringLiteral("3) Verifica-se qual o valor da tolerância no 4º anel: Dourado (5%)."));
    texto(Detalhe, 2.1, 142.9,
          QStringLiteral("4) Juntam-se todos os dados, encontrando assim o valor da resistência: "
                         "42.000.000 ohms com 5% de tolerância."));

    texto(Detalhe, 0, 155.3, QStringLiteral("Dicas"), Negrito, Alinhamento::Centro);
    texto(Detalhe, 2.1, 163.8,
          QStringLiteral("1) Usa-se o \"K\" (Kilo) para Milhares de ohms: 10.000 -> 10K, "
                         "2.800 -> 2K8."));
    texto(Detalhe, 2.1, 169.1,
          QStringLiteral("2) Usa-se o \"M\" (Mega) para Milhões de ohms: 10.000.000 -> 10M, "
                         "34.500.000 -> 34M5."));
    texto(Detalhe, 2.1, 174.4, QStringLiteral("3) Usa-se a letra Grega Ômega"));
    // An item has a single font, so this line is split into four items at fixed positions. If the
    // wording or size of one changes, the x of those after it must be adjusted by hand.
    texto(Detalhe, 51.9, 174.1, QStringLiteral("W"), {FamiliaSymbol, 12, true});
    texto(Detalhe, 56.9, 174.4, QStringLiteral("para simbolizar o ohm: 300 ohms -> 300"));
    texto(Detalhe, 121.4, 174.4, QStringLiteral("W."), {FamiliaSymbol, 10, false});

    // The author's contact block.
    texto(Sumario, 0, 2.1, QStringLiteral(BANDORO_NOME " versão " BANDORO_VERSAO), Negrito,
          Alinhamento::Centro);
    texto(Sumario, 119.9, 6.3, QStringLiteral("Autor"), Negrito);
    const QString contatos[] = {
        Utf8(contato::Nome),
        Utf8(contato::Site),
        Utf8(contato::Email),
        Utf8(contato::Linkedin),
        Utf8(contato::Lattes),
        QStringLiteral("+%1 (%2) %3")
            .arg(Utf8(contato::TelefoneDdi), Utf8(contato::TelefoneDdd),
                 Utf8(contato::TelefoneNumero)),
    };
    const double yContatos[] = {10.6, 14.8, 19.1, 23.3, 27.5, 31.8};
    // The bound is the length of both arrays: another contact needs its own y and a larger bound.
    for (int i = 0; i < 6; ++i)
        texto(Sumario, 124.1, yContatos[i], contatos[i]);

    // The model holds only a marker for the time; DesenhaGrafico replaces it at each drawing,
    // which is why the model can be shared.
    texto(RodapePagina, LarguraBandaMm, 1.1, QStringLiteral("Data/Hora: ") + MarcaDataHora, {},
          Alinhamento::Direita);
    return m;
}

QFont FonteQt(const Fonte &fonte)
{
    QFont qfonte(Utf8(fonte.familia));
    qfonte.setPointSizeF(fonte.pontos);
    qfonte.setBold(fonte.negrito);
    // The substitution changes only the family, so size and weight set above are kept.
    return fonte.familia == QLatin1String(FamiliaSymbol) ? FonteParaSimbolos(qfonte) : qfonte;
}

} // namespace

double Modelo::TopoBanda(int banda) const
{
    // A foot band is placed from the bottom of the usable page and takes no part in the stack. The
    // others add up the heights before them: Detalhe starts at 7.1 + 12.7 = 19.8 mm and Sumario at
    // 19.8 + 179.9 = 199.7 mm.
    if (bandas[banda].noPeDaPagina)
        return AlturaPaginaUtilMm - bandas[banda].alturaMm;
    double topo = 0;
    for (int i = 0; i < banda; ++i)
        if (!bandas[i].noPeDaPagina)
            topo += bandas[i].alturaMm;
    return topo;
}

const Modelo &ModeloGrafico()
{
    static const Modelo modelo = ConstroiModelo();
    return modelo;
}

QString TextoDataHora(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void DesenhaGrafico(QPainter &pintor, const QDateTime &momento)
{
    const Modelo &modelo = ModeloGrafico();
    // One factor serves both axes, taken from the horizontal resolution: at 96 dpi a millimetre is
    // about 3.78 units.
    const double pontosPorMm = pintor.device()->logicalDpiX() / 25.4;
    const auto mm = [pontosPorMm](double valor) { return valor * pontosPorMm; };

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);

    // All the bands are filled before any item is drawn, so a band's white background cannot cover
    // an item that reaches in from its neighbour.
    for (int banda = 0; banda < int(modelo.bandas.size()); ++banda) {
        const Banda &b = modelo.bandas[banda];
        const double topo = modelo.TopoBanda(banda);
        pintor.fillRect(QRectF(0, mm(topo), mm(LarguraBandaMm), mm(b.alturaMm)), Qt::white);
        if (b.regua == Regua::Nenhuma)
            continue;
        const double y = b.regua == Regua::Topo ? topo : topo + b.alturaMm;
        pintor.setPen(QPen(Qt::black, mm(EspessuraReguaMm), Qt::SolidLine, Qt::FlatCap));
        pintor.drawLine(QPointF(0, mm(y)), QPointF(mm(LarguraBandaMm), mm(y)));
    }

    for (const ItemRetangulo &r : modelo.retangulos) {
        const QRectF caixa(mm(r.xMm), mm(modelo.TopoBanda(r.banda) + r.yMm), mm(r.larguraMm),
                           mm(r.alturaMm));
        const double borda = mm(EspessuraContornoMm);
        // The outline is the part of a full box left showing around a smaller one. A 33.1 by 5.3
        // mm swatch keeps an inner fill of 32.58 by 4.78 mm.
        pintor.fillRect(caixa, CorQt(r.contorno));
        pintor.fillRect(caixa.adjusted(borda, borda, -borda, -borda), CorQt(r.preenchimento));
    }

    for (const ItemFigura &f : modelo.figuras) {
        const QImage figura(Utf8(f.recurso));
        // The size comes from the pixel count at 96 per inch, not from any resolution stored in
        // the image: 96 pixels take 25.4 mm on every device.
        const double mmPorPixel = 25.4 / PixelsPorPolegadaFigura;
        pintor.drawImage(QRectF(mm(f.xMm), mm(modelo.TopoBanda(f.banda) + f.yMm),
                                mm(figura.width() * mmPorPixel), mm(figura.height() * mmPorPixel)),
                         figura);
    }

    pintor.setPen(Qt::black);
    for (const ItemTexto &t : modelo.textos) {
        const QFont fonte = FonteQt(t.fonte);
        QString texto =
            QString(t.texto).replace(QLatin1String(MarcaDataHora), TextoDataHora(momento));
        if (t.fonte.familia == QLatin1String(FamiliaSymbol))
            texto = TextoParaSimbolos(texto);
        // Measured for the painter's device, so that widths and ascent are in the same units as
        // mm(); screen metrics would misplace centred and right-aligned text on a printer.
        const QFontMetricsF medidas(fonte, pintor.device());
        const double largura = medidas.horizontalAdvance(texto);
        double x = mm(t.xMm);
        // Centred text ignores its xMm and uses the whole band width.
        if (t.alinhamento == Alinhamento::Centro)
            x = (mm(LarguraBandaMm) - largura) / 2;
        else if (t.alinhamento == Alinhamento::Direita)
            x -= largura;
        pintor.setFont(fonte);
        // drawText takes the baseline, while yMm is the top of the text, hence the added ascent.
        pintor.drawText(QPointF(x, mm(modelo.TopoBanda(t.banda) + t.yMm) + medidas.ascent()),
                        texto);
    }
    pintor.restore();
}

void DesenhaGraficoNaPagina(QPainter &pintor, const QPagedPaintDevice &dispositivo,
                            const QDateTime &momento)
{
    // The chart keeps its own margins on any paper, also where the device paints on the
    // whole sheet.
    const QPageLayout pagina = dispositivo.pageLayout();
    const QRectF area =
        pagina.fullRect(QPageLayout::Millimeter).adjusted(MargemMm, MargemMm, -MargemMm, -MargemMm);
    // The painter's origin in sheet coordinates: the corner inside the margins, or the sheet's own
    // corner in full-page mode. Subtracting it below makes both cases land in the same place.
    const QPointF origem = pagina.paintRect(QPageLayout::Millimeter).topLeft();
    // The smaller ratio makes the chart fit both ways without distortion. On upright A4 the height
    // ratio is 1; larger paper can enlarge the chart.
    const double escala =
        std::min(area.width() / LarguraBandaMm, area.height() / AlturaPaginaUtilMm);
    const QPointF canto = area.center() - QPointF(LarguraBandaMm, AlturaPaginaUtilMm) * escala / 2;
    const double pontosPorMm = dispositivo.logicalDpiX() / 25.4;

    pintor.save();
    // The shift must come before the scaling, since it is already in unscaled device units and
    // would otherwise be scaled too.
    pintor.translate((canto - origem) * pontosPorMm);
    // A difference this small amounts to less than 0.3 mm over the page height, so the drawing
    // stays unscaled.
    if (std::abs(escala - 1) > 1e-3)
        pintor.scale(escala, escala);
    DesenhaGrafico(pintor, momento);
    pintor.restore();
}

Relatorio RelatorioGrafico(const QDateTime &momento)
{
    // The moment is captured by value: the function may run after this call returns, and each
    // repaint shows the same time.
    return {Utf8(TituloRelatorio), QStringLiteral("Tabela de Cores.pdf"),
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(MargemMm, MargemMm, MargemMm, MargemMm), QPageLayout::Millimeter),
            1, [momento](QPainter &pintor, const QPagedPaintDevice &dispositivo, int) {
                DesenhaGraficoNaPagina(pintor, dispositivo, momento);
            }};
}

} // namespace bandoro::grafico
