// What a photo's bands say: each band found on a resistor's body is a probability for every
// colour the code uses; from those, the gaps between the bands and the code itself, the
// readings the bands may be, best first, the first with the chance that it is right, from
// signals that see trouble (unsure bands, uneven spacing, a small, blurred or dark body),
// weighed as fitted on photos of setups the colours were not fitted on. The photo reader fills
// the bands and measures the body; a window re-ranks here, without the reader, when the user
// corrects a band or the direction. Here too: when a body cannot be read at all, and what the
// user is told then or when a reading is unsure.
#pragma once

#include "core/CodigoCores.h"
#include "core/ValorExato.h"

#include <array>
#include <optional>
#include <string>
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
    // For each band of the body, in the same order, the weight of a reading that names this band
    // and that one alike: 1 where the two could be one paint, less the less they look it. Empty
    // (or not one a band) where the reader measured no colours to compare: every pair could be
    // one paint.
    std::vector<double> comoMesmaTinta;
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

// What the reader measured on a body besides its bands: how readable the photo is there.
struct SinaisDoCorpo {
    double grossura = 0; // the body's thickness, in the pixels the photo is read at
    // The sharpest step in colour along the body, over the largest difference from the body's
    // colour, with the body resampled to a fixed length: near 1 at a crisp band edge, near 0
    // when the photo is blurred at the body's scale.
    double nitidez = 1;
    double luz = 1; // the body's brightness before the light is corrected, 0 to 1
    // How far the stretches between bands are from the body's colour, on average (CIE76).
    double irregularidade = 0;
    // The share of the bands as cut (with or without a band at either end, PesoDasFaixas) in
    // the weight of every way the body was cut: 1 when no other was likely.
    double parteDoCorte = 1;
    // The reading a second reader gave of the same body (the photo reader's band network): its
    // colours, their direction along the body and, as its confidence, how sure that reader was
    // of it, its share of the scores of every reading of the bands it saw; none when it read no
    // code there or was not asked.
    std::optional<CandidatoFoto> daRede = std::nullopt;
};
// The value of that second reading, when there is one.
std::optional<ValorExato> ValorDaRede(const SinaisDoCorpo &corpo);

// What the first reading's confidence is computed from, as indices into a VetorCerteza;
// `Constante` is always 1.
namespace Sinal {
enum : std::size_t {
    Constante,
    Parte,          // logit of the first reading's share of all the readings' scores, of
                    // every way the body was cut
    Margem,         // the least sure band: log of its likeliest colour over the next
    SentidoClaro,   // log of the likelier direction's scores over the other's
    Espacamento,    // how unevenly the bands are spaced (the tolerance's gap left out)
    QuantasFaixas,  // the number of bands
    Grossura,       // log of the body's thickness in pixels
    Nitidez,        // log of SinaisDoCorpo::nitidez
    Luz,            // log of SinaisDoCorpo::luz
    Irregularidade, // SinaisDoCorpo::irregularidade
    Acordo,         // 1 when the first reading's value is ValorDaRede, else 0
    Quantos
};
} // namespace Sinal
using VetorCerteza = std::array<double, Sinal::Quantos>;
// The signals' names in the colour model's table.
inline constexpr std::array<const char *, Sinal::Quantos> NomesSinaisCerteza{
    "constante", "parte",   "margem", "sentido",        "espacamento", "faixas",
    "grossura",  "nitidez", "luz",    "irregularidade", "acordo"};

// How likely a value is, against one of E12 (IEC 60063), the series most parts are sold in: a
// factor of every reading's score. Counted from labelled parts' values with the colour model
// (core/ModeloCores.h); 1 where nothing was counted.
struct ValoresComuns {
    double soDaE24 = 1;   // a value of E24 that E12 lacks
    double foraDaE24 = 1; // a value of no series up to E24
};
// The kinds of value ValoresComuns weighs, by the smallest of E12 and E24 that holds the value.
enum class TipoDeValor { DaE12, SoDaE24, ForaDaE24 };
TipoDeValor TipoDoValor(double valor);

