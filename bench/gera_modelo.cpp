// Fits the photo reader's colour model to every labelled photo and writes the table the reader
// ships:
//   gera_modelo PASTA --redes PASTA_REDES [--amostras AMOSTRAS.tsv] [--ajustes PASTA]
//               > foto/modelo/cores.tsv
// PASTA holds rotulos.tsv and the photos it lists (as ../shared/fotos). How the model is fitted:
// bench/AjusteModelo.cpp. --amostras writes every labelled band's corrected colour. --ajustes
// reuses the fits a leave-out run kept there (precisao_foto --ajustes): the fits without each
// source, which the confidence is fitted on. --redes is the folder where
// treino/combina_redes.py wrote the band networks: each source is read, for the
// confidence, with the one trained without it.
#include "bench/AjusteModelo.h"
#include "contratos/LeitorFoto.h"

#include <QGuiApplication>

#include <opencv2/core.hpp>

#include <cstdio>
#include <iostream>
#include <sstream>

using namespace bandoro;
using namespace bandoro::bench;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    cv::setNumThreads(1);
    const char *arquivoAmostras = nullptr;
    QString redes;
    bool certo = argc >= 2 && argc % 2 == 0;
    for (int i = 2; certo && i + 1 < argc; i += 2) {
        if (QLatin1String(argv[i]) == QLatin1String("--amostras"))
            arquivoAmostras = argv[i + 1];
        else if (QLatin1String(argv[i]) == QLatin1String("--ajustes"))
            GuardaAjustesEm(QString::fromLocal8Bit(argv[i + 1]));
        else if (QLatin1String(argv[i]) == QLatin1String("--redes"))
            redes = QString::fromLocal8Bit(argv[i + 1]);
        else
            certo = false;
    }
    if (!certo || redes.isEmpty()) {
        std::fprintf(stderr, "uso: gera_modelo PASTA --redes PASTA [--amostras AMOSTRAS.tsv] "
                             "[--ajustes PASTA] > foto/modelo/cores.tsv\n");
        return 2;
    }
    QString erro;
    const std::vector<FotoRotulada> fotos =
        LeRotulos(QString::fromLocal8Bit(argv[1]), Parte::Todas, QString(), erro);
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    std::string motivo;
    const LeitorFoto *leitor = CarregaLeitorFoto(motivo);
    if (leitor == nullptr) {
        std::fprintf(stderr, "%s\n", motivo.c_str());
        return 1;
    }
    // The cut and the confidence first, on each source read by a model and a band network
    // fitted without it; then the colours on every photo, which sets the network of every
    // source.
    UsaRedesDe(redes, FontesDe(fotos));
    const AjusteDaLeitura leitura = AjustaLeitura(*leitor, fotos);
    std::FILE *amostras = arquivoAmostras ? std::fopen(arquivoAmostras, "w") : nullptr;
    ModeloAjustado ajustado = AjustaModelo(*leitor, fotos, amostras);
    if (amostras != nullptr)
        std::fclose(amostras);
    leitura.aplicaEm(ajustado.modelo);

    std::ostringstream comentario;
    comentario
        << "The colour model of the photo reader: for each band colour, a reference (CIELAB\n"
           "mean, L 0-100, and spread along L, a and b) measured on the photos of every source\n"
           "(\"fotos\") after the light is corrected against the body (each body is brought to\n"
           "the \"corpo\" row's colour, a convention, or a light-blue one to the\n"
           "\"corpoAzulClaro\" row's, that paint in the same light, set by hand) and the\n"
           "camera's contrast and colourfulness against the bands; colours no photo shows keep\n"
           "a hand-set reference (\"à mão\"). Then the reader's parameters, fitted too: the\n"
           "colour distance from the body that makes a band (CIE76), the chromaticity distance\n"
           "under which an end band darker than the body is its cap's shading, the temperature\n"
           "that softens the colour probabilities, how far apart two bands of one paint on one\n"
           "body lie along each axis; then, on each source read by a model fitted without\n"
           "it, what a cut that leaves out the band at an end of a body weighs, the weights of\n"
           "the confidence's signals (core/LeituraFoto.h; only the first reading's share and\n"
           "the band network's agreement weigh), and how sure the band network must be of its\n"
           "value, or how unsure the bands of theirs, for that value to be the first reading;\n"
           "and how likely a value of E24 outside E12, and one of no series up to\n"
           "E24, is against one of E12, counted from the labelled resistors.\n"
           "Written by bench/gera_modelo (bench/AjusteModelo.cpp says how it fits) from\n"
        << fotos.size() << " labelled photos of " << FontesDe(fotos).size() << " sources, "
        << ajustado.fotosUsadas << " of them with their band count found.\nNot to be edited.";
    EscreveModelo(std::cout, ajustado.modelo, comentario.str());
    return std::cout.good() ? 0 : 1;
}
