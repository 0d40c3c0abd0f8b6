// What opening each working window, switching a calculator window's band count and laying
// out the printed chart and the labels cost, on the offscreen platform: the wait a user sees after
// a click or a key, without the window system's share.
#include "report/GraficoCores.h"
#include "report/ImpressaoEtiquetas.h"
#include "ui/UEtiquetas.h"
#include "ui/UIDCores.h"
#include "ui/UIDValor.h"
#include "ui/UTabelaCores.h"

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
BENCHMARK(AbreJanela<bandoro::TfrEtiquetas>)->Unit(benchmark::kMillisecond);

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

// The whole E96 series from 1 Ω to 1 MΩ (577 labels, 18 Pimaco A4256 sheets): the values,
// their labels and places, and the PDF, as `bandoro --etiquetas` makes them.
void EtiquetasE96Pdf(benchmark::State &estado)
{
    for (auto _ : estado) {
        const bandoro::PlanoEtiquetas plano = bandoro::PlanejaEtiquetas(
            bandoro::ValoresDaSerie("E96", {1, 0}, {1, 6}), bandoro::FaixasDaSerie("E96"),
            bandoro::FolhasEtiquetas().front(), 1);
        benchmark::DoNotOptimize(
            bandoro::GeraPdf(bandoro::etiquetas::RelatorioEtiquetas(plano)).size());
    }
}
BENCHMARK(EtiquetasE96Pdf)->Unit(benchmark::kMillisecond);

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
