#include "TextoResultado.h"

#include "TextosValor.h"

#include <cmath>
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

double LeValorArmazenado(std::string_view texto)
{
    const std::string semPontos = RemovePontos(texto);
    const std::size_t ohm = semPontos.find(SinalOhm);
    if (ohm == std::string::npos)
        throw std::invalid_argument("not a stored value text");
    return LeNumero(std::string_view(semPontos).substr(0, ohm));
}

std::string CodigoLetras(double valor)
{
    // Values have at most two decimals: count in hundredths of an ohm, exactly.
    const long long centesimos = std::llround(valor * 100);
    struct Unidade {
        char letra;
        long long centesimos;
        int casas;
    };
    const Unidade unidade = centesimos >= 100'000'000 ? Unidade{'M', 100'000'000, 8}
                            : centesimos >= 100'000   ? Unidade{'K', 100'000, 5}
                                                      : Unidade{'R', 100, 2};
    std::string fracao = std::to_string(centesimos % unidade.centesimos);
    fracao.insert(0, std::size_t(unidade.casas) - fracao.size(), '0');
    fracao.erase(fracao.find_last_not_of('0') + 1);
    return std::to_string(centesimos / unidade.centesimos) + unidade.letra + fracao;
}

std::string TextoResultado(double valor, int tolerancia, const std::array<TIndiceCor, 4> &cores)
{
    std::string texto = TextoEmOhms(valor) + " ±" + std::to_string(tolerancia) + "% (" +
                        TrocaSinalOhm(TextoFaixaTolerada(valor, tolerancia), " \u03A9") + ") —";
    for (std::size_t banda = 0; banda < cores.size(); ++banda)
        texto += (banda ? ", " : " ") + std::string(NomesCores.at(cores[banda]));
    return texto + " — " + CodigoLetras(valor);
}

std::string TextoResultado(std::string_view valorArmazenado, std::string_view tolerancia,
                           const std::array<TIndiceCor, 4> &cores)
{
    return TextoResultado(LeValorArmazenado(valorArmazenado),
                          LeInteiro(tolerancia.substr(0, tolerancia.size() - 1)), cores);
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
