/*
 * Turns a band reading into the texts that are stored, copied or read aloud. Values and ranges
 * stay in exact decimals up to the final formatting, so no binary rounding shows in them. Stored
 * texts carry a one-character ohm sign, which the screen reader text later replaces with a word.
 * The reversed reading goes through doubles only to look up its series.
 */
#include "core/TextoResultado.h"

#include "core/SeriesE.h"
#include "core/TextosValor.h"

#include <algorithm>

#include <stdexcept>

namespace bandoro {

namespace {

// A stored text with `ohm` in place of each "W".
std::string TrocaSinalOhm(std::string_view texto, std::string_view ohm)
{
    std::string resultado;
    for (char c : texto) {
        if (c == SinalOhm)
            resultado += ohm;
        else
            resultado += c;
    }
    return resultado;
}

} // namespace

// The factor 10^-2 turns the percentage into a fraction without dividing: 4750 × 1 × 10^-2 gives a
// margin of 47.5, hence 4702.5 and 4797.5. Exact arithmetic throws std::overflow_error if a
// significand outgrows 64 bits.
FaixaTolerada FaixaToleradaDe(ValorExato valor, ValorExato toleranciaPercentual)
{
    const ValorExato margem = valor * toleranciaPercentual * ValorExato::PotenciaDez(-2);
    return {valor - margem, valor + margem};
}

std::string ValorArmazenado(const Leitura &leitura)
{
    return FormataExato(leitura.valor) + SinalOhm;
}

std::string ValorArmazenadoComTolerancia(const Leitura &leitura)
{
    if (!leitura.tolerancia)
        return ValorArmazenado(leitura);
    return ValorArmazenado(leitura) + ' ' + FormataExato(*leitura.tolerancia) + '%';
}

std::string FaixaArmazenada(const Leitura &leitura)
{
    // A missing tolerance counts as zero, which makes both ends equal to the value.
    const FaixaTolerada faixa =
        FaixaToleradaDe(leitura.valor, leitura.tolerancia.value_or(ValorExato{}));
    return FormataExato(faixa.baixo) + SinalOhm + " ~ " + FormataExato(faixa.alto) + SinalOhm;
}

std::string TextoResultado(const Leitura &leitura)
{
    std::string texto = FormataExato(leitura.valor) + " \u03A9";
    if (leitura.tolerancia) {
        const FaixaTolerada faixa = FaixaToleradaDe(leitura.valor, *leitura.tolerancia);
        texto += " ±" + FormataExato(*leitura.tolerancia) + "% (" + FormataExato(faixa.baixo) +
                 " \u03A9 ~ " + FormataExato(faixa.alto) + " \u03A9)";
    }
    texto += " —";
    // The first colour follows the dash after a space, the others after a comma.
    for (std::size_t banda = 0; banda < leitura.cores.size(); ++banda)
        texto += (banda ? ", " : " ") + std::string(NomeDoIndice(leitura.cores[banda]));
    texto += " — " + CodigoLetras(leitura.valor);
    if (leitura.coeficiente)
        texto += " — " + FormataExato(*leitura.coeficiente) + " ppm/K";
    return texto;
}

std::string TextoAoContrario(const Leitura &leitura)
{
    const std::optional<Leitura> contrario = LeituraAoContrario(leitura);
    // A reversed reading without a tolerance has no series to be checked against, so it gives no
    // text.
    if (!contrario || !contrario->tolerancia)
        return {};
    const std::string_view serie = SerieDaTolerancia(ParaDouble(*contrario->tolerancia));
    const std::vector<std::string_view> series = SeriesQueContem(ParaDouble(contrario->valor));
    // Only the series of that tolerance counts: 47 kΩ at 1 % is not an E96 value, although E24 has
    // it.
    const bool comercial = std::ranges::find(series, serie) != series.end();
    return "Lido ao contrário: " + TextoComPrefixo(contrario->valor) + " ±" +
           FormataExato(*contrario->tolerancia) + " % — " + (comercial ? "" : "não é ") + "valor " +
           std::string(serie);
}

std::string TextoParaLeitor(std::string_view valorArmazenado)
{
    // "~" would be read out as "til": a range reads as "de ... a ...".
    constexpr std::string_view SinalFaixa = " ~ ";
    const std::size_t faixa = valorArmazenado.find(SinalFaixa);
    if (faixa == std::string_view::npos)
        return TrocaSinalOhm(valorArmazenado, " ohms");
    return "de " + TrocaSinalOhm(valorArmazenado.substr(0, faixa), " ohms") + " a " +
           TrocaSinalOhm(valorArmazenado.substr(faixa + SinalFaixa.size()), " ohms");
}

} // namespace bandoro
