// Identification by colour. Each band step writes the text its window shows (digit,
// multiplier suffix, tolerance), and CalculaValor rebuilds the ideal value, the tolerated
// range and the margin by reading those texts back.
#pragma once

#include "CodigoCores.h"

#include <array>
#include <string>

namespace bandoro {

class CalculadoraCores {
public:
    static constexpr int NumeroBandas = 4;

    // The initial texts are those CalculaValor gives for four bands at position 0.
    CalculadoraCores() = default;

    // Records band 1..4 at a new position: its text and colour index. The value texts are
    // only rebuilt by CalculaValor, which the window runs once the band is painted.
    // Throws std::out_of_range for a band or position outside its range.
    TIndiceCor DefineBanda(int banda, int posicao);
    void CalculaValor();
    void PassoBanda(int banda, int posicao)
    {
        DefineBanda(banda, posicao);
        CalculaValor();
    }

    int Posicao(int banda) const { return posicoes_.at(Indice(banda)); }
    TIndiceCor IndiceCor(int banda) const { return indicesCor_.at(Indice(banda)); }
    const std::array<TIndiceCor, NumeroBandas> &IndicesCor() const { return indicesCor_; }

    const std::string &lbVal(int banda) const { return lbVal_.at(Indice(banda)); }
    const std::string &lbFinal() const { return lbFinal_; }
    const std::string &lbValoresTolerados() const { return lbValoresTolerados_; }
    const std::string &lbMargem() const { return lbMargem_; }

private:
    static std::size_t Indice(int banda);

    std::array<int, NumeroBandas> posicoes_{0, 0, 0, 0};
    std::array<TIndiceCor, NumeroBandas> indicesCor_{0, 0, 0, 1};
    std::array<std::string, NumeroBandas> lbVal_{"0", "0", " ", "1%"};
    std::string lbFinal_ = "0W";
    std::string lbValoresTolerados_ = "0W ~ 0W";
    std::string lbMargem_ = "Valores Tolerados: 1%";
};

} // namespace bandoro
