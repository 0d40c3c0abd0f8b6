// Cost of one band step in each calculator: what one click on an arrow or one pick in a
// list costs before any painting; and of reading an SMD code, once a key in its field.
#include "core/CalculadoraCores.h"
#include "core/CalculadoraValor.h"
#include "core/CodigoSMD.h"

#include <benchmark/benchmark.h>

namespace {

void PassoDaCalculadoraCores(benchmark::State &estado)
{
    bandoro::CalculadoraCores calculadora;
    calculadora.Passo(1, 4);
    calculadora.Passo(2, 7);
    int posicao = 0;
    for (auto _ : estado) {
        calculadora.Passo(3, posicao);
        posicao = (posicao + 1) % bandoro::PosicoesMultiplicador;
        benchmark::DoNotOptimize(calculadora.ValoresTolerados().data());
    }
}
BENCHMARK(PassoDaCalculadoraCores);

void MudancaDaCalculadoraValor(benchmark::State &estado)
{
    bandoro::CalculadoraValor calculadora;
    calculadora.Passo(1, 4);
    calculadora.Passo(2, 7);
    int item = 0;
    for (auto _ : estado) {
        calculadora.Passo(3, item);
        item = (item + 1) % bandoro::PosicoesMultiplicador;
        benchmark::DoNotOptimize(calculadora.ValoresTolerados().data());
    }
}
BENCHMARK(MudancaDaCalculadoraValor);

void LeituraDeCodigoSMD(benchmark::State &estado)
{
    constexpr std::string_view Codigos[] = {"472", "4702", "4R7", "01C", " 96z "};
    std::size_t i = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(bandoro::LeCodigoSMD(Codigos[i]).valor.significando);
        i = (i + 1) % std::size(Codigos);
    }
}
BENCHMARK(LeituraDeCodigoSMD);

} // namespace
