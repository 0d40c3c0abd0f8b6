// Identification with 3, 5 or 6 bands, in either window: each band is at a position of its
// role's list in the code (Posicoes), and every text follows at once from the exact reading.
#pragma once

#include "core/Calculadora.h"
#include "core/CodigoFaixas.h"

#include <string>
#include <vector>

namespace bandoro {

class CalculadoraFaixas final : public Calculadora {
public:
    // Black digits and multiplier, brown tolerance (1 %), and a brown coefficient (100 ppm/K):
    // 0 Ω. Throws ErroCodigo for a count the code does not have.
    explicit CalculadoraFaixas(int faixas);

    int Faixas() const override { return int(posicoes_.size()); }
    std::vector<std::string_view> Itens(int banda) const override;
    int Posicao(int banda) const override { return posicoes_[Indice(banda)]; }

    void DefinePosicao(int banda, int posicao) override;

    TIndiceCor IndiceCor(int banda) const override { return leitura_.cores[Indice(banda)]; }
    std::string TextoBanda(int banda) const override;
    Leitura LeituraAtual() const override { return leitura_; }

    // «4.750W», «4.750W 1%», «4.702,5W ~ 4.797,5W», «Valores Tolerados: 1%».
    std::string Valor() const override;
    std::string ValorComTolerancia() const override;
    std::string ValoresTolerados() const override;
    std::string Margem() const override;

private:
    std::size_t Indice(int banda) const;
    std::span<const Significado> PosicoesDa(int banda) const;

    std::vector<int> posicoes_;
    Leitura leitura_;
};

} // namespace bandoro
