// Identification by value with four bands, as designed. The value text is built by joining
// the texts of the items picked in the four lists (first digit, second digit, multiplier,
// tolerance), and the tolerated range is read back from that text.
#pragma once

#include "core/Calculadora.h"
#include "core/CodigoCores.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace bandoro {

class CalculadoraValor final : public Calculadora {
public:
    static constexpr int NumeroListas = 4;
    static constexpr int ListaMultiplicador = 3;

    // Selects items 0, 0, 0 and "5%" and computes once.
    CalculadoraValor();

    int Faixas() const override { return NumeroListas; }
    // Items of list 1..4, in the order the list shows them.
    std::vector<std::string_view> Itens(int lista) const override;
    int Posicao(int lista) const override { return itens_.at(Indice(lista)); }
    // The multiplier's list, while the first digit is blank.
    bool Habilitada(int lista) const override;

    // Picks item `posicao` of list 1..4 and recomputes the value and band colours; without a
    // first digit the multiplier goes back to its first item. The range waits for Calcula.
    void DefinePosicao(int lista, int posicao) override;
    void Calcula() override;

    TIndiceCor IndiceCor(int banda) const override { return indicesCor_.at(Indice(banda)); }
    const std::array<TIndiceCor, NumeroListas> &IndicesCor() const { return indicesCor_; }
    std::string TextoBanda(int lista) const override { return std::string(TextoItem(lista)); }
    Leitura LeituraAtual() const override;

    // The value text without its tolerance.
    std::string Valor() const override;
    std::string ValorComTolerancia() const override { return valorComTolerancia_; }
    std::string ValoresTolerados() const override { return valoresTolerados_; }
    std::string Margem() const override;

private:
    static std::size_t Indice(int lista);
    static std::span<const std::string_view> ItensDaLista(int lista);
    std::string_view TextoItem(int lista) const
    {
        return ItensDaLista(lista)[itens_[Indice(lista)]];
    }
    void AtualizaValor();

    std::array<int, NumeroListas> itens_{0, 0, 0, 4};
    std::array<TIndiceCor, NumeroListas> indicesCor_{};
    std::string valorComTolerancia_ = "0W";
    std::string valoresTolerados_ = "0W ~ 0W";
};

} // namespace bandoro
