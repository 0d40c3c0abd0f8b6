// The four-band resistor colour code: the band colours, their names, and what each position
// of the digit, multiplier and tolerance bands means. Rosa, the last colour, is not in the
// four-band code: it is the ×0,001 multiplier of the code for 3, 5 and 6 bands
// (CodigoFaixas.h), which builds on the tables here.
#pragma once

#include "core/ValorExato.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace bandoro {

// Index into the colour tables; 0 to 9 are also the digit the colour stands for.
using TIndiceCor = std::uint8_t;

// A colour in the 0x00BBGGRR layout: low byte red, then green, then blue.
using ValorCor = std::uint32_t;

inline constexpr int NumeroCores = 13;
// The windows were drawn for four bands; other counts grow from them.
inline constexpr int FaixasProjetadas = 4;
inline constexpr int PosicoesDigito = 10;
inline constexpr int PosicoesMultiplicador = 10;
inline constexpr int PosicoesTolerancia = 6;

inline constexpr std::array<ValorCor, NumeroCores> CoresBanda{
    0x000000, // Preto
    0x65798F, // Marrom
    0x1E1EE8, // Vermelho
    0x2888DF, // Laranja
    0x00FFFF, // Amarelo
    0x30CF64, // Verde
    0xFF0000, // Azul
    0xBF31B1, // Violeta
    0xC0C0C0, // Cinza
    0xFFFFFF, // Branco
    0x22BCD2, // Dourado
    0x808080, // Prata
    0xB469FF, // Rosa
};

inline constexpr std::array<std::string_view, NumeroCores> NomesCores{
    "Preto",   "Marrom", "Vermelho", "Laranja", "Amarelo", "Verde", "Azul",
    "Violeta", "Cinza",  "Branco",   "Dourado", "Prata",   "Rosa",
};

inline constexpr TIndiceCor Preto = 0, Marrom = 1, Vermelho = 2, Laranja = 3, Amarelo = 4,
                            Verde = 5, Azul = 6, Violeta = 7, Cinza = 8, Branco = 9;
inline constexpr TIndiceCor Dourado = 10;
inline constexpr TIndiceCor Prata = 11;
inline constexpr TIndiceCor Rosa = 12;

// What one colour means in a band of some role: the digit, the multiplier (a power of ten),
// the tolerance in percent, or the temperature coefficient in ppm/K; and how a window
// writes it ("4", "×1k", "0,05%", "100": the coefficient's unit goes in its heading).
struct Significado {
    TIndiceCor cor;
    ValorExato valor;
    std::string_view texto;
};

// The four-band code as designed, each list in the order a window steps through it: the
// digits, the multipliers (black to violet, then gold and silver) and the tolerances (brown
// to yellow stand for 1% to 4%, then gold 5% and silver 10%).
inline constexpr std::array<Significado, PosicoesDigito> DigitosDoCodigo{{
    {Preto, {0}, "0"},
    {Marrom, {1}, "1"},
    {Vermelho, {2}, "2"},
    {Laranja, {3}, "3"},
    {Amarelo, {4}, "4"},
    {Verde, {5}, "5"},
    {Azul, {6}, "6"},
    {Violeta, {7}, "7"},
    {Cinza, {8}, "8"},
    {Branco, {9}, "9"},
}};
inline constexpr std::array<Significado, PosicoesMultiplicador> MultiplicadoresProjetados{{
    {Preto, {1, 0}, "×1"},
    {Marrom, {1, 1}, "×10"},
    {Vermelho, {1, 2}, "×100"},
    {Laranja, {1, 3}, "×1k"},
    {Amarelo, {1, 4}, "×10k"},
    {Verde, {1, 5}, "×100k"},
    {Azul, {1, 6}, "×1M"},
    {Violeta, {1, 7}, "×10M"},
    {Dourado, {1, -1}, "×0,1"},
    {Prata, {1, -2}, "×0,01"},
}};
inline constexpr std::array<Significado, PosicoesTolerancia> ToleranciasProjetadas{{
    {Marrom, {1}, "1%"},
    {Vermelho, {2}, "2%"},
    {Laranja, {3}, "3%"},
    {Amarelo, {4}, "4%"},
    {Dourado, {5}, "5%"},
    {Prata, {10}, "10%"},
}};

// Each lookup throws std::out_of_range for a position or index outside its range.
ValorCor CorDoIndice(int indice);
std::string_view NomeDoIndice(int indice);
TIndiceCor IndiceCorDigito(int digito);
TIndiceCor IndiceCorMultiplicador(int posicao);
TIndiceCor IndiceCorTolerancia(int posicao);
std::string_view TextoTolerancia(int posicao);

} // namespace bandoro
