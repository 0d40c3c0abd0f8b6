/*
 * Implements decimal arithmetic on a 64-bit significand and a power of ten, together with its
 * texts. Operands are normalised first, which gives each value a single form and keeps
 * significands small. Addition and comparison then bring both to a common exponent, while
 * multiplication only adds the exponents. The integer helpers check for overflow and throw, so a
 * result is exact or there is none. Reading and formatting work on the digits directly, without
 * floating point.
 */
#include "core/ValorExato.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace bandoro {

namespace {

std::int64_t Multiplica(std::int64_t a, std::int64_t b)
{
    std::int64_t produto = 0;
    if (__builtin_mul_overflow(a, b, &produto))
        throw std::overflow_error("valor exato fora de 64 bits");
    return produto;
}

std::int64_t Soma(std::int64_t a, std::int64_t b)
{
    std::int64_t soma = 0;
    if (__builtin_add_overflow(a, b, &soma))
        throw std::overflow_error("valor exato fora de 64 bits");
    return soma;
}

// Scales one digit at a time so that each step is checked for overflow. A count of zero returns
// the significand unchanged.
std::int64_t VezesPotenciaDez(std::int64_t significando, int casas)
{
    for (int i = 0; i < casas; ++i)
        significando = Multiplica(significando, 10);
    return significando;
}

// Both significands at the smaller of the two exponents.
struct Alinhados {
    std::int64_t a;
    std::int64_t b;
    int expoente;
};

// Only scaling up is exact, hence the smaller exponent. For 4750 and 47.5 the normal forms are 475
// × 10^1 and 475 × 10^-1, which align as 47500 and 475 at exponent -1.
Alinhados Alinha(ValorExato a, ValorExato b)
{
    a = Normalizado(a);
    b = Normalizado(b);
    const int expoente = std::min(a.expoente, b.expoente);
    return {VezesPotenciaDez(a.significando, a.expoente - expoente),
            VezesPotenciaDez(b.significando, b.expoente - expoente), expoente};
}

bool SoDigitos(std::string_view texto)
{
    return texto.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

ValorExato Normalizado(ValorExato v)
{
    // Zero leaves early because it is divisible by ten forever and the loop would never end.
    if (v.significando == 0)
        return {};
    while (v.significando % 10 == 0) {
        v.significando /= 10;
        ++v.expoente;
    }
    return v;
}

// Normal forms are unique, so comparing the two fields is enough and nothing can overflow by
// scaling.
bool operator==(ValorExato a, ValorExato b)
{
    a = Normalizado(a);
    b = Normalizado(b);
    return a.significando == b.significando && a.expoente == b.expoente;
}

std::strong_ordering operator<=>(ValorExato a, ValorExato b)
{
    // With different signs, or a zero on either side, the significands alone give the order,
    // whatever the exponents.
    if ((a.significando < 0) != (b.significando < 0) || a.significando == 0 || b.significando == 0)
        return a.significando <=> b.significando;
    // Same sign: a difference of more digits than 64 bits hold decides by magnitude alone.
    const auto ordemDeGrandeza = [](ValorExato v) {
        v = Normalizado(v);
        std::int64_t s = v.significando < 0 ? -v.significando : v.significando;
        int digitos = 0;
        for (; s > 0; s /= 10)
            ++digitos;
        // The number of digits before the decimal mark, negative for small fractions: 4750 gives 1
        // + 3 = 4 and 0.05 gives -2 + 1 = -1.
        return v.expoente + digitos;
    };
    const int ga = ordemDeGrandeza(a);
    const int gb = ordemDeGrandeza(b);
    // Between negatives the larger magnitude is the smaller value, so the comparison is turned
    // round.
    if (ga != gb)
        return a.significando > 0 ? ga <=> gb : gb <=> ga;
    // At equal magnitude the aligned significands have the same number of digits, so the shorter
    // one grows only to the length of the longer.
    const Alinhados alinhados = Alinha(a, b);
    return alinhados.a <=> alinhados.b;
}

ValorExato operator+(ValorExato a, ValorExato b)
{
    const Alinhados alinhados = Alinha(a, b);
    return Normalizado({Soma(alinhados.a, alinhados.b), alinhados.expoente});
}

ValorExato operator-(ValorExato a, ValorExato b)
{
    // Negates the second operand and leaves alignment and overflow checks to the addition.
    return a + ValorExato{Multiplica(b.significando, -1), b.expoente};
}

ValorExato operator*(ValorExato a, ValorExato b)
{
    a = Normalizado(a);
    b = Normalizado(b);
    // Normalising the factors first leaves more room in the product, which may itself gain zeros:
    // 25 × 4 = 100 becomes 1 × 10^2.
    return Normalizado({Multiplica(a.significando, b.significando), a.expoente + b.expoente});
}

int AlgarismosSignificativos(ValorExato v)
{
    v = Normalizado(v);
    int algarismos = 0;
    // Division truncates towards zero, so negative significands are counted too.
    for (std::int64_t s = v.significando; s != 0; s /= 10)
        ++algarismos;
    return algarismos;
}

double ParaDouble(ValorExato v)
{
    // The power and the product may both round, so the result should not be compared for equality.
    // SeriesQueContem allows for such noise.
    return double(v.significando) * std::pow(10.0, v.expoente);
}

std::string FormataExato(ValorExato v)
{
    v = Normalizado(v);
    const bool negativo = v.significando < 0;
    std::string digitos = std::to_string(negativo ? -v.significando : v.significando);
    if (v.expoente > 0)
        digitos.append(std::size_t(v.expoente), '0');
    const std::size_t casas = v.expoente < 0 ? std::size_t(-v.expoente) : 0;
    // Guarantees one digit before the comma. 9999 × 10^-7 needs seven decimals, so four zeros go
    // in front: "00009999" splits into "0" and "0009999".
    if (digitos.size() <= casas)
        digitos.insert(0, casas + 1 - digitos.size(), '0');

    // A view into digitos, which must not change from here on.
    const std::string_view inteira(digitos.data(), digitos.size() - casas);
    std::string texto = negativo ? "-" : "";
    for (std::size_t i = 0; i < inteira.size(); ++i) {
        if (i > 0 && (inteira.size() - i) % 3 == 0)
            texto += '.';
        texto += inteira[i];
    }
    if (casas > 0)
        texto += ',' + digitos.substr(inteira.size());
    return texto;
}

ValorExato LeExato(std::string_view texto)
{
    // Only builds the exception; each caller throws it.
    const auto malformado = [texto] {
        return std::invalid_argument("texto não é um número: \"" + std::string(texto) + '"');
    };
    const std::size_t virgula = texto.find(',');
    std::string_view inteira = texto.substr(0, virgula);
    const std::string_view fracao =
        virgula == std::string_view::npos ? std::string_view() : texto.substr(virgula + 1);
    if (virgula != std::string_view::npos && (fracao.empty() || !SoDigitos(fracao)))
        throw malformado();

    // Grouping points, if any, split the whole part in threes after a first group of one to
    // three digits: "4.700" and "1.000.000", never "4.7" or "47.00".
    std::string semPontos;
    if (inteira.find('.') != std::string_view::npos) {
        std::size_t inicio = 0;
        for (bool primeiro = true;; primeiro = false) {
            const std::size_t ponto = inteira.find('.', inicio);
            // At the last group ponto is npos, and substr cuts the oversized length to what
            // remains.
            const std::string_view grupo = inteira.substr(inicio, ponto - inicio);
            if (grupo.empty() || !SoDigitos(grupo) || grupo.size() > 3 ||
                (!primeiro && grupo.size() != 3))
                throw malformado();
            semPontos += grupo;
            if (ponto == std::string_view::npos)
                break;
            inicio = ponto + 1;
        }
        inteira = semPontos;
    }
    // Unlike LeNumero, this needs a digit before the comma: ",5" is malformed.
    if (inteira.empty() || !SoDigitos(inteira))
        throw malformado();

    // The decimals set the exponent and all digits then run into one integer: "4,75" becomes 475 ×
    // 10^-2.
    ValorExato v{0, -int(fracao.size())};
    try {
        for (char c : inteira)
            v.significando = Soma(Multiplica(v.significando, 10), c - '0');
        for (char c : fracao)
            v.significando = Soma(Multiplica(v.significando, 10), c - '0');
    } catch (const std::overflow_error &) {
        throw std::out_of_range("número com dígitos demais: \"" + std::string(texto) + '"');
    }
    return Normalizado(v);
}

std::string CodigoLetras(ValorExato valor)
{
    struct Unidade {
        int expoente;
        char letra;
    };
    // Largest unit first, as the loop stops at the first one the value reaches. Below 1000 the
    // letter stays R.
    static constexpr Unidade Unidades[] = {{9, 'G'}, {6, 'M'}, {3, 'K'}};
    Unidade unidade{0, 'R'};
    for (const Unidade &u : Unidades) {
        if (valor >= ValorExato::PotenciaDez(u.expoente)) {
            unidade = u;
            break;
        }
    }
    std::string texto = FormataExato(valor * ValorExato::PotenciaDez(-unidade.expoente));
    const std::size_t virgula = texto.find(',');
    if (virgula == std::string::npos)
        return texto + unidade.letra;
    // The letter takes the comma's place: 4750 becomes "4,75" in thousands and then "4K75".
    // Without a comma it goes at the end, as in "47K".
    texto[virgula] = unidade.letra;
    return texto;
}

} // namespace bandoro
