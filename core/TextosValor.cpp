/*
 * Converts between doubles or integers and Brazilian number texts, independently of the locale.
 * Formatting either rounds to a fixed number of decimals through a scaled integer or keeps up to
 * 15 significant digits through scientific notation. Reading checks the whole text before
 * converting it, so malformed input and input that is too large throw different exceptions. The
 * resistance texts at the end are built on the fixed-decimal form.
 */
#include "core/TextosValor.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace bandoro {

namespace {

// Powers from 10^0 to 10^18, the largest that fits in a signed 64-bit integer, so an index must
// stay below 19.
constexpr std::array<std::int64_t, 19> PotenciasDez = [] {
    std::array<std::int64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Large enough for every resistance and still exact in a double scaled by 10^4.
constexpr double MaiorValorFormatavel = 9e14;

// Expects no negative number, since a minus sign would be counted as a digit. A point goes in
// wherever the digits left are a multiple of three: 47000 gets one before its last three.
std::string AgrupaMilhares(std::int64_t inteiro)
{
    std::string digitos = std::to_string(inteiro);
    std::string texto;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += '.';
        texto += digitos[i];
    }
    return texto;
}

// True for an empty text as well, so callers test for that themselves.
bool SoDigitos(std::string_view texto)
{
    for (char c : texto)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string FormataNumero(double valor, Padrao padrao)
{
    if (!std::isfinite(valor))
        throw std::invalid_argument("número não finito");
    if (std::fabs(valor) > MaiorValorFormatavel)
        throw std::out_of_range("número grande demais para formatar");

    // The enumerator's own value is the number of decimals and also the index of the scale.
    const int casas = static_cast<int>(padrao);
    const std::int64_t escala = PotenciasDez[casas];
    // Rounding the scaled value absorbs binary noise such as 0.47 - 0.0235 = 0.44649999...
    const std::int64_t escalado = std::llround(std::fabs(valor) * static_cast<double>(escala));

    // The sign depends on the rounded value, so -0.00001 at four decimals gives "0" and not "-0".
    std::string texto = escalado != 0 && valor < 0 ? "-" : "";
    texto += AgrupaMilhares(escalado / escala);

    std::string fracao = std::to_string(escalado % escala);
    // Restores the leading zeros lost in the integer: 2.05 at four decimals leaves 500, padded to
    // "0500" and then trimmed to "05".
    fracao.insert(0, static_cast<std::size_t>(casas) - fracao.size(), '0');
    while (!fracao.empty() && fracao.back() == '0')
        fracao.pop_back();
    if (!fracao.empty())
        texto += ',' + fracao;
    return texto;
}

std::string TextoGeral(double valor)
{
    if (!std::isfinite(valor))
        throw std::invalid_argument("número não finito");
    // Also takes negative zero, which would otherwise come out with a minus sign.
    if (valor == 0)
        return "0";

    // Scientific form with 15 significant digits: [-]d.ddddddddddddddde[+-]xx
    std::array<char, 40> buffer{};
    const auto [fim, erro] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor,
                                           std::chars_format::scientific, 14);
    if (erro != std::errc())
        throw std::invalid_argument("número não formatável");
    const std::string_view cientifico(buffer.data(), static_cast<std::size_t>(fim - buffer.data()));

    const bool negativo = cientifico.front() == '-';
    const auto posicaoE = cientifico.find('e');
    std::string digitos;
    for (char c : cientifico.substr(negativo ? 1 : 0, posicaoE - (negativo ? 1 : 0)))
        if (c != '.')
            digitos += c;
    // Dropping trailing zeros hides binary noise past the fifteenth digit: 0.1 + 0.2 leaves just
    // "3". One digit is kept at least.
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();
    int expoente = 0;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(cientifico.data() + posicaoE + 1 + (cientifico[posicaoE + 1] == '+'),
                    cientifico.data() + cientifico.size(), expoente);

    // Digits before the decimal separator: expoente + 1 (may be zero or negative).
    const int inteiros = expoente + 1;
    std::string texto = negativo ? "-" : "";
    // Three places for the separator: 0.047 has -1 whole digits and gives "0," + "0" + "47"; 47000
    // has 5 for the two digits "47", so three zeros follow; 4.7 has 1 and is split after the "4".
    if (inteiros <= 0) {
        texto += "0," + std::string(static_cast<std::size_t>(-inteiros), '0') + digitos;
    } else if (static_cast<std::size_t>(inteiros) >= digitos.size()) {
        texto += digitos + std::string(static_cast<std::size_t>(inteiros) - digitos.size(), '0');
    } else {
        texto += digitos.substr(0, static_cast<std::size_t>(inteiros)) + ',' +
                 digitos.substr(static_cast<std::size_t>(inteiros));
    }
    return texto;
}

std::int32_t LeInteiro(std::string_view texto)
{
    // from_chars would take a minus sign and stop quietly at the first other character, so the
    // digits are checked first.
    if (texto.empty() || !SoDigitos(texto))
        throw std::invalid_argument("texto não é um número inteiro: \"" + std::string(texto) + '"');
    std::int32_t valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro == std::errc::result_out_of_range)
        throw std::out_of_range("inteiro fora da faixa: \"" + std::string(texto) + '"');
    return valor;
}

double LeNumero(std::string_view texto)
{
    const auto virgula = texto.find(',');
    const std::string_view inteira = texto.substr(0, virgula);
    const std::string_view fracao =
        virgula == std::string_view::npos ? std::string_view() : texto.substr(virgula + 1);
    // The whole part may be missing but not the decimals after a comma: ",5" is 0.5, while "5,"
    // and "," are malformed. A second comma fails the digit check on the fraction.
    if (inteira.size() + fracao.size() == 0 || !SoDigitos(inteira) || !SoDigitos(fracao) ||
        (virgula != std::string_view::npos && fracao.empty()))
        throw std::invalid_argument("texto não é um número: \"" + std::string(texto) + '"');

    // Fifteen digits stay below 2^53, where doubles hold each integer exactly. Leading zeros count
    // towards the limit.
    constexpr std::size_t MaximoDigitos = 15;
    if (inteira.size() + fracao.size() > MaximoDigitos)
        throw std::out_of_range("número com dígitos demais: \"" + std::string(texto) + '"');

    // Both the digits as an integer and the power of ten are exact doubles, so one division
    // gives the correctly rounded value of the decimal text.
    std::int64_t mantissa = 0;
    for (char c : inteira)
        mantissa = mantissa * 10 + (c - '0');
    for (char c : fracao)
        mantissa = mantissa * 10 + (c - '0');
    return static_cast<double>(mantissa) / static_cast<double>(PotenciasDez[fracao.size()]);
}

std::string TextoEmOhms(double valor)
{
    return FormataNumero(valor, Padrao::P4) + " \u03A9";
}

std::string TextoFaixaTolerada(double v, int t)
{
    // Plain double arithmetic: 5 × 47000 / 100 gives 2350, hence 44.650 and 49.350. FormataNumero
    // rounds both ends to four decimals.
    const double delta = t * v / 100;
    const double baixo = v - delta;
    const double alto = v + delta;
    return FormataNumero(baixo, Padrao::P4) + SinalOhm + " ~ " + FormataNumero(alto, Padrao::P4) +
           SinalOhm;
}

// LeNumero refuses points, so a grouped text such as "47.000" has to lose them before it is read
// there.
std::string RemovePontos(std::string_view texto)
{
    std::string semPontos;
    for (char c : texto)
        if (c != '.')
            semPontos += c;
    return semPontos;
}

} // namespace bandoro
