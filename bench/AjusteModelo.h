// Fits the photo reader's colour model (core/ModeloCores.h) to labelled photos, read through
// the reader's door as the program reads them. It starts from the hand-set model and does not
// look at any other model, so that a model fitted without a source's photos has never seen
// that source: what bench/precisao_foto --deixa-fora needs.
#pragma once

#include "bench/FotosRotuladas.h"
#include "core/ModeloCores.h"

#include <QImage>

#include <cstdio>
#include <optional>
#include <set>

namespace bandoro {
struct LeitorFoto;
}

namespace bandoro::bench {

struct ModeloAjustado {
    ModeloCores modelo;
    int fotosUsadas = 0; // whose band count fitted their label, in the last pass
};

// The model fitted to `fotos`, its confidence not calibrated (SemCalibracao); the reader reads
// with it when this returns. `amostras`, when given, receives every labelled band's corrected
// colour of the last pass. Fitted once per set of sources in a process: the same sources give
// back the same model.
ModeloAjustado AjustaModelo(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos,
                            std::FILE *amostras = nullptr);

// From now on, every model AjustaModelo fits is also written to `pasta`, one file per set of
// sources, and read back from there instead of fitted again: a run that changes only what is
// done with the readings (the confidence's fit) then takes minutes, not an hour. The files hold
// fits of the reader and fit as they were built: empty the folder when either changes.
void GuardaAjustesEm(const QString &pasta);

// The file name of the band network trained without `deixadas` (treino/treina_redes_faixas.py):
// "sem_" and each source's name up to its first space, "/" as "_", in order, joined by "+";
// "todas" when none is left out.
QString NomeDaRede(const std::set<QString> &deixadas);

// From now on, the reader reads every model AjustaModelo fits with the band network trained on
// the same sources: `pasta`/NomeDaRede(the sources of `todas` left out).onnx. Without it, every
// model reads with the network the reader ships, which saw every source.
void UsaRedesDe(const QString &pasta, const std::set<QString> &todas);

// A labelled photo's first reading: what its confidence is computed from and whether its value
// is right. Each weighs 1 over its resistor's photos in its source.
struct LeituraRotulada {
    struct Primeira {
        VetorCerteza sinais;
        bool certa = false;
    };
    Primeira lida; // as the bands' scores rank it
    // The band network's value, where the bands can read as it and rank another first, put
    // first instead (CalibracaoConfianca::parteQueDecide and parteQueCede), and how sure the
    // network was of it.
    std::optional<Primeira> daRede;
    double parteDaRede = 0;
    double peso = 1;
};

// The photos with a reading, read with the model in use.
std::vector<LeituraRotulada> LeRotuladas(const LeitorFoto &leitor,
                                         const std::vector<FotoRotulada> &fotos);

// Each source's photos read with a model fitted on the other sources of `fotos` only, its bodies
// cut with `pesoSemPonta` (ModeloCores::pesoSemPonta): readings whose signals a model that
// never saw their source gave, which the confidence is fitted on.
std::vector<LeituraRotulada> LeiturasDeixandoFora(const LeitorFoto &leitor,
                                                  const std::vector<FotoRotulada> &fotos,
                                                  double pesoSemPonta);

// What is fitted on readings of sources left out (LeiturasDeixandoFora), apart from the colours:
// - what a cut of a body that leaves out an end band weighs: of a few, the one under which the
//   most readings (each resistor weighing the same) are right first;
// - on those readings, how sure the band network must be, or how unsure the bands' own first
//   reading, for the network's value to come first: of a few pairs, again the one under which
//   the most are right first;
// - on the first readings that gives, the weights that best predict, from the first reading's
//   share of the scores and the band network's agreement, whether its value is right: a
//   logistic regression, lightly regularised. AjusteModelo.cpp says why the other signals
//   weigh nothing.
// How common each kind of value is, counted from the labels of `fotos` as AjustaModelo counts
// it, is kept as it is. The reader reads with another model and network when this returns.
struct AjusteDaLeitura {
    double pesoSemPonta;
    CalibracaoConfianca calibracao;

    // `modelo` (its colours fitted) as the reader is to read with it.
    void aplicaEm(ModeloCores &modelo) const
    {
        modelo.pesoSemPonta = pesoSemPonta;
        modelo.calibracao = calibracao;
    }
};
AjusteDaLeitura AjustaLeitura(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos);

} // namespace bandoro::bench
