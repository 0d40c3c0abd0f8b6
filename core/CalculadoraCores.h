// Identification by colour with four bands, as designed. Each band step writes the text its
// window shows (digit, multiplier suffix, tolerance), and Calcula rebuilds the ideal value,
// the tolerated range and the margin by reading those texts back.
#pragma once

#include "core/Calculadora.h"
#include "core/CodigoCores.h"

#include <array>
#include <string>

namespace bandoro {

class CalculadoraCores final : public Calculadora {
public:
    static constexpr int NumeroBandas = FaixasProjetadas;

    // The initial texts are those Calcula gives for four bands at position 0, but for the
    // multiplier's, which is a space until its band is first stepped.
    CalculadoraCores() = default;

    int Faixas() const override { return NumeroBandas; }
    std::vector<std::string_view> Itens(int banda) const override;
    int Posicao(int banda) const override { return posicoes_.at(Indice(banda)); }

    // Records the band's text and colour; the value texts wait for Calcula.
    void DefinePosicao(int banda, int posicao) override;
    void Calcula() override;

    TIndiceCor IndiceCor(int banda) const override { return indicesCor_.at(Indice(banda)); }
    const std::array<TIndiceCor, NumeroBandas> &IndicesCor() const { return indicesCor_; }
    std::string TextoBanda(int banda) const override { return textosBanda_.at(Indice(banda)); }
    Leitura LeituraAtual() const override;

    std::string Valor() const override { return valor_; }
    // The value and the tolerance band's text: «47.000W 5%».
    std::string ValorComTolerancia() const override;
    std::string ValoresTolerados() const override { return valoresTolerados_; }
    std::string Margem() const override { return margem_; }

private:
    static std::size_t Indice(int banda);

    std::array<int, NumeroBandas> posicoes_{0, 0, 0, 0};
    std::array<TIndiceCor, NumeroBandas> indicesCor_{0, 0, 0, 1};
    std::array<std::string, NumeroBandas> textosBanda_{"0", "0", " ", "1%"};
    std::string valor_ = "0W";
    std::string valoresTolerados_ = "0W ~ 0W";
    std::string margem_ = "Valores Tolerados: 1%";
};

} // namespace bandoro
