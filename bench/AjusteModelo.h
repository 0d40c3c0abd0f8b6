// Fits the photo reader's colour model (core/ModeloCores.h) to labelled photos, read through
// the reader's door as the program reads them. It starts from the hand-set model and does not
// look at any other model, so that a model fitted without a source's photos has never seen
// that source: what bench/precisao_foto --deixa-fora needs.
#pragma once

#include "bench/FotosRotuladas.h"
#include "core/ModeloCores.h"

#include <cstdio>

namespace bandoro {
struct LeitorFoto;
}

namespace bandoro::bench {

struct ModeloAjustado {
    ModeloCores modelo;
    int fotosUsadas = 0; // whose band count fitted their label, in the last pass
};

// The model fitted to `fotos`; the reader reads with it when this returns. `amostras`, when
// given, receives every labelled band's corrected colour of the last pass.
ModeloAjustado AjustaModelo(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos,
                            std::FILE *amostras = nullptr);

} // namespace bandoro::bench
