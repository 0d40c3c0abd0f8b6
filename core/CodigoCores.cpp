#include "CodigoCores.h"

#include "CodigoFaixas.h"

#include <stdexcept>
#include <string>

namespace bandoro {

namespace {

void ExigeFaixa(int valor, int quantidade, const char *oque)
{
    if (valor < 0 || valor >= quantidade)
        throw std::out_of_range(std::string(oque) + " fora da faixa: " + std::to_string(valor));
}

// The four-band code's tolerance band: brown to yellow stand for 1% to 4%, then gold 5% and
// silver 10%.
const Significado &ToleranciaNaPosicao(int posicao)
{
    const std::span<const Significado> tolerancias = Posicoes(4, Papel::Tolerancia);
    ExigeFaixa(posicao, int(tolerancias.size()), "posição da tolerância");
    return tolerancias[std::size_t(posicao)];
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
    ExigeFaixa(digito, PosicoesDigito, "dígito");
    return static_cast<TIndiceCor>(digito);
}

TIndiceCor IndiceCorMultiplicador(int posicao)
{
    const std::span<const Significado> multiplicadores = Posicoes(4, Papel::Multiplicador);
    ExigeFaixa(posicao, int(multiplicadores.size()), "posição do multiplicador");
    return multiplicadores[std::size_t(posicao)].cor;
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
