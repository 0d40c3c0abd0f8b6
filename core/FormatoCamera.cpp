/*
 * Ranks camera formats by a cost tuple and returns the index of the cheapest, the first one on a
 * tie, or -1 for an empty list.
 */
#include "core/FormatoCamera.h"

#include <algorithm>
#include <tuple>

namespace bandoro {

int EscolheFormato(const std::vector<FormatoCamera> &formatos)
{
    const auto pixels = [](const FormatoCamera &f) {
        return static_cast<long long>(f.largura) * f.altura;
    };
    const auto basta = [](const FormatoCamera &f) {
        return std::min(f.largura, f.altura) >= AlturaParaLer;
    };
    const auto acompanha = [](const FormatoCamera &f) {
        return f.quadrosPorSegundo >= QuadrosParaAcompanhar;
    };
    // Lowest first.
    const auto custo = [&](const FormatoCamera &f) {
        // Compared left to right, with false before true: enough pixels on the shorter side comes
        // first, then enough speed. Formats that suffice prefer fewer pixels, the others more.
        return std::tuple(!basta(f), !acompanha(f), basta(f) ? pixels(f) : -pixels(f),
                          -f.quadrosPorSegundo);
    };
    const auto melhor = std::min_element(
        formatos.begin(), formatos.end(),
        [&](const FormatoCamera &a, const FormatoCamera &b) { return custo(a) < custo(b); });
    return melhor == formatos.end() ? -1 : int(melhor - formatos.begin());
}

} // namespace bandoro
