// Identification with 3, 5 or 6 bands: each band is at a position of its role's list in the
// code (Posicoes), and the texts a calculator window shows follow from the exact reading.
#pragma once

#include "CodigoFaixas.h"

#include <string>
#include <vector>

namespace bandoro {

class CalculadoraFaixas {
public:
    // Black digits and multiplier, brown tolerance (1 %), and a brown coefficient (100 ppm/K):
    // 0 Ω. Throws ErroCodigo for a count the code does not have.
    explicit CalculadoraFaixas(int faixas);

    int Faixas() const { return int(posicoes_.size()); }
    Papel PapelDa(int banda) const { return Papeis(Faixas())[Indice(banda)]; }
    std::span<const Significado> PosicoesDa(int banda) const;

    // Band 1..Faixas() at a position of its list; throws std::out_of_range outside either.
    void DefinePosicao(int banda, int posicao);
    int Posicao(int banda) const { return posicoes_[Indice(banda)]; }

    const Leitura &Atual() const { return leitura_; }
    TIndiceCor IndiceCor(int banda) const { return leitura_.cores[Indice(banda)]; }
    std::string_view TextoBanda(int banda) const;

    // As the four-band windows write them, "W" standing for the ohm sign: «4.750W»,
    // «4.702,5W ~ 4.797,5W», «Valores Tolerados: 1%», and the value with its tolerance,
    // «4.750W 1%».
    std::string lbFinal() const;
    std::string lbValoresTolerados() const;
    std::string lbMargem() const;
    std::string lbValorCalculado() const;

private:
    std::size_t Indice(int banda) const;

    std::vector<int> posicoes_;
    Leitura leitura_;
};

} // namespace bandoro
