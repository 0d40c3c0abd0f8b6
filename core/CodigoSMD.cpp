/*
 * Turns a printed code into an exact value and tolerance, and a value back into the markings that
 * can show it. LeCodigoSMD tries plain digits, R notation and EIA-96 in turn; the first form that
 * fits returns, and the last line throws. CoresDoCodigoSMD passes that reading to CoresDoValor,
 * while MarcacoesDoValor works from the value alone. Both directions share LetrasEIA and the E96
 * series, so a change to either affects reading and writing.
 */
#include "core/CodigoSMD.h"

#include "core/SeriesE.h"

#include <algorithm>
#include <array>

namespace bandoro {

namespace {

// EIA-96 multiplier letters and the power of ten each stands for; H and S are the older
// letters for B and X, read but never written.
struct LetraEIA {
    char letra;
    int expoente;
};
// The order matters: MarcacoesDoValor searches by exponent and takes the first match, so B and X
// must stand before H and S.
constexpr LetraEIA LetrasEIA[] = {{'Z', -3}, {'Y', -2}, {'X', -1}, {'A', 0}, {'B', 1}, {'C', 2},
                                  {'D', 3},  {'E', 4},  {'F', 5},  {'H', 1}, {'S', -1}};

constexpr ValorExato CincoPorCento{5, 0};
constexpr ValorExato UmPorCento{1, 0};

bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view SemEspacos(std::string_view codigo)
{
    const std::size_t inicio = codigo.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    return codigo.substr(inicio, codigo.find_last_not_of(" \t") - inicio + 1);
}

// Changes ASCII letters only. LeCodigoSMD parses this copy but quotes the original in its errors,
// so the user sees what was typed.
std::string Maiusculo(std::string_view codigo)
{
    std::string maiusculo(SemEspacos(codigo));
    for (char &c : maiusculo)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return maiusculo;
}

std::int64_t Numero(std::string_view digitos)
{
    std::int64_t n = 0;
    for (char c : digitos)
        n = n * 10 + (c - '0');
    return n;
}

ErroCodigo NaoEhCodigo(std::string_view codigo)
{
    return ErroCodigo('"' + std::string(codigo) +
                      "\" não é um código SMD: use três ou quatro algarismos (472, 4702), R no "
                      "lugar da vírgula (4R7) ou o EIA-96 (01C)");
}

} // namespace

LeituraSMD LeCodigoSMD(std::string_view original)
{
    const std::string codigo = Maiusculo(original);
    if (codigo.empty())
        throw ErroCodigo("o código SMD está vazio");
    const bool soDigitos = std::ranges::all_of(codigo, Digito);

    // Zero-ohm links on small parts are marked "0" (or "00") as often as "000".
    if (soDigitos && codigo.size() < 3 && Numero(codigo) == 0)
        return {ValorExato{}, CincoPorCento};
    if (soDigitos && (codigo.size() == 3 || codigo.size() == 4)) {
        const std::string_view c(codigo);
        // The last digit is the power of ten: 472 is 47 × 10^2 = 4,7 kΩ, 4702 is 470 × 10^2 = 47
        // kΩ.
        return {ValorExato{Numero(c.substr(0, c.size() - 1)), c.back() - '0'},
                codigo.size() == 3 ? CincoPorCento : UmPorCento};
    }

    const std::size_t r = codigo.find('R');
    if (r != std::string::npos && codigo.size() >= 2 && codigo.size() <= 4 &&
        codigo.find('R', r + 1) == std::string::npos) {
        const std::string_view antes = std::string_view(codigo).substr(0, r);
        const std::string_view depois = std::string_view(codigo).substr(r + 1);
        if (std::ranges::all_of(antes, Digito) && std::ranges::all_of(depois, Digito))
            return {
                // Joining the digits and counting those after the R keeps the value exact: 4R7 is
                // 47 × 10^-1, R47 is 47 × 10^-2. Either side may be empty, but not both.
                ValorExato{Numero(std::string(antes) + std::string(depois)), -int(depois.size())},
                codigo.size() <= 3 ? CincoPorCento : UmPorCento};
    }

    if (codigo.size() == 3 && Digito(codigo[0]) && Digito(codigo[1])) {
        const auto letra = std::ranges::find(LetrasEIA, codigo[2], &LetraEIA::letra);
        if (letra != std::end(LetrasEIA)) {
            // Printed indices start at 1, the span at 0: 01C takes the first entry, 100, times
            // 10^2, so 10 kΩ. 00 and 97 to 99 get a message of their own.
            const int indice = int(Numero(std::string_view(codigo).substr(0, 2)));
            const std::span<const int> e96 = DigitosDaSerie("E96");
            if (indice < 1 || indice > int(e96.size()))
                throw ErroCodigo('"' + std::string(SemEspacos(original)) +
                                 "\": o código EIA-96 vai de 01 a 96");
            return {ValorExato{e96[std::size_t(indice - 1)], letra->expoente}, UmPorCento};
        }
    }
    throw NaoEhCodigo(SemEspacos(original));
}

Leitura CoresDoCodigoSMD(std::string_view codigo)
{
    const LeituraSMD smd = LeCodigoSMD(codigo);
    if (smd.tolerancia == CincoPorCento) {
        try {
            return CoresDoValor(smd.valor, 4, smd.tolerancia);
        } catch (const ErroCodigo &) {
            // Beyond the four-band multipliers: five bands show it.
        }
    }
    // The tolerance read from the code goes along, so 479 (47 × 10^9) keeps its ±5 % on five bands
    // instead of taking their 1 % default.
    return CoresDoValor(smd.valor, 5, smd.tolerancia);
}

MarcacoesSMD MarcacoesDoValor(ValorExato valor)
{
    valor = Normalizado(valor);
    MarcacoesSMD marcacoes;
    // `algarismos` significant digits and a power-of-ten digit ("472", "4701"), or, below
    // ten or a hundred, the digits with R for the decimal comma ("4R7", "47R0", "R47").
    const auto marca = [valor](int algarismos) -> std::optional<std::string> {
        if (valor.significando == 0)
            return std::string(std::size_t(algarismos) + 1, '0');
        const int faltam = algarismos - AlgarismosSignificativos(valor);
        if (faltam < 0)
            return std::nullopt;
        // Each zero added lowers the exponent by one, so the value stays the same: 47 × 10^2 in
        // three digits is 470 × 10^1, «4701».
        std::int64_t escalado = valor.significando;
        for (int i = 0; i < faltam; ++i)
            escalado *= 10;
        const std::string digitos = std::to_string(escalado);
        const int expoente = valor.expoente - faltam;
        if (expoente >= 0 && expoente <= 9)
            return digitos + char('0' + expoente);
        // Digits left of the comma: 47 × 10^-1 gives 2 - 1 = 1, «4R7»; 0 puts the R first, «R47».
        // A negative count would need zeros after the R, so there is no marking.
        const int virgula = algarismos + expoente;
        if (expoente > 9 || virgula < 0)
            return std::nullopt;
        return digitos.substr(0, std::size_t(virgula)) + 'R' + digitos.substr(std::size_t(virgula));
    };
    marcacoes.tresDigitos = marca(2);
    marcacoes.quatroDigitos = marca(3);

    if (valor.significando != 0 && AlgarismosSignificativos(valor) <= 3) {
        std::int64_t digitos = valor.significando;
        int expoente = valor.expoente;
        for (int i = AlgarismosSignificativos(valor); i < 3; ++i) {
            digitos *= 10;
            --expoente;
        }
        const std::span<const int> e96 = DigitosDaSerie("E96");
        // The match must be exact: 47 becomes 470, which E96 lacks, so there is no code; 1 × 10^4
        // becomes 100 × 10^2, «01C».
        const auto indice = std::ranges::find(e96, digitos);
        const auto letra = std::ranges::find(LetrasEIA, expoente, &LetraEIA::expoente);
        if (indice != e96.end() && letra != std::end(LetrasEIA)) {
            const int n = int(indice - e96.begin()) + 1;
            marcacoes.eia96 = std::string{char('0' + n / 10), char('0' + n % 10), letra->letra};
        }
    }
    return marcacoes;
}

} // namespace bandoro
