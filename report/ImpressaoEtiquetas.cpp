/*
 * Paints sheets of resistor labels with a QPainter and wraps a label plan as a printable report.
 * RelatorioEtiquetas keeps the plan inside a callback; when a page is wanted, DesenhaFolha moves
 * the origin to the paper's corner, draws the cutting grid if the sheet has one, and hands that
 * page's labels to DesenhaEtiqueta. Pincel converts the helpers' millimetres to device units. Pen,
 * brush and font are shared state on the painter, so a step that depends on one sets it first.
 */
#include "report/ImpressaoEtiquetas.h"

#include "report/CorQt.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace bandoro::etiquetas {

namespace {

constexpr double EspessuraCorteMm = 0.1;
constexpr double EspessuraContornoMm = 0.15;
constexpr double LarguraListraMm = 2.0;
// The gap before the tolerance stripe is wider than the other gaps by exactly this much: with four
// bands, 5.33 mm against 3.33 mm.
constexpr double FolgaToleranciaMm = 2.0; // the tolerance band stands apart, as on the part
constexpr QColor CorCorpo{0xE6, 0xD3, 0xA8};
constexpr QColor CorTerminal{0x90, 0x90, 0x90};
constexpr QColor CorCorte{0xB0, 0xB0, 0xB0};

QFont Fonte(double pontos, bool negrito)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

// Converts millimetres from one origin to device units. The painter must already be active, since
// the scale comes from its device, and must outlive this object. At 600 dpi one millimetre is 600
// / 25.4 = 23.62 units.
class Pincel {
public:
    Pincel(QPainter &pintor, QPointF origemMm)
        : pintor_(pintor), pontosPorMm_(pintor.device()->logicalDpiX() / 25.4), origem_(origemMm)
    {}

    double Mm(double valor) const { return valor * pontosPorMm_; }
    QPointF Ponto(double xMm, double yMm) const { return Ponto(QPointF(xMm, yMm)); }
    QPointF Ponto(QPointF mm) const { return (origem_ + mm) * pontosPorMm_; }
    QRectF Retangulo(double x, double y, double largura, double altura) const
    {
        return {Ponto(x, y), QSizeF(largura, altura) * pontosPorMm_};
    }

    // Text with its box's top at yMm, left-aligned at xMm or right-aligned to it, in the font
    // given or, where the text would be wider than larguraMm, in a smaller one that fits.
    void Texto(double xMm, double yMm, const QString &texto, QFont fonte, double larguraMm,
               Qt::Alignment alinhamento = Qt::AlignLeft)
    {
        double largura = QFontMetricsF(fonte, pintor_.device()).horizontalAdvance(texto);
        if (largura > Mm(larguraMm)) {
            // Width follows the point size closely: 14 pt text 60 mm wide in a 45 mm space becomes
            // 14 * 45 / 60 = 10.5 pt. It is measured again because right alignment needs the width
            // really drawn.
            fonte.setPointSizeF(fonte.pointSizeF() * Mm(larguraMm) / largura);
            largura = QFontMetricsF(fonte, pintor_.device()).horizontalAdvance(texto);
        }
        const QFontMetricsF medidas(fonte, pintor_.device());
        // drawText places the baseline, so the final font's ascent is added to bring the box's top
        // to yMm.
        QPointF base = Ponto(xMm, yMm) + QPointF(0, medidas.ascent());
        if (alinhamento & Qt::AlignRight)
            base.rx() -= largura;
        pintor_.setFont(fonte);
        pintor_.drawText(base, texto);
    }

