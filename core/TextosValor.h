// How resistances are written and read: Brazilian number texts ("," for decimals, "." for
// thousands, whatever the machine's locale), the ohm sign written as the letter "W" (drawn
// as Ω in the Symbol typeface), and the tolerated range of a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bandoro {

// The two number patterns: at most this many decimals, trailing zeros dropped.
enum class Padrao { P4 = 4, P2 = 2 };

inline constexpr char SinalOhm = 'W';

// Grouped number text, e.g. 47000 -> "47.000", 0.4465 -> "0,4465". Throws
// std::invalid_argument for NaN or infinity, std::out_of_range past 9e14.
std::string FormataNumero(double valor, Padrao padrao);

// Shortest text with at most 15 significant digits, "," for decimals, no grouping.
std::string TextoGeral(double valor);

// Decimal integer text; leading zeros allowed. Throws std::invalid_argument for anything
// but digits, std::out_of_range past the 32-bit range.
std::int32_t LeInteiro(std::string_view texto);

// Decimal number text with "," as decimal separator and no grouping points. Throws
// std::invalid_argument when malformed, std::out_of_range past 15 digits.
double LeNumero(std::string_view texto);

// The value text with the ohm sign itself, for plain Unicode text: 47000 -> "47.000 Ω".
std::string TextoEmOhms(double valor);

// "low W ~ high W" for value v and a whole tolerance percentage t.
std::string TextoFaixaTolerada(double v, int t);

std::string RemovePontos(std::string_view texto);

} // namespace bandoro
