#include "CodigoCores.h"

#include <stdexcept>
#include <string>

namespace bandoro {

namespace {

void ExigeFaixa(int valor, int quantidade, const char *oque)
{
    if (valor < 0 || valor >= quantidade)
        throw std::out_of_range(std::string(oque) + " fora da faixa: " + std::to_string(valor));
}

constexpr std::array<std::string_view, PosicoesTolerancia> TextosTolerancia{
    "1%", "2%", "3%", "4%", "5%", "10%",
};

} // namespace

ValorCor CorDoIndice(int indice)
{
    ExigeFaixa(indice, NumeroCores, "índice de cor");
    return CoresBanda[indice];
}

std::string_view NomeDoIndice(int indice)
{
    ExigeFaixa(indice, NumeroCores, "índice de cor");
    return NomesCores[indice];
}

TIndiceCor IndiceCorDigito(int digito)
{
    ExigeFaixa(digito, PosicoesDigito, "dígito");
    return static_cast<TIndiceCor>(digito);
}

TIndiceCor IndiceCorMultiplicador(int posicao)
{
    ExigeFaixa(posicao, PosicoesMultiplicador, "posição do multiplicador");
    // Gold (divide by 10) and silver (divide by 100) follow the eight powers of ten.
    constexpr int PrimeiraDivisao = 8;
    return posicao < PrimeiraDivisao ? static_cast<TIndiceCor>(posicao)
                                     : static_cast<TIndiceCor>(Dourado + posicao - PrimeiraDivisao);
}

TIndiceCor IndiceCorTolerancia(int posicao)
{
    ExigeFaixa(posicao, PosicoesTolerancia, "posição da tolerância");
    // Brown to yellow stand for 1% to 4%; then gold 5% and silver 10%.
    constexpr int PrimeiraMetalica = 4;
    return posicao < PrimeiraMetalica
               ? static_cast<TIndiceCor>(posicao + 1)
               : static_cast<TIndiceCor>(Dourado + posicao - PrimeiraMetalica);
}

std::string_view TextoTolerancia(int posicao)
{
    ExigeFaixa(posicao, PosicoesTolerancia, "posição da tolerância");
    return TextosTolerancia[posicao];
}

} // namespace bandoro
