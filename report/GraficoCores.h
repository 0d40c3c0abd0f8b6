// The printed colour chart: a one-page A4 template laid out in bands, as QuickReport-style
// reports are, and the one renderer that paints it on any paint device. Positions are in
// millimetres from the top-left corner of the page's printable area (inside the margins);
// font sizes are in points.
#pragma once

#include "core/CodigoCores.h"
#include "report/Relatorio.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace bandoro::grafico {

inline constexpr char TituloRelatorio[] = "Bandoro - Tabela de Cores dos Resistores";
inline constexpr double MargemMm = 10;
inline constexpr double LarguraBandaMm = 190;

enum class Regua { Nenhuma, Topo, Base };
enum class Alinhamento { Esquerda, Centro, Direita };

struct Banda {
    const char *nome;
    double alturaMm;
    Regua regua;
    bool noPeDaPagina; // the page footer sits at the bottom of the printable area
};

struct Fonte {
    const char *familia = "Arial";
    double pontos = 10;
    bool negrito = false;
};

struct ItemTexto {
    int banda;
    double xMm; // left edge; ignored when centred; right edge when right-aligned
    double yMm; // top of the text box
    QString texto;
    Fonte fonte = {};
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

struct ItemRetangulo {
    int banda;
    double xMm, yMm, larguraMm, alturaMm;
    ValorCor preenchimento;
    ValorCor contorno;
};

struct ItemFigura {
    int banda;
    double xMm, yMm;
    const char *recurso; // drawn at its natural size at 96 dpi
};

// Stands in for the print date and time in a text item.
inline constexpr char MarcaDataHora[] = "\x01";

struct Modelo {
    std::vector<Banda> bandas;
    std::vector<ItemTexto> textos;
    std::vector<ItemRetangulo> retangulos;
    std::vector<ItemFigura> figuras;

    // Top of band `banda` on the page, in millimetres from the printable area's top.
    double TopoBanda(int banda) const;
};

const Modelo &ModeloGrafico();

// "dd/MM/yyyy HH:mm:ss", as the footer shows the moment the report was laid out.
QString TextoDataHora(const QDateTime &momento);

// Paints the chart with the painter's origin at the printable area's top-left corner.
void DesenhaGrafico(QPainter &pintor, const QDateTime &momento);

// Paints the chart on a paged device's current page, inside its own 10 mm margins: as it is
// on the A4 page it was laid out for; scaled to fit whole and centred on any other paper.
void DesenhaGraficoNaPagina(QPainter &pintor, const QPagedPaintDevice &dispositivo,
                            const QDateTime &momento);

// The chart as a one-page A4 report with 10 mm margins, laid out at `momento`.
Relatorio RelatorioGrafico(const QDateTime &momento);

} // namespace bandoro::grafico
