// Exact decimal quantities: an integer significand and a power of ten. Band readings, their
// tolerated ranges and the texts made from them are computed with these, so that 0,001 Ω at
// ±0,01 % gives 0,0009999 Ω ~ 0,0010001 Ω to the last digit, as binary floating point cannot.
#pragma once

#include <cstdint>
#include <string>

// After <string>: Qt's moc, which reads this header wherever a window or a test includes it,
// fails on <concepts> when <compare> is the first library header it meets.
#include <compare>

namespace bandoro {

struct ValorExato {
    std::int64_t significando = 0;
    int expoente = 0; // the value is significando × 10^expoente

    static constexpr ValorExato PotenciaDez(int expoente) { return {1, expoente}; }

    // Equal and ordered by value, whatever the representation: 47 × 10^0 == 470 × 10^-1.
    friend bool operator==(ValorExato a, ValorExato b);
    friend std::strong_ordering operator<=>(ValorExato a, ValorExato b);
};

// The same value with no trailing zero in the significand (zero as 0 × 10^0).
ValorExato Normalizado(ValorExato v);

// Arithmetic throws std::overflow_error where the significand would leave 64 bits; readings
// stay many orders of magnitude inside.
ValorExato operator+(ValorExato a, ValorExato b);
ValorExato operator-(ValorExato a, ValorExato b);
ValorExato operator*(ValorExato a, ValorExato b);

// How many significant digits the value needs: 4750 -> 3, 0,001 -> 1, 0 -> 0.
int AlgarismosSignificativos(ValorExato v);

// For what only needs to be near, as locating a value among the E series.
double ParaDouble(ValorExato v);

// Brazilian text with every digit: 4702,5 -> "4.702,5", 0,0009999 -> "0,0009999".
std::string FormataExato(ValorExato v);

// The letter code of the printed chart's tips, R, K, M or G standing for the decimal mark:
// «47K», «4K7», «0R47», «990M», «1G»; «0R» for zero.
std::string CodigoLetras(ValorExato valor);

// Decimal text with "," for decimals and, optionally, "." grouping thousands in threes:
// "4.700", "4,75", "0,001". Throws std::invalid_argument when malformed.
ValorExato LeExato(std::string_view texto);

} // namespace bandoro
