// Identification by value. The value text is built by joining the texts of the items picked
// in the four lists (first digit, second digit, multiplier, tolerance), and the tolerated
// range is read back from that text.
#pragma once

#include "CodigoCores.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace bandoro {

class CalculadoraValor {
public:
    static constexpr int NumeroListas = 4;
    static constexpr int ListaMultiplicador = 3;

    // Items of list 1..4, in the order the list shows them.
    static std::span<const std::string_view> Itens(int lista);

    // Selects items 0, 0, 0 and "5%" and computes once.
    CalculadoraValor();

    // Picks item `indice` of list 1..4 and recomputes the value and band colours; the window
    // then shows each band and runs CalculaFaixaTolerada. Throws std::out_of_range for a
    // list or item that does not exist.
    void Seleciona(int lista, int indice);
    void CalculaFaixaTolerada();
    void Muda(int lista, int indice)
    {
        Seleciona(lista, indice);
        CalculaFaixaTolerada();
    }

    int Item(int lista) const { return itens_.at(Indice(lista)); }
    bool MultiplicadorHabilitado() const { return multiplicadorHabilitado_; }
    TIndiceCor IndiceCor(int banda) const { return indicesCor_.at(Indice(banda)); }
    const std::array<TIndiceCor, NumeroListas> &IndicesCor() const { return indicesCor_; }

    const std::string &lbValorCalculado() const { return lbValorCalculado_; }
    const std::string &lbValoresTolerados() const { return lbValoresTolerados_; }

private:
    static std::size_t Indice(int lista);
    std::string_view TextoItem(int lista) const { return Itens(lista)[itens_[Indice(lista)]]; }
    void AtualizaValor();

    std::array<int, NumeroListas> itens_{0, 0, 0, 4};
    bool multiplicadorHabilitado_ = false;
    std::array<TIndiceCor, NumeroListas> indicesCor_{};
    std::string lbValorCalculado_ = "0W";
    std::string lbValoresTolerados_ = "0W ~ 0W";
};

} // namespace bandoro
