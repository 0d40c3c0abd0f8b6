// What a photo's bands say: each band found on a resistor's body is a probability for every
// colour the code uses; from those, the gaps between the bands and the code itself, the
// readings the bands may be, best first, each with a confidence that is calibrated (of the
// readings given 80 %, about 80 % are right). The photo reader fills the bands; a window
// re-ranks here, without the reader, when the user corrects a band or the direction.
#pragma once

#include "core/CodigoCores.h"

#include <array>
#include <optional>
#include <vector>

namespace bandoro {

// The twelve colours a photographed band may have (Rosa is not looked for).
inline constexpr int CoresNaFoto = 12;
using ProbabilidadesCor = std::array<double, CoresNaFoto>;

// One band as found, in the order the bands lie along the body from its first end.
struct FaixaNaFoto {
    ProbabilidadesCor probabilidades{}; // sum to 1
    // Position along the body, 0 at its first end and 1 at the other.
    double posicao = 0;
    // Set when the user said which colour it is: then it is certain.
    std::optional<TIndiceCor> corrigida;
};

enum class Sentido {
    QualquerUm, // decided from the bands
    DoPrimeiro, // read from the body's first end
    DoUltimo,   // read from the other end
};

// A reading the bands may be: the colours in reading order and whether that order is the
// bands' own (from the body's first end) or the reverse.
struct CandidatoFoto {
    std::vector<TIndiceCor> cores;
    bool invertido = false;
    double confianca = 0; // 0 to 1
};

// How the first reading's share of all the readings' scores becomes its confidence:
// σ(inclinacao · logit(share) + deslocamento). Part of the reader's colour model
// (core/ModeloCores.h), fitted with it.
struct CalibracaoConfianca {
    double inclinacao;
    double deslocamento;
};
double Calibrada(double parte, CalibracaoConfianca calibracao);

// The readings the bands may be, best first, at most `quantos`; only readings that are a
// valid code. Empty when none is.
std::vector<CandidatoFoto> Candidatos(const std::vector<FaixaNaFoto> &faixas, Sentido sentido,
                                      int quantos, CalibracaoConfianca calibracao);

// Each band's colour in the order the bands lie on the body, from its first end: the
// reading's colour when it has one for every band (taken from its other end when it reads the
// bands the other way), else the colour the user gave the band, else none.
std::vector<std::optional<TIndiceCor>> CoresAoLongoDoCorpo(const std::vector<FaixaNaFoto> &faixas,
                                                           const CandidatoFoto *leitura);

} // namespace bandoro
