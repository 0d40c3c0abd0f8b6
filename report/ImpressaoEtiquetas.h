// The drawer labels as a report: each sheet's labels painted where the sheet's grid puts
// them, to the millimetre, on the screen, the printer and PDF alike.
#pragma once

#include "core/Etiquetas.h"
#include "report/Relatorio.h"

class QPagedPaintDevice;
class QPainter;

namespace bandoro::etiquetas {

inline constexpr char TituloEtiquetas[] = "Bandoro - Etiquetas de Resistores";

// Where the parts of a label stand, in millimetres from the corner of its safe area.
inline constexpr double AlturaValorMm = 6.2; // the value's line
inline constexpr double TopoDesenhoMm = 7.0; // the resistor drawing
inline constexpr double AlturaDesenhoMm = 5.0;
inline constexpr double LarguraDesenhoMm = 30.0; // from lead end to lead end
inline constexpr double TerminalMm = 3.0;        // each lead, before the body
inline constexpr double TopoCoresMm = 13.4;      // the colour names
inline constexpr double TopoMarcacoesMm = 17.4;  // the SMD markings

// Paints sheet `folha` of the plan on the device's current page. The labels stand where the
// sheet puts them from the paper's corner, whatever margins the device's layout has.
void DesenhaFolha(QPainter &pintor, const QPagedPaintDevice &dispositivo,
                  const PlanoEtiquetas &plano, int folha);

// The labels as a report on their sheet's paper, one page a sheet.
Relatorio RelatorioEtiquetas(PlanoEtiquetas plano);

} // namespace bandoro::etiquetas
