/*
 * Holds what the calculators have in common and picks the one for a number of bands.
 * FaixasProjetadas bands get a class of their own for each direction, by colour or by value; other
 * counts get CalculadoraFaixas from both functions.
 */
#include "core/Calculadora.h"

#include "core/CalculadoraCores.h"
#include "core/CalculadoraFaixas.h"
#include "core/CalculadoraValor.h"

namespace bandoro {

Papel Calculadora::PapelDa(int banda) const
{
    const std::span<const Papel> papeis = Papeis(Faixas());
    // Bands count from 1: band 1 is papeis[0], while 0 or size + 1 throws.
    if (banda < 1 || banda > int(papeis.size()))
        throw std::out_of_range("banda inexistente: " + std::to_string(banda));
    return papeis[std::size_t(banda - 1)];
}

bool Calculadora::Habilitada(int) const
{
    return true;
}

void Calculadora::Calcula() {}

std::vector<std::string_view> Calculadora::TextosDe(std::span<const Significado> lista)
{
    // The views copy no text, so the texts behind `lista` must outlive the result.
    std::vector<std::string_view> textos;
    for (const Significado &s : lista)
        textos.push_back(s.texto);
    return textos;
}

std::unique_ptr<Calculadora> CalculadoraPorCor(int faixas)
{
    if (faixas == FaixasProjetadas)
        return std::make_unique<CalculadoraCores>();
    return std::make_unique<CalculadoraFaixas>(faixas);
}

std::unique_ptr<Calculadora> CalculadoraPorValor(int faixas)
{
    if (faixas == FaixasProjetadas)
        return std::make_unique<CalculadoraValor>();
    return std::make_unique<CalculadoraFaixas>(faixas);
}

} // namespace bandoro