    QPainter &pintor_;

private:
    double pontosPorMm_;
    QPointF origem_;
};

void DesenhaResistor(Pincel &p, const Leitura &leitura)
{
    QPainter &pintor = p.pintor_;
    const double meio = TopoDesenhoMm + AlturaDesenhoMm / 2;
    // The lead is one line drawn before the body, which then covers its middle. The flat cap stops
    // it exactly at 0 and 30 mm; a square one would stick out.
    pintor.setPen(QPen(CorTerminal, p.Mm(0.5), Qt::SolidLine, Qt::FlatCap));
    pintor.drawLine(p.Ponto(0, meio), p.Ponto(LarguraDesenhoMm, meio));

    const double esquerda = TerminalMm;
    const double largura = LarguraDesenhoMm - 2 * TerminalMm;
    const QRectF corpo = p.Retangulo(esquerda, TopoDesenhoMm, largura, AlturaDesenhoMm);
    pintor.setPen(QPen(Qt::black, p.Mm(EspessuraContornoMm)));
    pintor.setBrush(CorCorpo);
    pintor.drawRoundedRect(corpo, p.Mm(1.2), p.Mm(1.2));

    // Digits and multiplier from the left end, the tolerance band apart near the right end,
    // each outlined so that white, silver and gold show on the body.
    const std::size_t faixas = leitura.cores.size();
    const bool comTolerancia = leitura.tolerancia.has_value() && faixas > 1;
    const std::size_t juntas = comTolerancia ? faixas - 1 : faixas;
    // The body is 30 - 2 * 3 = 24 mm, which leaves 24 - 2 - 2 - 4 = 16 mm to share. Four bands
    // with a tolerance step by 16 / 3 = 5.33: stripes start at 5, 10.33 and 15.67 mm, and the
    // tolerance one at 23.
    const double passo = (largura - 2 - FolgaToleranciaMm - LarguraListraMm * 2) / double(juntas);
    for (std::size_t i = 0; i < faixas; ++i) {
        const bool tolerancia = comTolerancia && i + 1 == faixas;
        const double x = tolerancia ? esquerda + largura - 2 - LarguraListraMm
                                    : esquerda + 2 + passo * double(i);
        pintor.setBrush(CorQt(CorDoIndice(leitura.cores[i])));
        pintor.drawRect(p.Retangulo(x, TopoDesenhoMm, LarguraListraMm, AlturaDesenhoMm));
    }
    pintor.setBrush(Qt::NoBrush);
}

void DesenhaEtiqueta(QPainter &pintor, const Etiqueta &etiqueta, const FolhaEtiquetas &folha)
{
    Pincel p(pintor, QPointF(etiqueta.xMm + MargemSeguraMm, etiqueta.yMm + MargemSeguraMm));
    const double largura = folha.larguraMm - 2 * MargemSeguraMm;
    const auto texto = [](const std::string &t) { return QString::fromStdString(t); };

    pintor.setPen(Qt::black);
    const QFont letras = Fonte(10, true);
    // Measured in millimetres before the value is placed, which gets what the letters leave: of 60
    // mm, 12 mm of letters leave 60 - 12 - 2 = 46. Texto shrinks letters wider than a third, hence
    // the same limit below.
    const double larguraLetras =
        QFontMetricsF(letras, pintor.device()).horizontalAdvance(texto(etiqueta.letras)) / p.Mm(1);
    p.Texto(largura, 0.9, texto(etiqueta.letras), letras, largura / 3, Qt::AlignRight);
    p.Texto(0, 0, texto(etiqueta.valor), Fonte(14, true),
            largura - std::min(larguraLetras, largura / 3) - 2);

    DesenhaResistor(p, etiqueta.leitura);
    pintor.setPen(Qt::black);
    p.Texto(LarguraDesenhoMm + 2, TopoDesenhoMm + 0.9, texto(etiqueta.tolerancia), Fonte(9, false),
            largura - LarguraDesenhoMm - 2);
    p.Texto(0, TopoCoresMm, texto(etiqueta.cores), Fonte(7, false), largura);
    p.Texto(0, TopoMarcacoesMm, QStringLiteral("SMD ") + texto(etiqueta.marcacoes), Fonte(8, false),
            largura);
}

// Plain paper is cut along the grid: its lines, thin and grey, on every label's edge.
void DesenhaLinhasDeCorte(QPainter &pintor, const FolhaEtiquetas &folha)
{
    Pincel p(pintor, {});
    pintor.setPen(QPen(CorCorte, p.Mm(EspessuraCorteMm)));
    const double direita = folha.margemEsquerdaMm + folha.colunas * folha.passoHorizontalMm;
    const double base = folha.margemSuperiorMm + folha.linhas * folha.passoVerticalMm;
    for (int coluna = 0; coluna <= folha.colunas; ++coluna) {
        const double x = folha.margemEsquerdaMm + coluna * folha.passoHorizontalMm;
        pintor.drawLine(p.Ponto(x, folha.margemSuperiorMm), p.Ponto(x, base));
    }
    for (int linha = 0; linha <= folha.linhas; ++linha) {
        const double y = folha.margemSuperiorMm + linha * folha.passoVerticalMm;
        pintor.drawLine(p.Ponto(folha.margemEsquerdaMm, y), p.Ponto(direita, y));
    }
}

} // namespace

void DesenhaFolha(QPainter &pintor, const QPagedPaintDevice &dispositivo,
                  const PlanoEtiquetas &plano, int folha)
{
    // The painter's origin is the corner of the device's printable area: the labels are
    // placed from the paper's.
    const QPointF origem = dispositivo.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    // Saved so that the shift below does not add up from page to page. A 10 mm margin at 600 dpi
    // moves the origin back by 236.2 units.
    pintor.save();
    pintor.translate(-origem * dispositivo.logicalDpiX() / 25.4);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (plano.folha->linhasDeCorte)
        DesenhaLinhasDeCorte(pintor, *plano.folha);
    for (const Etiqueta &etiqueta : plano.etiquetas)
        if (etiqueta.folha == folha)
            DesenhaEtiqueta(pintor, etiqueta, *plano.folha);
    pintor.restore();
}

Relatorio RelatorioEtiquetas(PlanoEtiquetas plano)
{
    const FolhaEtiquetas &folha = *plano.folha;
    const QPageSize papel(QSizeF(folha.larguraPapelMm, folha.alturaPapelMm), QPageSize::Millimeter,
                          QString(), QPageSize::FuzzyMatch);
    const int folhas = plano.folhas;
    // The paper and the sheet count are taken before the plan is moved away. The callback shares
    // one constant plan, so copying the report does not copy the labels.
    auto compartilhado = std::make_shared<const PlanoEtiquetas>(std::move(plano));
    return {QString::fromUtf8(TituloEtiquetas), QStringLiteral("Etiquetas.pdf"),
            QPageLayout(papel, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter), folhas,
            [compartilhado](QPainter &pintor, const QPagedPaintDevice &dispositivo, int pagina) {
                DesenhaFolha(pintor, dispositivo, *compartilhado, pagina);
            }};
}

} // namespace bandoro::etiquetas
