// The photo reader's colour model: how each band colour looks once the light is corrected
// against the resistor's body (and the camera's contrast against its bands), the reader's
// fitted parameters and the confidence's calibration. It is data, fitted by bench/gera_modelo to
// labelled photos and shipped as a table (foto/modelo/cores.tsv) that the reader loads; written and
// read here, so that the fitting and the reader share one format.
#pragma once

#include "core/LeituraFoto.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandoro {

// A CIELAB mean (L 0 to 100) and the spread along each axis.
struct CorLab {
    double L, a, b;
    double dL, da, db;
};

// How a colour looks in one kind of photo (a light, a camera): a colour may have several.
struct ReferenciaCor {
    TIndiceCor cor; // one of the CoresNaFoto
    CorLab lab;
    std::string fonte; // where it was measured
};

struct ModeloCores {
    // The body's colour once the light is corrected: every photo's body is brought to it.
    CorLab corpo;
    // The colour of a light-blue body (metal film) in the light that brings a beige one to
    // `corpo`: such a body is brought to it instead, so that its bands come out as on beige.
    CorLab corpoAzulClaro;
    std::vector<ReferenciaCor> referencias;
    // The colour distance from the body (CIE76) that makes a band.
    double limiarFaixa;
    // A band found at either end of the body, darker than the body and of its colour within
    // this distance in chromaticity (each channel over the three's sum), is the shading where
    // the body narrows to its cap: the body's evenness is measured inside it, and a fit leaves
    // it out of the bands (0: nothing is shading).
    double limiarSombra;
    // Softens the colour probabilities (above 1) or sharpens them.
    double temperatura;
    // The spread of one paint's bands on one body along each axis (CIELAB): a reading that names
    // alike two bands further apart than one paint's bands lie is less likely
    // (FaixaNaFoto::comoMesmaTinta; 0: bands are not compared).
    double desvioDaTinta = 0;
    CalibracaoConfianca calibracao;
    // What a cut of a body into bands that leaves out the band at one end (a cap taken for a
    // band) weighs against the cut that keeps it, for each band left out.
    double pesoSemPonta = 0.5;
    // How a body is cut into bands: the band at either end left out when the others then read
    // more like a code (reading), or only the caps' shading left out (fitting: the bands a fit
    // learns the colours from must not be chosen by the colours it is fitting). Not in the file.
    bool cortePeloCodigo = true;
};

// The starting point of a fit, set by hand before any photo was measured: a typical look of
// each colour with wide spreads, no calibration.
ModeloCores ModeloInicial();

// The model in the table `EscreveModelo` writes; none, and why (in Portuguese, with the line),
// in `erro` when the table is not a whole model.
std::optional<ModeloCores> LeModelo(std::istream &entrada, std::string &erro);

// The model in the file `arquivo`; none, and why (in Portuguese, naming the file), in `erro`
// when the file is missing or not a whole model.
std::optional<ModeloCores> LeArquivoDeModelo(const std::filesystem::path &arquivo,
                                             std::string &erro);

// The table, after `comentario`'s lines as "# " comments.
void EscreveModelo(std::ostream &saida, const ModeloCores &modelo, std::string_view comentario);

} // namespace bandoro
