/*
 * Looks up colours, names and tolerance texts in the constexpr tables of the four-band code,
 * checking each index through ExigeFaixa before it is used.
 */
#include "core/CodigoCores.h"

#include <stdexcept>
#include <string>

namespace bandoro {

namespace {

// Accepts 0 to quantidade - 1; `oque` opens the message, to say which kind of index was refused.
void ExigeFaixa(int valor, int quantidade, const char *oque)
{
    if (valor < 0 || valor >= quantidade)
        throw std::out_of_range(std::string(oque) + " fora da faixa: " + std::to_string(valor));
}

const Significado &ToleranciaNaPosicao(int posicao)
{
    ExigeFaixa(posicao, PosicoesTolerancia, "posição da tolerância");
    return ToleranciasProjetadas[std::size_t(posicao)];
}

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
    // A digit is its own colour index, so the check is all that is needed: 7 gives Violeta.
    ExigeFaixa(digito, PosicoesDigito, "dígito");
    return static_cast<TIndiceCor>(digito);
}

TIndiceCor IndiceCorMultiplicador(int posicao)
{
    ExigeFaixa(posicao, PosicoesMultiplicador, "posição do multiplicador");
    return MultiplicadoresProjetados[std::size_t(posicao)].cor;
}

TIndiceCor IndiceCorTolerancia(int posicao)
{
    return ToleranciaNaPosicao(posicao).cor;
}

std::string_view TextoTolerancia(int posicao)
{
    return ToleranciaNaPosicao(posicao).texto;
}

} // namespace bandoro
