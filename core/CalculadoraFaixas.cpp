/*
 * Serves the windows of 3, 5 and 6 bands from one list of positions and the exact reading
 * LePosicoes makes of it. DefinePosicao replaces both together, and the texts are formatted from
 * the reading when asked for, so there is nothing for Calcula to bring up to date.
 */
#include "core/CalculadoraFaixas.h"

#include "core/TextoResultado.h"

#include <algorithm>

namespace bandoro {

namespace {

std::string TextoTolerancia(const Leitura &leitura)
{
    return FormataExato(leitura.tolerancia.value_or(ValorExato{})) + '%';
}

} // namespace

CalculadoraFaixas::CalculadoraFaixas(int faixas) : posicoes_(Papeis(faixas).size(), 0)
{
    // The list is empty when the count has no coefficient band; the search then fails and the last
    // band stays at position 0.
    const std::span<const Significado> coeficientes = Posicoes(faixas, Papel::Coeficiente);
    const auto marrom = std::ranges::find(coeficientes, CoeficientePadrao, &Significado::valor);
    if (marrom != coeficientes.end())
        posicoes_.back() = int(marrom - coeficientes.begin());
    leitura_ = LePosicoes(faixas, posicoes_);
}

std::size_t CalculadoraFaixas::Indice(int banda) const
{
    if (banda < 1 || banda > Faixas())
        throw std::out_of_range("banda inexistente: " + std::to_string(banda));
    return std::size_t(banda - 1);
}

std::span<const Significado> CalculadoraFaixas::PosicoesDa(int banda) const
{
    return Posicoes(Faixas(), PapelDa(banda));
}

std::vector<std::string_view> CalculadoraFaixas::Itens(int banda) const
{
    return TextosDe(PosicoesDa(banda));
}

void CalculadoraFaixas::DefinePosicao(int banda, int posicao)
{
    // Works on a copy because LePosicoes is what checks the position: if it throws, the old
    // positions and reading both remain.
    std::vector<int> novas = posicoes_;
    novas[Indice(banda)] = posicao;
    leitura_ = LePosicoes(Faixas(), novas);
    posicoes_ = std::move(novas);
}

std::string CalculadoraFaixas::TextoBanda(int banda) const
{
    return std::string(PosicoesDa(banda)[std::size_t(Posicao(banda))].texto);
}

std::string CalculadoraFaixas::Valor() const
{
    return ValorArmazenado(leitura_);
}

std::string CalculadoraFaixas::ValoresTolerados() const
{
    return FaixaArmazenada(leitura_);
}

std::string CalculadoraFaixas::Margem() const
{
    return "Valores Tolerados: " + TextoTolerancia(leitura_);
}

std::string CalculadoraFaixas::ValorComTolerancia() const
{
    return ValorArmazenadoComTolerancia(leitura_);
}

} // namespace bandoro
