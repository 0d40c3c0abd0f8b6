// The codes printed on surface-mount resistors: three digits (two significant and a power of
// ten, ±5 % presumed; "000", "0" or "00" for the zero-ohm link), four digits (three and a
// power of ten, ±1 %), R for the decimal comma ("4R7", "R47", "47R0": ±5 % with up to three
// characters, ±1 % with four), and EIA-96 (an index into the E96 series and a multiplier
// letter, ±1 %). And the other way: the markings a value can carry.
#pragma once

#include "core/CodigoFaixas.h"
#include "core/ValorExato.h"

#include <optional>
#include <string>
#include <string_view>

namespace bandoro {

struct LeituraSMD {
    ValorExato valor;
    ValorExato tolerancia; // presumed, in percent
};

// Without regard to case and surrounding spaces. Throws ErroCodigo with the reason for
// anything else: «"97A": o código EIA-96 vai de 01 a 96».
LeituraSMD LeCodigoSMD(std::string_view codigo);

// The bands of the same value and tolerance: four for a code of up to three characters (five
// where four bands cannot show the value), five for the others; the zero-ohm link for 0 Ω.
Leitura CoresDoCodigoSMD(std::string_view codigo);

// The markings a value can carry, where it can: «472» or «4R7», «4701» or «47R0», and the
// EIA-96 code for values of the E96 series («01C»).
struct MarcacoesSMD {
    std::optional<std::string> tresDigitos;
    std::optional<std::string> quatroDigitos;
    std::optional<std::string> eia96;
};
MarcacoesSMD MarcacoesDoValor(ValorExato valor);

} // namespace bandoro
