#include "core/LeituraFoto.h"

namespace bandoro {

std::vector<CandidatoFoto> Candidatos(const std::vector<FaixaNaFoto> &, Sentido, int)
{
    return {};
}

} // namespace bandoro
