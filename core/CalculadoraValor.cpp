/*
 * Keeps the item picked in each of four lists and builds the value by joining the items' texts.
 * DefinePosicao checks and stores an item, then AtualizaValor rewrites the value text and the
 * colours. Calcula reads the number back out of that text for the tolerated range, so it has to
 * run after the value is up to date. The constructor follows the same order.
 */
#include "core/CalculadoraValor.h"

#include "core/TextosValor.h"

#include <algorithm>
#include <stdexcept>

namespace bandoro {

namespace {

constexpr std::array<std::string_view, PosicoesDigito> ItensPrimeiroDigito{
    "", "1", "2", "3", "4", "5", "6", "7", "8", "9",
};
constexpr std::array<std::string_view, PosicoesDigito> ItensSegundoDigito{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
};
// The thousands points are part of the items, so that they fall in place after two digits: "47"
// and ".000" give "47.000", "47" and "0.000" give "470.000". AtualizaValor removes them before
// reading the number.
constexpr std::array<std::string_view, PosicoesMultiplicador> ItensMultiplicador{
    "", "0", "00", ".000", "0.000", "00.000", "000.000", "0.000.000", "/10", "/100",
};
constexpr std::array<std::string_view, PosicoesTolerancia> ItensTolerancia{
    "1%", "2%", "3%", "4%", "5%", "10%",
};

constexpr int DivideDez = 8;
constexpr int DivideCem = 9;

} // namespace

std::span<const std::string_view> CalculadoraValor::ItensDaLista(int lista)
{
    switch (Indice(lista) + 1) {
    case 1:
        return ItensPrimeiroDigito;
    case 2:
        return ItensSegundoDigito;
    case 3:
        return ItensMultiplicador;
    default:
        return ItensTolerancia;
    }
}

CalculadoraValor::CalculadoraValor()
{
    AtualizaValor();
    Calcula();
}

std::vector<std::string_view> CalculadoraValor::Itens(int lista) const
{
    const std::span<const std::string_view> itens = ItensDaLista(lista);
    return {itens.begin(), itens.end()};
}

bool CalculadoraValor::Habilitada(int lista) const
{
    // Without a first digit there is nothing to multiply.
    return Indice(lista) + 1 != ListaMultiplicador || itens_[0] != 0;
}

std::size_t CalculadoraValor::Indice(int lista)
{
    if (lista < 1 || lista > NumeroListas)
        throw std::out_of_range("lista inexistente: " + std::to_string(lista));
    return static_cast<std::size_t>(lista - 1);
}

void CalculadoraValor::DefinePosicao(int lista, int posicao)
{
    // Both the item and the list are checked before anything is stored; ItensDaLista throws for a
    // list outside 1 to 4.
    if (posicao < 0 || static_cast<std::size_t>(posicao) >= ItensDaLista(lista).size())
        throw std::out_of_range("item inexistente: " + std::to_string(posicao));
    itens_[Indice(lista)] = posicao;
    AtualizaValor();
}

void CalculadoraValor::AtualizaValor()
{
    // This comes before the multiplier is read below, so that blanking the first digit also drops
    // a multiplier picked earlier. A blank with "5" is then plain 5.
    if (!Habilitada(ListaMultiplicador))
        itens_[ListaMultiplicador - 1] = 0;

    const int multiplicador = itens_[ListaMultiplicador - 1];
    std::string texto;
    // Division is done by placing the comma: items 4 and 7 give "4,7" for "/10" and "0,47" for
    // "/100".
    if (multiplicador == DivideDez)
        texto = std::string(TextoItem(1)) + ',' + std::string(TextoItem(2));
    else if (multiplicador == DivideCem)
        texto = "0," + std::string(TextoItem(1)) + std::string(TextoItem(2));
    else
        texto = std::string(TextoItem(1)) + std::string(TextoItem(2)) +
                std::string(TextoItem(ListaMultiplicador));

    valorComTolerancia_ = FormataNumero(LeNumero(RemovePontos(texto)), Padrao::P2) + SinalOhm +
                          ' ' + std::string(TextoItem(4));

    // Item 0 of the first list is blank in the text but still gives colour 0, black.
    indicesCor_ = {IndiceCorDigito(itens_[0]), IndiceCorDigito(itens_[1]),
                   IndiceCorMultiplicador(multiplicador), IndiceCorTolerancia(itens_[3])};
}

void CalculadoraValor::Calcula()
{
    std::string valor = RemovePontos(valorComTolerancia_);
    // Keeps only what stands before the ohm sign, so "47000W 5%" becomes "47000". The min turns a
    // failed search into the text's length, since erase throws for a start past the end.
    valor.erase(std::min(valor.find(SinalOhm), valor.size()));
    const std::string_view tolerancia = TextoItem(4);
    valoresTolerados_ =
        TextoFaixaTolerada(LeNumero(valor), LeInteiro(tolerancia.substr(0, tolerancia.size() - 1)));
}

Leitura CalculadoraValor::LeituraAtual() const
{
    return LeCores(indicesCor_);
}

std::string CalculadoraValor::Valor() const
{
    // Cuts at the space AtualizaValor puts between the value and the tolerance.
    return valorComTolerancia_.substr(0, valorComTolerancia_.find(' '));
}

std::string CalculadoraValor::Margem() const
{
    return "Valores Tolerados: " + std::string(TextoItem(4));
}

} // namespace bandoro
