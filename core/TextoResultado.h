// Results as plain text for other programs: one Unicode line for the clipboard (the value
// with the ohm sign, its tolerance and range, the band colours and the letter code), what
// the bands say read backwards, and the words a screen reader says for a stored value text.
#pragma once

#include "core/CodigoCores.h"
#include "core/CodigoFaixas.h"
#include "core/ValorExato.h"

#include <string>
#include <string_view>

namespace bandoro {

// The lowest and highest values the tolerance allows, exactly.
struct FaixaTolerada {
    ValorExato baixo;
    ValorExato alto;
};
FaixaTolerada FaixaToleradaDe(ValorExato valor, ValorExato toleranciaPercentual);

// A reading as the windows keep it, "W" standing for the ohm sign: the value «4.750W», with
// its tolerance «4.750W 1%» (the value alone without one), and the tolerated range
// «4.702,5W ~ 4.797,5W» («0W ~ 0W» without a tolerance).
std::string ValorArmazenado(const Leitura &leitura);
std::string ValorArmazenadoComTolerancia(const Leitura &leitura);
std::string FaixaArmazenada(const Leitura &leitura);

// «4.750 Ω ±1% (4.702,5 Ω ~ 4.797,5 Ω) — Amarelo, Violeta, Verde, Marrom, Marrom — 4K75», and
// « — 100 ppm/K» after it for six bands; «0 Ω — Preto — 0R» for the zero-ohm link.
std::string TextoResultado(const Leitura &leitura);

// When the bands read from the other end are also a resistor, what that reading is and
// whether it is a value of the series its tolerance is made in: «Lido ao contrário:
// 10 kΩ ±1 % — valor E96», «... — não é valor E96». Empty otherwise.
std::string TextoAoContrario(const Leitura &leitura);

// A stored value text as a screen reader should say it: «47.000W» -> «47.000 ohms»,
// «47.000W 5%» -> «47.000 ohms 5%», «44.650W ~ 49.350W» -> «de 44.650 ohms a 49.350 ohms».
std::string TextoParaLeitor(std::string_view valorArmazenado);

} // namespace bandoro
