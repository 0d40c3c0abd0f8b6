/*
 * Finds which preferred-number series hold a resistance and words the answer as a hint, with the
 * nearest neighbours when no common series has the value. A value is first reduced to a
 * three-digit number and a power of ten, so one table per series serves all decades. Membership
 * and neighbours then come from binary searches over those tables, which must therefore stay in
 * ascending order. The views handed out point at constant tables and literals, so they stay valid
 * for the whole run.
 */
#include "core/SeriesE.h"

#include "core/TextosValor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace bandoro {

namespace {

// Significant digits as three-digit numbers (IEC 60063; E6 to E24 with two digits, a zero
// added).
constexpr std::array<int, 6> E6{100, 150, 220, 330, 470, 680};
constexpr std::array<int, 12> E12{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr std::array<int, 24> E24{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                  330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
// The three-digit series do not contain the two-digit ones: 470 is in E24, but E48 steps from 464
// to 487 and E96 from 464 to 475.
constexpr std::array<int, 48> E48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                  178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                  316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                  562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct Serie {
    std::string_view nome;
    std::span<const int> valores;
};

// Kept from the smallest series to the largest: SeriesComunsAte counts entries from the front, and
// the names come out in this order.
constexpr std::array<Serie, 6> Series{
    {{"E6", E6}, {"E12", E12}, {"E24", E24}, {"E48", E48}, {"E96", E96}, {"E192", E192}}};
// The series up to the reference count as commercial: E6 to E24, or E6 to E96.
int SeriesComunsAte(SerieReferencia serie)
{
    // Counts of leading entries in Series: 3 ends at E24 and 5 at E96, so E48 also counts as
    // common with the E96 reference.
    return serie == SerieReferencia::E24 ? 3 : 5;
}

std::span<const int> ValoresDaReferencia(SerieReferencia serie)
{
    // The count less one is the index of the reference itself: 3 gives entry 2, E24.
    return Series[std::size_t(SeriesComunsAte(serie) - 1)].valores;
}

// The value as three significant digits (100 to 999) and the power of ten that scales
// them back: 47000 -> 470 and 2. None when more digits than three are needed.
struct Significativos {
    int digitos;
    int expoente;
};

// On false, saida is left as it was, so callers must test the result before using it.
bool Decompoe(double valor, Significativos &saida)
{
    // Written as a negation so that NaN, for which each comparison is false, is refused along with
    // zero and negatives before log10 sees it.
    if (!(valor > 0) || !std::isfinite(valor))
        return false;
    // The 2 leaves three digits before the decimal point: 0.47 has a floor of -1, so the exponent
    // is -3 and the scaled value 470.
    int expoente = int(std::floor(std::log10(valor))) - 2;
    double escalado = valor / std::pow(10.0, expoente);
    // log10 can land one off at an exact power of ten.
    if (escalado >= 999.5) {
        escalado /= 10;
        ++expoente;
    } else if (escalado < 99.5) {
        escalado *= 10;
        --expoente;
    }
    const long digitos = std::lround(escalado);
    // The margin is relative, to let through the binary noise of the division but not a fourth
    // digit: 4655 scales to 465.5, half a unit from a whole number, and is refused.
    if (std::abs(escalado - double(digitos)) > 1e-6 * escalado)
        return false;
    saida = {int(digitos), expoente};
    return true;
}

} // namespace

std::vector<std::string_view> SeriesQueContem(double valor)
{
    std::vector<std::string_view> nomes;
    Significativos s{};
    if (!Decompoe(valor, s))
        return nomes;
    // All six tables are tried, because membership in one does not imply it in the next: 47000
    // gives E6, E12, E24 and E192.
    for (const Serie &serie : Series)
        if (std::ranges::binary_search(serie.valores, s.digitos))
            nomes.push_back(serie.nome);
    return nomes;
}

// Both neighbours are strict, even for a value that is in the series: 470 in E24 gives 430 and
// 510. A value that Decompoe refuses gives zero for both.
Vizinhos VizinhosNaSerie(double valor, SerieReferencia serie)
{
    Significativos s{};
    if (!Decompoe(valor, s))
        return {0, 0};
    const std::span<const int> valores = ValoresDaReferencia(serie);
    const double escala = std::pow(10.0, s.expoente);
    // The first entry greater than the digits; lower_bound gives the first one not less, so the
    // entry before it is strictly smaller.
    const auto acima = std::ranges::upper_bound(valores, s.digitos);
    const auto abaixo = std::ranges::lower_bound(valores, s.digitos);
    // Past either end the search wraps to the other end of the table one decade away. For 95 the
    // digits are 950 and the scale 0.1: above is 100 × 0.1 × 10 = 100, below is 910 × 0.1 = 91.
    // For 100 the lower neighbour is 910 × 1 / 10 = 91.
    return {abaixo == valores.begin() ? valores.back() * escala / 10 : *(abaixo - 1) * escala,
            acima == valores.end() ? valores.front() * escala * 10 : *acima * escala};
}

std::string DicaSerieE(double valor, SerieReferencia serie)
{
    const std::vector<std::string_view> nomes = SeriesQueContem(valor);
    if (!(valor > 0))
        return {};
    const std::span<const Serie> comuns = std::span(Series).first(SeriesComunsAte(serie));
    // One common series is enough. A value found only in a larger one, such as 105 against E24, is
    // worded as not commercial.
    const auto comum = std::ranges::find_if(nomes, [comuns](std::string_view nome) {
        return std::ranges::any_of(comuns, [nome](const Serie &s) { return s.nome == nome; });
    });
    if (comum == nomes.end()) {
        const Vizinhos vizinhos = VizinhosNaSerie(valor, serie);
        return TextoEmOhms(valor) + " não é valor comercial da série " +
               std::string(comuns.back().nome) + "; os mais próximos são " +
               TextoEmOhms(vizinhos.abaixo) + " e " + TextoEmOhms(vizinhos.acima);
    }
    std::string texto =
        nomes.size() == 1 ? "Valor comercial da série " : "Valor comercial das séries ";
    // Names beyond the reference are listed too once the value counts as commercial. Commas
    // separate the names, with " e " before the last.
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (i > 0)
            texto += i + 1 == nomes.size() ? " e " : ", ";
        texto += nomes[i];
    }
    return texto;
}

std::vector<std::string_view> NomesDasSeries()
{
    std::vector<std::string_view> nomes;
    for (const Serie &serie : Series)
        nomes.push_back(serie.nome);
    return nomes;
}

// The name must match exactly, capital letter included.
std::span<const int> DigitosDaSerie(std::string_view serie)
{
    const auto achada = std::ranges::find(Series, serie, &Serie::nome);
    return achada == Series.end() ? std::span<const int>() : achada->valores;
}

std::string_view SerieDaTolerancia(double toleranciaPercentual)
{
    struct Faixa {
        double tolerancia;
        std::string_view serie;
    };
    // Lower limits in descending order, where the first one reached decides: 5 misses 20 and 10
    // but reaches 3, so it gives E24; 0.5 reaches none and falls through to E192.
    static constexpr Faixa Faixas[] = {
        {20, "E6"}, {10, "E12"}, {3, "E24"}, {2, "E48"}, {1, "E96"},
    };
    for (const Faixa &f : Faixas)
        if (toleranciaPercentual >= f.tolerancia)
            return f.serie;
    return "E192";
}

} // namespace bandoro
