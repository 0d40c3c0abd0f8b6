/*
 * Translates between band colours, list positions and exact values for 1, 3, 4, 5 or 6 bands, and
 * reads and writes resistances as text. Papeis gives the role of each band and Posicoes the list
 * of meanings for that role; the rest builds on these two. LeCores finds each colour's position
 * and CoresDoValor works the positions out from a value, and both end in LePosicoes, which makes
 * the reading. A position therefore means something only together with its band count and role.
 */
#include "core/CodigoFaixas.h"

#include <algorithm>
#include <array>

namespace bandoro {

namespace {

constexpr ValorExato Dez(int expoente)
{
    return ValorExato::PotenciaDez(expoente);
}

// IEC 60062:2016, table 1.
constexpr Significado MultiplicadoresIEC[] = {
    {Preto, Dez(0), "×1"},     {Marrom, Dez(1), "×10"},    {Vermelho, Dez(2), "×100"},
    {Laranja, Dez(3), "×1k"},  {Amarelo, Dez(4), "×10k"},  {Verde, Dez(5), "×100k"},
    {Azul, Dez(6), "×1M"},     {Violeta, Dez(7), "×10M"},  {Cinza, Dez(8), "×100M"},
    {Branco, Dez(9), "×1G"},   {Dourado, Dez(-1), "×0,1"}, {Prata, Dez(-2), "×0,01"},
    {Rosa, Dez(-3), "×0,001"},
};
// Each value is a significand and a power of ten, so {25, -2} is 0,25. Orange and yellow are 0,05%
// and 0,02% here but 3% and 4% in ToleranciasProjetadas, so neither a colour nor a position can be
// carried from one list to the other.
constexpr Significado ToleranciasIEC[] = {
    {Marrom, {1}, "1%"},         {Vermelho, {2}, "2%"},     {Laranja, {5, -2}, "0,05%"},
    {Amarelo, {2, -2}, "0,02%"}, {Verde, {5, -1}, "0,5%"},  {Azul, {25, -2}, "0,25%"},
    {Violeta, {1, -1}, "0,1%"},  {Cinza, {1, -2}, "0,01%"}, {Dourado, {5}, "5%"},
    {Prata, {10}, "10%"},
};
// The order follows the colours, not the values: orange, 15, comes before yellow, 25.
constexpr Significado Coeficientes[] = {
    {Preto, {250}, "250"}, {Marrom, {100}, "100"}, {Vermelho, {50}, "50"},
    {Laranja, {15}, "15"}, {Amarelo, {25}, "25"},  {Verde, {20}, "20"},
    {Azul, {10}, "10"},    {Violeta, {5}, "5"},    {Cinza, {1}, "1"},
};
constexpr Significado FaixaPreta[] = {{Preto, {0}, "0"}};

using enum Papel;
// In these lists the digits come first and the multiplier right after them. LePosicoes needs that
// order, as it multiplies the digits gathered so far, and CoresDoValor uses the number of digits
// as the multiplier's index.
constexpr Papel Papeis1[] = {Papel::ZeroOhm};
constexpr Papel Papeis3[] = {Digito, Digito, Multiplicador};
constexpr Papel Papeis4[] = {Digito, Digito, Multiplicador, Tolerancia};
constexpr Papel Papeis5[] = {Digito, Digito, Digito, Multiplicador, Tolerancia};
constexpr Papel Papeis6[] = {Digito, Digito, Digito, Multiplicador, Tolerancia, Coeficiente};

std::string NomeCor(TIndiceCor cor)
{
    return std::string(NomeDoIndice(cor));
}

void ExigeNumeroFaixas(int faixas)
{
    if (!NumeroFaixasValido(faixas))
        throw ErroCodigo(std::to_string(faixas) +
                         " faixas não existem no código: são 1, 3, 4, 5 ou 6");
}

// The pointer returned is into the list itself, so callers subtract lista.data() from it to get
// the position; null means no match.
const Significado *Procura(std::span<const Significado> posicoes, auto igual)
{
    const auto achado = std::ranges::find_if(posicoes, igual);
    return achado == posicoes.end() ? nullptr : &*achado;
}

std::string TextoFaixaDe(int faixas)
{
    return std::to_string(faixas) + " faixas";
}

// Lower case without accents, for the few letters Portuguese colour names could carry.
std::string SemCaixaNemAcento(std::string_view nome)
{
    // An accented letter takes more than one byte in UTF-8, so these are texts matched at the
    // start of what remains and skipped by their own length. Going byte by byte would split them.
    static constexpr std::pair<std::string_view, char> Acentuadas[] = {
        {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'},
        {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ç", 'c'}, {"Á", 'a'},
        {"À", 'a'}, {"Â", 'a'}, {"Ã", 'a'}, {"É", 'e'}, {"Ê", 'e'}, {"Í", 'i'}, {"Ó", 'o'},
        {"Ô", 'o'}, {"Õ", 'o'}, {"Ú", 'u'}, {"Ü", 'u'}, {"Ç", 'c'},
    };
    std::string simples;
    for (std::size_t i = 0; i < nome.size();) {
        const auto acentuada =
            std::ranges::find_if(Acentuadas, [resto = nome.substr(i)](const auto &a) {
                return resto.starts_with(a.first);
            });
        if (acentuada != std::end(Acentuadas)) {
            simples += acentuada->second;
            i += acentuada->first.size();
            continue;
        }
        const char c = nome[i++];
        simples += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return simples;
}

// The point of a number typed with one point and no comma ("4.700", "1.5", "0.47"), which may
// be the decimal mark, as keyboards that write decimals with a point type it. Several points
// can only group thousands ("1.000.000"), and beside a comma the point groups ("4.700,5").
std::optional<std::size_t> PontoSozinho(std::string_view numero)
{
    const std::size_t ponto = numero.find('.');
    if (ponto == std::string_view::npos || numero.find('.', ponto + 1) != std::string_view::npos ||
        numero.find(',') != std::string_view::npos)
        return std::nullopt;
    return ponto;
}

// Whether that point can also group thousands: after one to three digits that do not start
// with zero, and before three more.
bool PodeAgrupar(std::string_view numero, std::size_t ponto)
{
    // In "4.700" the point is at 1 and the size is 5, which is 1 + 4. "0.470" fails for its
    // leading zero and "4700.500" for its four digits before the point.
    return ponto >= 1 && ponto <= 3 && numero[0] != '0' && numero.size() == ponto + 4 &&
           numero.find_first_not_of("0123456789.") == std::string_view::npos;
}

// The number with its point read as the decimal comma where the point cannot group thousands:
// "1.5" -> "1,5", "0.47" -> "0,47", "4.700" as it is.
std::string ComVirgulaNoPonto(std::string_view numero)
{
    std::string lido(numero);
    const std::optional<std::size_t> ponto = PontoSozinho(numero);
    if (ponto && !PodeAgrupar(numero, *ponto))
        lido[*ponto] = ',';
    return lido;
}

// Before a multiplier letter, "4.700k" says 4,7 kΩ with a decimal point as plainly as 4,7 MΩ
// with a grouping one, and only the person who typed it knows which: the refusal of `texto`,
// `numero` and its letter, shows both readings and how to write each, «"4.700k": escreva 4,7k
// para 4.700 Ω ou 4M7 para 4.700.000 Ω».
ErroCodigo Ambiguo(std::string_view texto, std::string_view numero, std::size_t ponto,
                   ValorExato multiplicador)
{
    // The same digits are read twice: "4,700" gives 4,7, while "4.700" with its point grouping
    // gives 4.700, which k turns into 4.700.000.
    std::string comVirgula(numero);
    comVirgula[ponto] = ',';
    const ValorExato decimal = LeExato(comVirgula);
    const ValorExato agrupado = LeExato(numero) * multiplicador;
    // From 1.000G up the letter code groups its thousands: without the points it is plain.
    std::string letras = CodigoLetras(agrupado);
    std::erase(letras, '.');
    // `numero` is the start of `texto` up to the letter, so its size is the letter's index; the
    // message repeats the letter in the case it was typed.
    const char letraDigitada = texto[numero.size()];
    return ErroCodigo('"' + std::string(texto) + "\": escreva " + FormataExato(decimal) +
                      letraDigitada + " para " + FormataExato(decimal * multiplicador) + " Ω ou " +
                      letras + " para " + FormataExato(agrupado) + " Ω");
}

} // namespace

// The names are worded to complete "... não é", as LeCores and CoresDoValor use them in their
// messages.
std::string_view NomeDoPapel(Papel papel)
{
    switch (papel) {
    case Digito:
        return "algarismo";
    case Multiplicador:
        return "multiplicador";
    case Tolerancia:
        return "tolerância";
    case Coeficiente:
        return "coeficiente de temperatura";
    case Papel::ZeroOhm:
        break;
    }
    return "resistor de 0 Ω (uma faixa só é Preto)";
}

std::optional<TIndiceCor> CorDoNome(std::string_view nome)
{
    // Both names go through the same simplification, so case and accents make no difference, but
    // spaces do: the whole name has to match.
    const std::string procurado = SemCaixaNemAcento(nome);
    for (int indice = 0; indice < NumeroCores; ++indice)
        if (SemCaixaNemAcento(NomeDoIndice(indice)) == procurado)
            return TIndiceCor(indice);
    return std::nullopt;
}

ValorExato LeResistencia(std::string_view texto)
{
    const auto invalido = [texto] {
        return ErroCodigo('"' + std::string(texto) + "\" não é um valor de resistência");
    };
    // Only the first letter counts as the multiplier. A second one, as in "4k7k", lands in the
    // part after it and is refused there as not a digit.
    const std::size_t letra = texto.find_first_of("RrKkMmGg");
    if (letra == std::string_view::npos) {
        try {
            // With no letter, a point that can group does group: "4.700" is 4.700 Ω and is not
            // refused as ambiguous.
            return LeExato(ComVirgulaNoPonto(texto));
        } catch (const std::exception &) {
            throw invalido();
        }
    }
    if (texto[letra] == 'm')
        throw ErroCodigo('"' + std::string(texto) +
                         "\": \"m\" minúsculo pode ser mili ou mega; escreva M para mega");
    int expoente = 0;
    switch (texto[letra]) {
    case 'K':
    case 'k':
        expoente = 3;
        break;
    case 'M':
        expoente = 6;
        break;
    case 'G':
    case 'g':
        expoente = 9;
        break;
    // R and r leave the exponent at 0, so "4R7" is 4,7 Ω.
    default:
        break;
    }
    const std::string_view antes = texto.substr(0, letra);
    const std::string_view depois = texto.substr(letra + 1);
    const ValorExato multiplicador = ValorExato::PotenciaDez(expoente);
    // The letter ends the number ("4,7k") or stands for its decimal comma ("4k7").
    std::string numero;
    if (depois.empty()) {
        // R is checked like the other letters: "4.700R" is refused too, as 4,7 Ω or 4.700 Ω.
        const std::optional<std::size_t> ponto = PontoSozinho(antes);
        if (ponto && PodeAgrupar(antes, *ponto))
            throw Ambiguo(texto, antes, *ponto, multiplicador);
        numero = ComVirgulaNoPonto(antes);
    } else {
        // The letter is already the decimal mark here, so another mark before it, as in "4,7k5",
        // would give the number two.
        if (antes.find_first_of(",.") != std::string_view::npos ||
            depois.find_first_not_of("0123456789") != std::string_view::npos)
            throw invalido();
        // "4k7" becomes "4,7", and times 10^3 it is 4.700 Ω.
        numero = std::string(antes) + ',' + std::string(depois);
    }
    // Reading and multiplying are both inside the try, so a failure in either reaches the caller
    // as an ErroCodigo quoting the whole text.
    try {
        return LeExato(numero) * multiplicador;
    } catch (const std::exception &) {
        throw invalido();
    }
}

std::string TextoComPrefixo(ValorExato valor)
{
    struct Prefixo {
        int expoente;
        std::string_view nome;
    };
    // The order has to be from largest to smallest, since the first prefix the value reaches is
    // taken: 4.700 passes over G and M and gives "4,7 kΩ". Values under 1.000, zero included, get
    // no prefix.
    static constexpr Prefixo Prefixos[] = {{9, "G"}, {6, "M"}, {3, "k"}};
    for (const Prefixo &p : Prefixos)
        if (valor >= ValorExato::PotenciaDez(p.expoente))
            return FormataExato(valor * ValorExato::PotenciaDez(-p.expoente)) + ' ' +
                   std::string(p.nome) + "Ω";
    return FormataExato(valor) + " Ω";
}

bool NumeroFaixasValido(int faixas)
{
    // Two is the gap in the range: no code has two bands.
    return faixas == 1 || (faixas >= 3 && faixas <= MaximoFaixas);
}

std::span<const Papel> Papeis(int faixas)
{
    // Throws for a count the code does not have, so the default below is left for six bands. The
    // spans returned view constant arrays and stay valid.
    ExigeNumeroFaixas(faixas);
    switch (faixas) {
    case 1:
        return Papeis1;
    case 3:
        return Papeis3;
    case 4:
        return Papeis4;
    case 5:
        return Papeis5;
    default:
        return Papeis6;
    }
}

std::span<const Significado> Posicoes(int faixas, Papel papel)
{
    const std::span<const Papel> papeis = Papeis(faixas);
    // A role this count does not have gives an empty list and no error; CalculadoraFaixas relies
    // on it when it looks for a coefficient.
    if (std::ranges::find(papeis, papel) == papeis.end())
        return {};
    // Four bands use the designed lists, where orange is a 3% tolerance; the other counts use the
    // IEC ones, where it is 0,05%.
    const bool projetado = faixas == 4;
    switch (papel) {
    case Digito:
        return DigitosDoCodigo;
    case Multiplicador:
        // The two arrays differ in type, so one is made a span to give the conditional a common
        // type.
        return projetado ? std::span<const Significado>(MultiplicadoresProjetados)
                         : MultiplicadoresIEC;
    case Tolerancia:
        return projetado ? std::span<const Significado>(ToleranciasProjetadas) : ToleranciasIEC;
    case Coeficiente:
        return Coeficientes;
    case Papel::ZeroOhm:
        break;
    }
    return FaixaPreta;
}

Leitura LeCores(std::span<const TIndiceCor> cores)
{
    const int faixas = int(cores.size());
    // Checked before Papeis, which would throw as well, so that the message speaks of the colours
    // given.
    if (!NumeroFaixasValido(faixas))
        throw ErroCodigo(std::to_string(faixas) +
                         (faixas == 1 ? " cor não forma" : " cores não formam") +
                         " um resistor: são 1, 3, 4, 5 ou 6 faixas");
    std::vector<int> posicoes;
    const std::span<const Papel> papeis = Papeis(faixas);
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const std::span<const Significado> lista = Posicoes(faixas, papeis[i]);
        // Yellow, violet, red and gold are found at positions 4, 7, 2 and 4 of the four-band
        // lists, which LePosicoes reads as 4.700 Ω, 5%.
        const Significado *s =
            Procura(lista, [cor = cores[i]](const Significado &s) { return s.cor == cor; });
        if (!s)
            throw ErroCodigo(NomeCor(cores[i]) + " não é " + std::string(NomeDoPapel(papeis[i])));
        posicoes.push_back(int(s - lista.data()));
    }
    return LePosicoes(faixas, posicoes);
}

Leitura LePosicoes(int faixas, std::span<const int> posicoes)
{
    const std::span<const Papel> papeis = Papeis(faixas);
    // One position for each role is required, since the loop below indexes both by the same i.
    if (posicoes.size() != papeis.size())
        throw std::out_of_range("posições para outro número de faixas");
    Leitura leitura;
    std::int64_t digitos = 0;
    for (std::size_t i = 0; i < papeis.size(); ++i) {
        const std::span<const Significado> lista = Posicoes(faixas, papeis[i]);
        const int posicao = posicoes[i];
        if (posicao < 0 || std::size_t(posicao) >= lista.size())
            throw std::out_of_range("posição fora da faixa: " + std::to_string(posicao));
        const Significado &s = lista[std::size_t(posicao)];
        leitura.cores.push_back(s.cor);
        switch (papeis[i]) {
        case Digito:
            // Each digit moves the earlier ones one place left: 4 and then 7 give 4 * 10 + 7 = 47.
            digitos = digitos * 10 + s.valor.significando;
            break;
        case Multiplicador:
            // The digits are complete by now because their roles come first. The power of ten
            // stays in the exponent, so 47 with gold is 47 × 10^-1, with no rounding.
            leitura.valor = Normalizado({digitos * s.valor.significando, s.valor.expoente});
            break;
        case Tolerancia:
            leitura.tolerancia = s.valor;
            break;
        case Coeficiente:
            leitura.coeficiente = s.valor;
            break;
        case Papel::ZeroOhm:
            break;
        }
    }
    // Three bands have no tolerance role in the loop, so the fixed tolerance is set here.
    if (faixas == 3)
        leitura.tolerancia = ToleranciaSemFaixa;
    return leitura;
}

std::optional<Leitura> LeituraAoContrario(const Leitura &leitura)
{
    // One band reads the same from both ends, so there is no other reading to offer.
    if (leitura.cores.size() < 3)
        return std::nullopt;
    const std::vector<TIndiceCor> invertidas(leitura.cores.rbegin(), leitura.cores.rend());
    // LeCores would accept black as a first digit, so a reversed code that starts with it has to
    // be dropped here.
    if (invertidas.front() == Preto)
        return std::nullopt;
    try {
        return LeCores(invertidas);
    } catch (const ErroCodigo &) {
        // A colour that does not fit its role when reversed just means there is no second reading:
        // yellow, violet, red, gold would start with gold, which is no digit.
        return std::nullopt;
    }
}

ValorExato ToleranciaPadrao(int faixas)
{
    ExigeNumeroFaixas(faixas);
    switch (faixas) {
    case 3:
        return ToleranciaSemFaixa;
    case 4:
        return {5};
    // One band comes here too, but CoresDoValor has returned or thrown for it before asking.
    default:
        return {1};
    }
}

Leitura CoresDoValor(ValorExato valor, int faixas, std::optional<ValorExato> tolerancia,
                     std::optional<ValorExato> coeficiente)
{
    ExigeNumeroFaixas(faixas);
    valor = Normalizado(valor);
    if (valor.significando < 0)
        throw ErroCodigo("não há resistência negativa");
    // Zero gives the single black band whatever count was asked for, and the tolerance and
    // coefficient asked for are not looked at. The count itself has already been checked.
    if (valor.significando == 0)
        return LePosicoes(1, std::array{0});
    if (faixas == 1)
        throw ErroCodigo("uma faixa só é o resistor de 0 Ω");

    const std::span<const Papel> papeis = Papeis(faixas);
    std::vector<int> posicoes(papeis.size(), 0);
    // Finds the position by value, in the list for this count; nothing when the list lacks it.
    const auto posicaoDe = [faixas](Papel papel, ValorExato v) -> std::optional<int> {
        const std::span<const Significado> lista = Posicoes(faixas, papel);
        const Significado *s = Procura(lista, [v](const Significado &s) { return s.valor == v; });
        return s ? std::optional<int>(int(s - lista.data())) : std::nullopt;
    };

    const int algarismos = int(std::ranges::count(papeis, Digito));
    const int significativos = AlgarismosSignificativos(valor);
    // 4.750 Ω has three significant digits, so it is refused for 3 or 4 bands and fits 5 or 6.
    if (significativos > algarismos)
        throw ErroCodigo(TextoComPrefixo(valor) + " não cabe em " + TextoFaixaDe(faixas) +
                         ": elas dão " + (algarismos == 2 ? "dois" : "três") + " algarismos");
    // Digits D (first not zero) and multiplier 10^m; each zero moved from the digits' end to
    // their front raises m by one, for values below the smallest multiplier.
    bool cabe = false;
    for (int zerosNaFrente = 0; !cabe && zerosNaFrente <= algarismos - significativos;
         ++zerosNaFrente) {
        // The places left over are filled with zeros at the end, each taken back from the
        // exponent. With five bands, 4.700 Ω is 47 × 10^2 and has one place to fill: 470 × 10^1,
        // yellow, violet, black, brown. With four bands, 0,05 Ω would first need 50 × 10^-3, which
        // has no multiplier; the next round leaves no place to fill and finds 05 × 10^-2, black,
        // green, silver.
        const int casas = algarismos - significativos - zerosNaFrente;
        std::int64_t digitos = valor.significando;
        for (int i = 0; i < casas; ++i)
            digitos *= 10;
        const std::optional<int> multiplicador =
            posicaoDe(Multiplicador, ValorExato::PotenciaDez(valor.expoente - casas));
        if (!multiplicador)
            continue;
        // Fills from the last digit to the first, so the front gets zeros once the number runs
        // out. A digit can be stored as a position because DigitosDoCodigo lists 0 to 9 in order.
        for (int i = algarismos - 1; i >= 0; --i, digitos /= 10)
            posicoes[std::size_t(i)] = int(digitos % 10);
        posicoes[std::size_t(algarismos)] = *multiplicador;
        cabe = true;
    }
    if (!cabe) {
        const std::span<const Significado> multiplicadores = Posicoes(faixas, Multiplicador);
        // The ends are found by value, since the IEC list runs from black to pink and not from
        // smallest to largest. For 1 GΩ with four bands the message names Prata (×0,01) and
        // Violeta (×10M).
        const auto [menor, maior] = std::ranges::minmax_element(
            multiplicadores, {}, [](const Significado &s) { return s.valor; });
        throw ErroCodigo(TextoComPrefixo(valor) + " está fora do código de " +
                         TextoFaixaDe(faixas) + ": multiplicadores de " + NomeCor(menor->cor) +
                         " (" + std::string(menor->texto) + ") a " + NomeCor(maior->cor) + " (" +
                         std::string(maior->texto) + ")");
    }

    // Places the tolerance or the coefficient: what was asked for, or the default when nothing
    // was.
    const auto exige = [&](Papel papel, std::optional<ValorExato> pedido, ValorExato padrao,
                           const std::string &unidade) {
        const std::string oque(NomeDoPapel(papel));
        const std::size_t banda = std::size_t(std::ranges::find(papeis, papel) - papeis.begin());
        if (banda == papeis.size()) {
            // The count has no such band, so asking for one is an error. The exception is the
            // fixed tolerance asked for with three bands, which is what they have anyway.
            if (pedido && !(papel == Tolerancia && faixas == 3 && *pedido == ToleranciaSemFaixa))
                throw ErroCodigo(TextoFaixaDe(faixas) + " não têm " + oque +
                                 (papel == Tolerancia ? ": são sempre ±20%" : ""));
            return;
        }
        const ValorExato v = pedido.value_or(padrao);
        // The list depends on the count: 3% is found for four bands and refused for five, and 0,5%
        // the other way round.
        const std::optional<int> posicao = posicaoDe(papel, v);
        if (!posicao)
            throw ErroCodigo(FormataExato(v) + unidade + " não é " + oque + " do código de " +
                             TextoFaixaDe(faixas));
        posicoes[banda] = *posicao;
    };
    exige(Tolerancia, tolerancia, ToleranciaPadrao(faixas), "%");
    exige(Coeficiente, coeficiente, CoeficientePadrao, " ppm/K");
    // Reading the positions back gives the same kind of result as LeCores, with colours and value
    // taken from the lists.
    return LePosicoes(faixas, posicoes);
}

} // namespace bandoro
