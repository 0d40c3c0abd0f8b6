// The colour code as a reference table: one row per colour with its fill and what it means
// in each of the four rings. The on-screen table and the printed chart both show it. Its
// fills are its own: grey is the darker and silver the lighter one, and silver comes
// before gold.
#pragma once

#include "core/CodigoCores.h"

#include <array>

namespace bandoro {

struct LinhaTabelaCores {
    const char *cor;
    ValorCor preenchimento; // 0x00BBGGRR
    std::array<const char *, 4> aneis;
};

inline constexpr std::array<const char *, 6> TitulosTabelaCores{
    "Cor", "Representação", "1º Anel", "2º Anel", "3º Anel", "4º Anel",
};

inline constexpr int ColunaMultiplicador = 2; // index into aneis

inline constexpr std::array<LinhaTabelaCores, 12> LinhasTabelaCores{{
    {"Preto", 0x000000, {"-", "0", "x 1", "-"}},
    {"Marrom", 0x65798F, {"1", "1", "x 10", "1%"}},
    {"Vermelho", 0x1E1EE8, {"2", "2", "x 100", "2%"}},
    {"Laranja", 0x2888DF, {"3", "3", "x 1.000", "3%"}},
    {"Amarelo", 0x00FFFF, {"4", "4", "x 10.000", "4%"}},
    {"Verde", 0x30CF64, {"5", "5", "x 100.000", "-"}},
    {"Azul", 0xFF0000, {"6", "6", "x 1.000.000", "-"}},
    {"Violeta", 0xBF31B1, {"7", "7", "x 10.000.000", "-"}},
    {"Cinza", 0x808080, {"8", "8", "-", "-"}},
    {"Branco", 0xFFFFFF, {"9", "9", "-", "-"}},
    {"Prata", 0xC0C0C0, {"-", "-", "x 0,01", "10%"}},
    {"Dourado", 0x22BCD2, {"-", "-", "x 0,1", "5%"}},
}};

} // namespace bandoro
