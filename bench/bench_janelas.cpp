// What opening each working window, switching a calculator window's band count and laying
// out the printed chart cost, on the offscreen platform: the wait a user sees after a click
// or a key, without the window system's share.
#include "GraficoCores.h"
#include "UIDCores.h"
#include "UIDValor.h"
#include "UTabelaCores.h"

#include <QApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

template <class Janela> void AbreJanela(benchmark::State &estado)
{
    for (auto _ : estado) {
        Janela janela;
        benchmark::DoNotOptimize(&janela);
    }
}
BENCHMARK(AbreJanela<bandoro::TfrIDCores>)->Unit(benchmark::kMillisecond);
BENCHMARK(AbreJanela<bandoro::TfrIDValor>)->Unit(benchmark::kMillisecond);
BENCHMARK(AbreJanela<bandoro::TfrTabelaCores>)->Unit(benchmark::kMillisecond);

// One switch an iteration, round 4, 5, 6, 3, with the window shown and painted.
template <class Janela> void TrocaFaixas(benchmark::State &estado)
{
    Janela janela;
    janela.show();
    QCoreApplication::processEvents();
    constexpr int Ciclo[] = {5, 6, 3, 4};
    std::size_t proxima = 0;
    for (auto _ : estado) {
        janela.MudaFaixas(Ciclo[proxima]);
        janela.repaint();
        proxima = (proxima + 1) % std::size(Ciclo);
    }
}
BENCHMARK(TrocaFaixas<bandoro::TfrIDCores>)->Unit(benchmark::kMillisecond);
BENCHMARK(TrocaFaixas<bandoro::TfrIDValor>)->Unit(benchmark::kMillisecond);

void PreparaGraficoPdf(benchmark::State &estado)
{
    const QDateTime momento = QDateTime::currentDateTime();
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            bandoro::GeraPdf(bandoro::grafico::RelatorioGrafico(momento)).size());
}
BENCHMARK(PreparaGraficoPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