// The confidence is σ(pesos · sinais): a logistic map fitted, with the colour model
// (core/ModeloCores.h), on readings of sources the colours were not fitted on. Fitted on the
// same readings: how sure the band network must be of its reading (SinaisDoCorpo::daRede) for
// its value to be the first reading when the bands can read as it but score another
// higher, above 1 never; and under what share of the bands' scores (of every way the body was
// cut) their own first reading yields to the network's value all the same, at 0 never. With
// them, how common each kind of value is, which ranks the readings the confidence is given to.
struct CalibracaoConfianca {
    VetorCerteza pesos{};
    double parteQueDecide = 2;
    double parteQueCede = 0;
    ValoresComuns comuns{};
};
// The first reading's share as it is: for a model not yet calibrated.
inline constexpr CalibracaoConfianca SemCalibracao{{0, 1}};
double Confianca(const VetorCerteza &sinais, const CalibracaoConfianca &calibracao);

// Why a body cannot be read, whatever its bands seem to say.
enum class MotivoRecusa { Desfocada, Pequena, Escura };
struct Recusa {
    MotivoRecusa motivo;
    int grossura = 0; // the body's thickness in pixels, which the advice to come closer gives
};
// The reason, when the body's signals say it cannot be read: bands a few pixels wide, a blur
// as wide as a band, or too little light for colours to show.
std::optional<Recusa> RecusaDoCorpo(const SinaisDoCorpo &corpo);
// Too little light for colours to show: `luz` a brightness from 0 to 1, of a body or of the
// brightest part of a photo.
bool LuzFraca(double luz);
// What the user is told, with what to do: «A foto está desfocada: …».
std::string TextoRecusa(const Recusa &recusa);

// What the window says first when a reading of this body is unsure: that it is, and what would
// settle it (a closer photo, white light, or marking the body by hand, unless `marcado`: the
// user already did).
std::string TextoIncerta(const SinaisDoCorpo &corpo, bool marcado);

// The readings the bands may be, best first, at most `quantos`; only readings that are a
// valid code. Empty when none is. A reading of the bands with the second reader's value
// (`corpo.daRede`) is the first when that reader was at least `calibracao.parteQueDecide` sure
// of it, or when the bands' own first reading has less than `calibracao.parteQueCede` of their
// scores; further down, it takes the last place shown, keeping its own confidence. When the bands
// cannot read as that value at all, the second reader's own reading takes that place, first or
// last, unless the user named a band or a direction it does not share. `sinais`, when given,
// receives what the first reading's confidence was computed from.
std::vector<CandidatoFoto> Candidatos(const std::vector<FaixaNaFoto> &faixas, Sentido sentido,
                                      int quantos, const SinaisDoCorpo &corpo,
                                      const CalibracaoConfianca &calibracao,
                                      VetorCerteza *sinais = nullptr);

// The reading of bands that one or more second readers saw on one body (each network of the
// photo reader's band network, `deCada` one list of bands a network), for SinaisDoCorpo::daRede,
// ranked with values as common as `comuns`: the value whose likeliest reading's share of the
// scores is the largest on average over the readers (a reader that reads no code adds nothing),
// as the reader surest of it read it, with that average as its confidence; none when no reader
// reads a code. With one reader, its first reading with its share.
std::optional<CandidatoFoto> LeituraDasRedes(const std::vector<std::vector<FaixaNaFoto>> &deCada,
                                             const ValoresComuns &comuns);

// How well the bands read as some valid code: the scores of its valid readings (each weighed by
// how common its value is), each direction weighed by how much the bands' places favour it. A
// reader compares by it the ways one body may be cut into bands (a cap taken for a band or not).
double PesoDasFaixas(const std::vector<FaixaNaFoto> &faixas, const ValoresComuns &comuns);

// Each band's colour in the order the bands lie on the body, from its first end: the
// reading's colour when it has one for every band (taken from its other end when it reads the
// bands the other way), else the colour the user gave the band, else none.
std::vector<std::optional<TIndiceCor>> CoresAoLongoDoCorpo(const std::vector<FaixaNaFoto> &faixas,
                                                           const CandidatoFoto *leitura);

} // namespace bandoro
