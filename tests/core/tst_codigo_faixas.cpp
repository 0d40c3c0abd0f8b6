/*
 * Checks a resistor colour code in both directions: bands read into an exact value with tolerance
 * and temperature coefficient, and values or written resistances turned back into bands. QtTest
 * finds the private slots by name; a slot ending in _data fills a table, and its partner then runs
 * once per row. Expected numbers are kept as text with dot grouping and a decimal comma, and
 * colours as names separated by spaces, so comparisons go through the library's own readers and
 * formatters. The class has no fields, so no slot depends on another having run.
 */
#include "NomesDasCores.h"

#include "core/CalculadoraFaixas.h"
#include "core/CodigoFaixas.h"
#include "core/SeriesE.h"
#include "core/TextoResultado.h"

#include <QtTest>

using namespace bandoro;

namespace {

// fromStdString decodes UTF-8, which keeps Ω, ± and the accented colour words intact, and a
// QString lets a failing QCOMPARE print both texts readably.
QString Texto(const std::string &texto)
{
    return QString::fromStdString(texto);
}

// The literals follow the notation LeExato reads: a dot groups thousands and a comma starts the
// decimals, so "1.000" is one thousand and "0,1" is one tenth.
ValorExato Exato(const char *texto)
{
    return LeExato(texto);
}

} // namespace

class TesteCodigoFaixas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The pairing is by name at run time. A test slot whose _data partner is missing or misspelt
    // still runs once, without a row, and its first QFETCH then aborts the program.
    void valoresExatos_data();
    void valoresExatos();
    void aritmeticaExata();
    void tabelaIEC_data();
    void tabelaIEC();
    void leituras_data();
    void leituras();
    void coresRecusadas_data();
    void coresRecusadas();
    void idaEVoltaDeTodasAsCores_data();
    void idaEVoltaDeTodasAsCores();
    void valorParaCores_data();
    void valorParaCores();
    void valoresRecusados_data();
    void valoresRecusados();
    void resistenciasEscritas_data();
    void resistenciasEscritas();
    void pontoAmbiguo_data();
    void pontoAmbiguo();
    void nomesDeCores();
    void leituraAoContrario_data();
    void leituraAoContrario();
    void calculadoraDeCincoFaixas();
    void dicaSerieE96_data();
    void dicaSerieE96();
};

void TesteCodigoFaixas::valoresExatos_data()
{
    // QFETCH in the test slot looks this string up at run time, so renaming a column here without
    // renaming the variable there still compiles and then stops the test.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("formatado");
    // Zeros at either end do not count. 4.700 is 47 × 10², so two; 0,0009999 has four; the
    // trailing zero of 0,470 drops out, leaving two. Zero has no significant digit, hence 0 and
    // not 1.
    QTest::addColumn<int>("algarismos");

    QTest::newRow("inteiro-agrupado") << "4.700"
                                      << "4.700" << 2;
    QTest::newRow("milhoes") << "1.000.000"
                             << "1.000.000" << 1;
    QTest::newRow("decimal") << "4702,5"
                             << "4.702,5" << 5;
    QTest::newRow("zeros-a-esquerda-da-fracao") << "0,0009999"
                                                << "0,0009999" << 4;
    QTest::newRow("zero-final-sai") << "0,470"
                                    << "0,47" << 2;
    QTest::newRow("zero") << "0"
                          << "0" << 0;
}

void TesteCodigoFaixas::valoresExatos()
{
    QFETCH(QString, texto);
    QFETCH(QString, formatado);
    QFETCH(int, algarismos);
    const ValorExato v = LeExato(texto.toStdString());
    QCOMPARE(Texto(FormataExato(v)), formatado);
    QCOMPARE(AlgarismosSignificativos(v), algarismos);
}

void TesteCodigoFaixas::aritmeticaExata()
{
    // Equality is by value, not by representation: 470 × 10⁻¹ and the parsed 47 must compare equal
    // although significand and exponent may differ. The round-trip tests depend on this when they
    // compare values built in different ways.
    QVERIFY(Exato("47") == (ValorExato{470, -1}));
    QVERIFY(Exato("0,1") < Exato("1"));
    QVERIFY(Exato("1.000.000.000") > Exato("999.000.000"));
    QCOMPARE(Texto(FormataExato(Exato("0,001") - Exato("0,0000001"))), "0,0009999");
    // Binary floating point gives 0.30000000000000004 here.
    QCOMPARE(Texto(FormataExato(Exato("0,1") + Exato("0,2"))), "0,3");
    // Subtracting needs a common exponent. Bringing 1 down to 10⁻³⁰ would take a significand of
    // 10³⁰, so the operation has to throw instead of rounding the small operand away.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, (ValorExato{1, 0} - ValorExato{1, -30}));
    // The strict reader refuses what LeResistencia partly accepts. A dot must be followed by
    // groups of exactly three digits, so "4.7", "47.00" and "1.0000" fail; a comma needs digits on
    // both sides; signs, letters and empty text are refused too.
    for (const char *malformado : {"", ",5", "4,", "4.7", "47.00", "1.0000", "4a", "-1"})
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LeExato(malformado));
}

void TesteCodigoFaixas::tabelaIEC_data()
{
    // The code for 3, 5 and 6 bands as IEC 60062:2016 prints it; an empty cell: no meaning.
    QTest::addColumn<QString>("cor");
    QTest::addColumn<QString>("digito");
    QTest::addColumn<QString>("multiplicador");
    QTest::addColumn<QString>("tolerancia");
    QTest::addColumn<QString>("coeficiente");

    // One filled cell: Rosa is a multiplier and nothing else, so looking it up as digit, tolerance
    // or coefficient must find no entry.
    QTest::newRow("rosa") << "Rosa"
                          << ""
                          << "0,001"
                          << ""
                          << "";
    QTest::newRow("prata") << "Prata"
                           << ""
                           << "0,01"
                           << "10"
                           << "";
    QTest::newRow("dourado") << "Dourado"
                             << ""
                             << "0,1"
                             << "5"
                             << "";
    QTest::newRow("preto") << "Preto"
                           << "0"
                           << "1"
                           << ""
                           << "250";
    QTest::newRow("marrom") << "Marrom"
                            << "1"
                            << "10"
                            << "1"
                            << "100";
    QTest::newRow("vermelho") << "Vermelho"
                              << "2"
                              << "100"
                              << "2"
                              << "50";
    // Tolerance depends on the band count. Laranja is 0,05% here, but in a four-band code the same
    // colour is 3%, which a row of leituras_data covers.
    QTest::newRow("laranja") << "Laranja"
                             << "3"
                             << "1.000"
                             << "0,05"
                             << "15";
    QTest::newRow("amarelo") << "Amarelo"
                             << "4"
                             << "10.000"
                             << "0,02"
                             << "25";
    QTest::newRow("verde") << "Verde"
                           << "5"
                           << "100.000"
                           << "0,5"
                           << "20";
    QTest::newRow("azul") << "Azul"
                          << "6"
                          << "1.000.000"
                          << "0,25"
                          << "10";
    QTest::newRow("violeta") << "Violeta"
                             << "7"
                             << "10.000.000"
                             << "0,1"
                             << "5";
    QTest::newRow("cinza") << "Cinza"
                           << "8"
                           << "100.000.000"
                           << "0,01"
                           << "1";
    QTest::newRow("branco") << "Branco"
                            << "9"
                            << "1.000.000.000"
                            << ""
                            << "";
}

void TesteCodigoFaixas::tabelaIEC()
{
    QFETCH(QString, cor);
    const TIndiceCor indice = Cores(cor).front();
    // Searches the table of one role for the colour and formats what it means there. A colour
    // without that role falls out of the loop and gives an empty QString, which matches the empty
    // cells of the data table.
    const auto significado = [indice](Papel papel) {
        for (const Significado &s : Posicoes(6, papel))
            if (s.cor == indice)
                return Texto(FormataExato(s.valor));
        return QString();
    };
    QTEST(significado(Papel::Digito), "digito");
    QTEST(significado(Papel::Multiplicador), "multiplicador");
    QTEST(significado(Papel::Tolerancia), "tolerancia");
    QTEST(significado(Papel::Coeficiente), "coeficiente");
    // Three and five bands read the same table.
    for (Papel papel : {Papel::Digito, Papel::Multiplicador}) {
        // Four bands are left out on purpose: that code has neither Rosa nor Branco as multiplier,
        // so its table is shorter than this one.
        QCOMPARE(Posicoes(3, papel).size(), Posicoes(6, papel).size());
        QCOMPARE(Posicoes(5, papel).size(), Posicoes(6, papel).size());
    }
    QCOMPARE(Posicoes(5, Papel::Tolerancia).size(), Posicoes(6, Papel::Tolerancia).size());
    // A role that the band count lacks gives an empty list, not an exception. The ±20% of a
    // three-band resistor therefore does not come from this table.
    QVERIFY(Posicoes(3, Papel::Tolerancia).empty());
    QVERIFY(Posicoes(5, Papel::Coeficiente).empty());
}

void TesteCodigoFaixas::leituras_data()
{
    QTest::addColumn<QString>("cores");
    QTest::addColumn<QString>("linha");

    // One band is the zero-ohm link. It has no tolerance, so the line carries neither a percentage
    // nor a range.
    QTest::newRow("zero-ohm") << "Preto"
                              << "0 Ω — Preto — 0R";
    // 47 × 100 = 4.700 Ω, and 20% of that is 940 Ω, which gives the limits 3.760 and 5.640. The
    // short form puts the letter in place of the comma: 4K7.
    QTest::newRow("3-faixas-20%") << "Amarelo Violeta Vermelho"
                                  << "4.700 Ω ±20% (3.760 Ω ~ 5.640 Ω) — Amarelo, Violeta, "
                                     "Vermelho — 4K7";
    QTest::newRow("4-faixas-laranja-e-3%")
        << "Amarelo Violeta Laranja Laranja"
        << "47.000 Ω ±3% (45.590 Ω ~ 48.410 Ω) — Amarelo, Violeta, Laranja, Laranja — 47K";
    QTest::newRow("5-faixas-1%")
        << "Amarelo Violeta Verde Marrom Marrom"
        << "4.750 Ω ±1% (4.702,5 Ω ~ 4.797,5 Ω) — Amarelo, Violeta, Verde, Marrom, Marrom — 4K75";
    QTest::newRow("5-faixas-rosa")
        << "Marrom Preto Preto Rosa Laranja"
        << "0,1 Ω ±0,05% (0,09995 Ω ~ 0,10005 Ω) — Marrom, Preto, Preto, Rosa, Laranja — 0R1";
    // The digits 0, 0, 1 times 0,001 give 0,001 Ω, and 0,01% of it is 0,0000001 Ω. The limits need
    // every decimal place, so any rounding in the arithmetic or the formatting shows up here.
    QTest::newRow("menor-valor-0,01%")
        << "Preto Preto Marrom Rosa Cinza"
        << "0,001 Ω ±0,01% (0,0009999 Ω ~ 0,0010001 Ω) — Preto, Preto, Marrom, Rosa, Cinza — "
           "0R001";
    // Branco multiplies by 10⁹ with three bands, while the same colour in the same place is
    // refused with four, as coresRecusadas_data expects.
    QTest::newRow("branco-multiplicador")
        << "Marrom Preto Branco"
        << "10.000.000.000 Ω ±20% (8.000.000.000 Ω ~ 12.000.000.000 Ω) "
           "— Marrom, Preto, Branco — 10G";
    // The largest value the code can express: 999 × 10⁹. The upper limit goes beyond it, to
    // 1.098.900.000.000 Ω, so the exact type needs headroom above the highest readable value.
    QTest::newRow("maior-valor-6-faixas")
        << "Branco Branco Branco Branco Prata Cinza"
        << "999.000.000.000 Ω ±10% (899.100.000.000 Ω ~ 1.098.900.000.000 Ω) — Branco, Branco, "
           "Branco, Branco, Prata, Cinza — 999G — 1 ppm/K";
    QTest::newRow("6-faixas-100ppm")
        << "Marrom Preto Preto Vermelho Azul Marrom"
        << "10.000 Ω ±0,25% (9.975 Ω ~ 10.025 Ω) — Marrom, Preto, Preto, Vermelho, Azul, Marrom — "
           "10K — 100 ppm/K";
}

void TesteCodigoFaixas::leituras()
{
    QFETCH(QString, cores);
    // The whole output line is compared, so one row checks the value, both limits, the colour
    // names, the short form and the coefficient together.
    QTEST(Texto(TextoResultado(LeCores(Cores(cores)))), "linha");
}

void TesteCodigoFaixas::coresRecusadas_data()
{
    QTest::addColumn<QString>("cores");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("branco-em-4-faixas") << "Marrom Preto Branco Dourado"
                                        << "Branco não é multiplicador";
    QTest::newRow("rosa-em-4-faixas") << "Marrom Preto Rosa Dourado"
                                      << "Rosa não é multiplicador";
    QTest::newRow("dourado-como-algarismo") << "Dourado Preto Preto Marrom Marrom"
                                            << "Dourado não é algarismo";
    // Verde is a 0,5% tolerance with five or six bands, but four bands do not have it. The message
    // names the colour and the role it cannot play.
    QTest::newRow("verde-tolerancia-de-4-faixas") << "Marrom Preto Preto Verde"
                                                  << "Verde não é tolerância";
    QTest::newRow("branco-coeficiente") << "Marrom Preto Preto Preto Marrom Branco"
                                        << "Branco não é coeficiente de temperatura";
    // A single band has just one valid colour, so the reason says what it would have to be instead
    // of speaking of digits or multipliers.
    QTest::newRow("uma-faixa-nao-preta") << "Vermelho"
                                         << "Vermelho não é resistor de 0 Ω (uma faixa só é Preto)";
    QTest::newRow("duas-cores") << "Marrom Preto"
                                << "2 cores não formam um resistor: são 1, 3, 4, "
                                   "5 ou 6 faixas";
    QTest::newRow("sete-cores") << "Marrom Preto Preto Preto Preto Marrom Marrom"
                                << "7 cores não formam um resistor: são 1, 3, 4, 5 ou 6 faixas";
}

void TesteCodigoFaixas::coresRecusadas()
{
    QFETCH(QString, cores);
    QFETCH(QString, motivo);
    // QFAIL records the failure and returns, so reaching it means the colours were accepted. An
    // exception of another type passes this catch and fails the test as unexpected, which pins the
    // error type as well as its text.
    try {
        LeCores(Cores(cores));
        QFAIL("read");
    } catch (const ErroCodigo &erro) {
        QCOMPARE(QString::fromUtf8(erro.what()), motivo);
    }
}

void TesteCodigoFaixas::idaEVoltaDeTodasAsCores_data()
{
    QTest::addColumn<int>("faixas");
    for (int faixas : {3, 4, 5, 6})
        QTest::addRow("%d-faixas", faixas) << faixas;
}

void TesteCodigoFaixas::idaEVoltaDeTodasAsCores()
{
    // Every combination of colours of the count: its value, tolerance and coefficient give the
    // colours back, but for a leading black, which moves to the multiplier instead, and for
    // black digits, which are the zero-ohm link whatever the other bands say.
    QFETCH(int, faixas);
    // The roles in band order, digits first, then the multiplier and whatever tolerance and
    // coefficient the count has. posicoes holds one index per band into the table of that role,
    // and tamanhos the length of that table.
    const std::span<const Papel> papeis = Papeis(faixas);
    std::vector<int> posicoes(papeis.size(), 0);
    std::vector<int> tamanhos;
    for (Papel papel : papeis)
        tamanhos.push_back(int(Posicoes(faixas, papel).size()));
    // The smallest multiplier is found by value and kept as a colour, since it differs between
    // codes: Prata (×0,01) with four bands, Rosa (×0,001) with five.
    const TIndiceCor menorMultiplicador =
        std::ranges::min(Posicoes(faixas, Papel::Multiplicador), {}, &Significado::valor).cor;
    long combinacoes = 0;
    for (;;) {
        const Leitura leitura = LePosicoes(faixas, posicoes);
        // Tolerance and coefficient go in explicitly. Leaving them out would bring in the defaults
        // of the band count, and combinations with other last bands would not come back.
        const Leitura volta =
            CoresDoValor(leitura.valor, faixas, leitura.tolerancia, leitura.coeficiente);
        const bool zero = leitura.valor.significando == 0;
        // Value must survive in all cases. For zero the colours must collapse to Preto alone;
        // otherwise tolerance and coefficient must match, and the colours too unless the first
        // band was black. Preto Marrom Preto Marrom (010 × 10) is 100 Ω and returns as Marrom
        // Preto Preto Preto (100 × 1), so its colours are not compared.
        if (volta.valor != leitura.valor ||
            (zero ? volta.cores != std::vector<TIndiceCor>{0}
                  : volta.tolerancia != leitura.tolerancia ||
                        volta.coeficiente != leitura.coeficiente ||
                        (leitura.cores.front() != 0 && volta.cores != leitura.cores)))
            QFAIL(
                qPrintable(Texto(TextoResultado(leitura)) + " -> " + Texto(TextoResultado(volta))));
        // A leading black only where the smallest multiplier cannot take the value otherwise.
        QVERIFY(zero || volta.cores.front() != 0 ||
                volta.cores[std::size_t(std::ranges::count(papeis, Papel::Digito))] ==
                    menorMultiplicador);
        // Advances posicoes like an odometer: the first band counts up, and on reaching the end of
        // its table it returns to 0 and carries into the next one. A carry out of the last band
        // leaves i equal to the number of bands, which means that everything has been visited.
        ++combinacoes;
        std::size_t i = 0;
        while (i < posicoes.size() && ++posicoes[i] == tamanhos[i])
            posicoes[i++] = 0;
        if (i == posicoes.size())
            break;
    }
    // The product of the table lengths guards the loop itself. With three bands it is 10 × 10 × 13
    // = 1300; a carry that skipped or ended early would give fewer combinations while every
    // comparison still passed.
    long esperadas = 1;
    for (int t : tamanhos)
        esperadas *= t;
    QCOMPARE(combinacoes, esperadas);
}

void TesteCodigoFaixas::valorParaCores_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("faixas");
    QTest::addColumn<QString>("cores");

    // Three digits must be filled, so 47 becomes 470 × 0,1 and the multiplier is Dourado. The
    // final Marrom was not asked for: it is the default tolerance of five bands, 1%, as Dourado,
    // 5%, is that of four.
    QTest::newRow("47-em-5-faixas") << "47" << 5 << "Amarelo Violeta Preto Dourado Marrom";
    QTest::newRow("4k7-em-4-faixas") << "4.700" << 4 << "Amarelo Violeta Vermelho Dourado";
    QTest::newRow("4k7-em-3-faixas") << "4.700" << 3 << "Amarelo Violeta Vermelho";
    QTest::newRow("100k-em-6-faixas") << "100.000" << 6
                                      << "Marrom Preto Preto Laranja Marrom "
                                         "Marrom";
    // A leading black is allowed as a last resort. 100 × 0,0001 would need a multiplier below
    // Rosa, so the value is written as 010 × 0,001 instead.
    QTest::newRow("0,01-so-com-preto-na-frente") << "0,01" << 5 << "Preto Marrom Preto Rosa Marrom";
    // Zero ignores the requested count and gives the single black band.
    QTest::newRow("zero-em-qualquer-contagem") << "0" << 5 << "Preto";
}

void TesteCodigoFaixas::valorParaCores()
{
    QFETCH(QString, valor);
    QFETCH(int, faixas);
    QFETCH(QString, cores);
    const Leitura leitura = CoresDoValor(LeExato(valor.toStdString()), faixas);
    QCOMPARE(leitura.cores, Cores(cores));
}

void TesteCodigoFaixas::valoresRecusados_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("faixas");
    QTest::addColumn<QString>("tolerancia");
    QTest::addColumn<QString>("coeficiente");
    QTest::addColumn<QString>("motivo");

    // 4.750 has three significant digits and four bands offer two. The value is refused rather
    // than rounded to a neighbour such as 4.700 or 4.800.
    QTest::newRow("4k75-em-4-faixas") << "4.750" << 4 << ""
                                      << ""
                                      << "4,75 kΩ não cabe em 4 faixas: elas dão dois algarismos";
    QTest::newRow("quatro-algarismos") << "4.751" << 6 << ""
                                       << ""
                                       << "4,751 kΩ não cabe em 6 faixas: elas dão três algarismos";
    QTest::newRow("abaixo-de-rosa") << "0,0001" << 5 << ""
                                    << ""
                                    << "0,0001 Ω está fora do código de 5 faixas: multiplicadores "
                                       "de Rosa (×0,001) a Branco (×1G)";
    // One significant digit is no problem here; the size is. The ceiling is 999 × 10⁹, and 10¹²
    // would need 100 × 10¹⁰. With four bands the limit comes earlier, at 99 × 10⁷, so 1 GΩ already
    // fails.
    QTest::newRow("acima-de-branco") << "1.000.000.000.000" << 5 << ""
                                     << ""
                                     << "1.000 GΩ está fora do código de 5 faixas: multiplicadores "
                                        "de Rosa (×0,001) a Branco (×1G)";
    QTest::newRow("acima-de-violeta-em-4")
        << "1.000.000.000" << 4 << ""
        << ""
        << "1 GΩ está fora do código de 4 faixas: multiplicadores de Prata (×0,01) a Violeta "
           "(×10M)";
    // 3% is a real tolerance, but of the four-band code alone. The check has to use the table of
    // the requested count, and the next row tests the opposite case with 0,05%.
    QTest::newRow("3%-em-5-faixas") << "100" << 5 << "3"
                                    << ""
                                    << "3% não é tolerância do código de 5 faixas";
    QTest::newRow("0,05%-em-4-faixas") << "100" << 4 << "0,05"
                                       << ""
                                       << "0,05% não é tolerância do código de 4 faixas";
    QTest::newRow("tolerancia-em-3-faixas") << "100" << 3 << "5"
                                            << ""
                                            << "3 faixas não têm tolerância: são sempre ±20%";
    QTest::newRow("coeficiente-em-5-faixas") << "100" << 5 << ""
                                             << "100"
                                             << "5 faixas não têm coeficiente de temperatura";
    QTest::newRow("coeficiente-inexistente")
        << "100" << 6 << ""
        << "30"
        << "30 ppm/K não é coeficiente de temperatura do código de 6 "
           "faixas";
    QTest::newRow("duas-faixas") << "100" << 2 << ""
                                 << ""
                                 << "2 faixas não existem no código: são 1, 3, 4, 5 ou 6";
}

void TesteCodigoFaixas::valoresRecusados()
{
    QFETCH(QString, valor);
    QFETCH(int, faixas);
    QFETCH(QString, tolerancia);
    QFETCH(QString, coeficiente);
    QFETCH(QString, motivo);
    // An empty cell means that the argument is not given, which is different from zero:
    // CoresDoValor then applies its default and the row fails for the reason under test.
    const auto opcional = [](const QString &texto) {
        return texto.isEmpty() ? std::nullopt : std::optional(LeExato(texto.toStdString()));
    };
    try {
        CoresDoValor(LeExato(valor.toStdString()), faixas, opcional(tolerancia),
                     opcional(coeficiente));
        QFAIL("accepted");
    } catch (const ErroCodigo &erro) {
        QCOMPARE(QString::fromUtf8(erro.what()), motivo);
    }
}

void TesteCodigoFaixas::resistenciasEscritas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("ohms"); // empty: refused

    QTest::newRow("inteiro") << "4700"
                             << "4.700";
    QTest::newRow("agrupado") << "4.700"
                              << "4.700";
    QTest::newRow("virgula-e-k") << "4,7k"
                                 << "4.700";
    QTest::newRow("k-como-virgula") << "4k7"
                                    << "4.700";
    QTest::newRow("K-maiusculo") << "4K7"
                                 << "4.700";
    QTest::newRow("R-como-virgula") << "0R47"
                                    << "0,47";
    QTest::newRow("R-no-fim") << "470R"
                              << "470";
    QTest::newRow("mega") << "2M2"
                          << "2.200.000";
    QTest::newRow("giga") << "1G"
                          << "1.000.000.000";
    // Lowercase m is refused, although k and r are read in either case.
    QTest::newRow("m-minusculo") << "4m7"
                                 << "";
    QTest::newRow("ponto-decimal") << "4.7k"
                                   << "4.700";
    QTest::newRow("ponto-decimal-e-k") << "1.5k"
                                       << "1.500";
    QTest::newRow("ponto-e-dois-algarismos-e-k") << "4.70k"
                                                 << "4.700";
    // A dot followed by one, two or four digits cannot be grouping, so it counts as a decimal
    // point. Three digits after the dot, as in 4.700, mean thousands.
    QTest::newRow("ponto-decimal-sem-letra") << "4.75"
                                             << "4,75";
    QTest::newRow("ponto-decimal-abaixo-de-1") << "0.47"
                                               << "0,47";
    QTest::newRow("ponto-e-quatro-algarismos") << "1.2345"
                                               << "1,2345";
    QTest::newRow("ponto-depois-de-quatro-algarismos") << "1234.5"
                                                       << "1.234,5";
    // A group of thousands cannot follow a lone 0, so this dot is decimal in spite of its three
    // digits. The same holds with a letter: 0.470k is 470 Ω and not ambiguous.
    QTest::newRow("zero-antes-do-ponto-nao-agrupa") << "0.470"
                                                    << "0,47";
    QTest::newRow("zero-antes-do-ponto-e-k") << "0.470k"
                                             << "470";
    QTest::newRow("ponto-decimal-e-R") << "4.7R"
                                       << "4,7";
    QTest::newRow("agrupado-milhoes") << "2.200.000"
                                      << "2.200.000";
    // The comma settles the matter: it already marks the decimals, so the dot before it can only
    // group. That is why 4.700,5k is accepted while 4.700k is not.
    QTest::newRow("agrupado-com-virgula") << "4.700,5"
                                          << "4.700,5";
    QTest::newRow("agrupado-com-virgula-e-k") << "4.700,5k"
                                              << "4.700.500";
    QTest::newRow("varios-pontos-e-k-agrupam") << "1.000.000k"
                                               << "1.000.000.000";
    // 4,7 kΩ and 4.700 kΩ are both plausible here and differ by a factor of a thousand, so the
    // text is refused. Two dots, as in the row above, leave just the grouping reading.
    QTest::newRow("ponto-ambiguo-e-k") << "4.700k"
                                       << "";
    QTest::newRow("dois-pontos-decimais") << "1.5.3"
                                          << "";
    QTest::newRow("grupo-de-dois-e-k") << "1.00.0k"
                                       << "";
    QTest::newRow("ponto-e-virgula-decimais") << "1.5,3"
                                              << "";
    QTest::newRow("ponto-no-comeco") << ".5k"
                                     << "";
    QTest::newRow("ponto-no-fim") << "5."
                                  << "";
    // A letter between digits acts as the decimal separator, so a dot or comma besides it would be
    // a second one.
    QTest::newRow("ponto-e-letra-no-meio") << "4.7k5"
                                           << "";
    QTest::newRow("duas-letras") << "4k7k"
                                 << "";
    QTest::newRow("virgula-e-letra-no-meio") << "4,7k5"
                                             << "";
    QTest::newRow("letra-so") << "k"
                              << "";
    QTest::newRow("palavra") << "quatro"
                             << "";
}

void TesteCodigoFaixas::resistenciasEscritas()
{
    QFETCH(QString, texto);
    QFETCH(QString, ohms);
    if (ohms.isEmpty()) {
        // Refusals must come as ErroCodigo. A std::invalid_argument from the stricter LeExato
        // would fail here if it came through unconverted.
        QVERIFY_THROWS_EXCEPTION(ErroCodigo, LeResistencia(texto.toStdString()));
        return;
    }
    QCOMPARE(Texto(FormataExato(LeResistencia(texto.toStdString()))), ohms);
}

void TesteCodigoFaixas::pontoAmbiguo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("motivo");

    // clang-format off
    QTest::newRow("4.700k") << "4.700k" << "\"4.700k\": escreva 4,7k para 4.700 Ω ou 4M7 para 4.700.000 Ω";
    // The suggestions drop the zeros that carry nothing, so the first is 1k and not 1,000k. For
    // the grouped reading, 1.000 × 1.000 Ω moves up to the next letter: 1M.
    QTest::newRow("1.000k-sem-decimais") << "1.000k" << "\"1.000k\": escreva 1k para 1.000 Ω ou 1M para 1.000.000 Ω";
    QTest::newRow("2.200M") << "2.200M" << "\"2.200M\": escreva 2,2M para 2.200.000 Ω ou 2G2 para 2.200.000.000 Ω";
    QTest::newRow("K-maiusculo-e-tres-algarismos") << "1.005K" << "\"1.005K\": escreva 1,005K para 1.005 Ω ou 1M005 para 1.005.000 Ω";
    QTest::newRow("R") << "4.750r" << "\"4.750r\": escreva 4,75r para 4,75 Ω ou 4K75 para 4.750 Ω";
    // There is no letter above G to move up to, so the second suggestion keeps G and just removes
    // the dot: 4700G.
    QTest::newRow("G-acima-do-codigo-de-letras") << "4.700G" << "\"4.700G\": escreva 4,7G para 4.700.000.000 Ω ou 4700G para 4.700.000.000.000 Ω";
    // clang-format on
}

// The reason shows both readings, and each way of writing it suggests reads as it says.
void TesteCodigoFaixas::pontoAmbiguo()
{
    QFETCH(QString, texto);
    QFETCH(QString, motivo);
    try {
        LeResistencia(texto.toStdString());
        QFAIL("accepted");
    } catch (const ErroCodigo &erro) {
        QCOMPARE(QString::fromUtf8(erro.what()), motivo);
    }
    // Takes both suggestions out of the expected text: groups 1 and 3 are the spellings, 2 and 4
    // the values they claim. No hard-coded list is needed, and a row whose message has another
    // shape fails at hasMatch.
    const QRegularExpressionMatch leituras =
        QRegularExpression(QStringLiteral("escreva (\\S+) para (\\S+) Ω ou (\\S+) para (\\S+) Ω$"))
            .match(motivo);
    QVERIFY(leituras.hasMatch());
    for (int i : {1, 3})
        QCOMPARE(Texto(FormataExato(LeResistencia(leituras.captured(i).toStdString()))),
                 leituras.captured(i + 1));
}

void TesteCodigoFaixas::nomesDeCores()
{
    QCOMPARE(CorDoNome("amarelo"), std::optional<TIndiceCor>(4));
    QCOMPARE(CorDoNome("MARROM"), std::optional<TIndiceCor>(1));
    // Case and accents are ignored, so a misplaced accent still finds the colour. Synonyms are not
    // known: "roxo" gives no result, as does the empty name.
    QCOMPARE(CorDoNome("Violéta"), std::optional<TIndiceCor>(7));
    QCOMPARE(CorDoNome("rosa"), std::optional<TIndiceCor>(Rosa));
    QCOMPARE(CorDoNome("roxo"), std::nullopt);
    QCOMPARE(CorDoNome(""), std::nullopt);
}

void TesteCodigoFaixas::leituraAoContrario_data()
{
    QTest::addColumn<QString>("cores");
    QTest::addColumn<QString>("contrario"); // empty: no other reading
    QTest::addColumn<QString>("dica");

    // clang-format off
    QTest::newRow("120-ohm-lido-como-10k") << "Marrom Vermelho Preto Preto Marrom"
        << "Marrom Preto Preto Vermelho Marrom" << "Lido ao contrário: 10 kΩ ±1 % — valor E96";
    // 112 × 1 Ω read from the other end is 102 × 10 = 1,02 kΩ. The hint checks the reversed value
    // against a series that follows its tolerance: E96 for 1%, E6 for 20%.
    QTest::newRow("1k02-tambem-e96") << "Marrom Marrom Vermelho Preto Marrom"
        << "Marrom Preto Vermelho Marrom Marrom" << "Lido ao contrário: 1,02 kΩ ±1 % — valor E96";
    QTest::newRow("3-faixas") << "Vermelho Amarelo Marrom" << "Marrom Amarelo Vermelho"
        << "Lido ao contrário: 1,4 kΩ ±20 % — não é valor E6";
    // Turned round, Dourado would be the first digit, which it cannot be, so there is no second
    // reading and the hint is empty.
    QTest::newRow("dourado-nao-e-algarismo") << "Amarelo Violeta Preto Marrom Dourado" << "" << "";
    // Reversed, this is Preto Preto Marrom, which the table could read as 00 × 10. It is still no
    // alternative, because black comes first.
    QTest::newRow("preto-na-frente") << "Marrom Preto Preto" << "" << "";
    // The reversed order ends in Branco, and four bands have no such tolerance.
    QTest::newRow("branco-nao-e-tolerancia-em-4") << "Branco Preto Preto Marrom" << "" << "";
    QTest::newRow("zero-ohm") << "Preto" << "" << "";
    // clang-format on
}

void TesteCodigoFaixas::leituraAoContrario()
{
    QFETCH(QString, cores);
    QFETCH(QString, contrario);
    const std::optional<Leitura> lida = LeituraAoContrario(LeCores(Cores(cores)));
    // Presence is compared before content, so an unexpected reading and a missing one both fail
    // here, and the dereference below is reached with a value.
    QCOMPARE(lida.has_value(), !contrario.isEmpty());
    if (lida)
        QCOMPARE(lida->cores, Cores(contrario));
    QTEST(Texto(TextoAoContrario(LeCores(Cores(cores)))), "dica");
}

void TesteCodigoFaixas::calculadoraDeCincoFaixas()
{
    CalculadoraFaixas calculadora(5);
    // A new calculator starts on black digits, and its last band is already 1%. The steps below
    // rely on that and never set band 5.
    QCOMPARE(Texto(calculadora.Valor()), "0W");
    QCOMPARE(Texto(calculadora.Margem()), "Valores Tolerados: 1%");
    // Amarelo, Violeta, Verde, ×10 (Marrom), 1 % (Marrom).
    for (auto [banda, posicao] : {std::pair{1, 4}, {2, 7}, {3, 5}, {4, 1}})
        calculadora.DefinePosicao(banda, posicao);
    // Bands count from 1 and positions from 0. The digit table starts at Preto, so positions 4, 7
    // and 5 are the digits themselves; position 1 of the multiplier is ×10, and 475 × 10 = 4.750.
    QCOMPARE(Texto(calculadora.Valor()), "4.750W");
    QCOMPARE(Texto(calculadora.ValoresTolerados()), "4.702,5W ~ 4.797,5W");
    QCOMPARE(Texto(calculadora.ValorComTolerancia()), "4.750W 1%");
    QCOMPARE(QString::fromUtf8(calculadora.TextoBanda(4)), "×10");
    // The multiplier table has 13 entries, so the last position is 12 and 13 is the first outside.
    // Band 6 does not exist in a five-band calculator.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calculadora.DefinePosicao(4, 13));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calculadora.DefinePosicao(6, 0));
    // A rejected call must leave the state as it was; the value is read again to prove that
    // neither throw came after a change.
    QCOMPARE(Texto(calculadora.Valor()), "4.750W");

    CalculadoraFaixas seis(6);
    QCOMPARE(seis.LeituraAtual().coeficiente, std::optional(CoeficientePadrao));
}

void TesteCodigoFaixas::dicaSerieE96_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("dica");

    QTest::newRow("4k75-e96") << 4750.0 << "Valor comercial das séries E96 e E192";
    // 4.700 is missing from E96, the reference series, but the hint lists the series that do have
    // it and does not fall back to neighbours.
    QTest::newRow("4k7-todas") << 4700.0 << "Valor comercial das séries E6, E12, E24 e E192";
    QTest::newRow("4k76-fora")
        << 4760.0
        << "4.760 Ω não é valor comercial da série E96; os mais próximos são 4.750 Ω e "
           "4.870 Ω";
    // The search has to cross the decade. E96 ends at 976, so the upper neighbour of 990 is the
    // first value of the next decade, 1.000.
    QTest::newRow("fim-da-decada")
        << 990.0
        << "990 Ω não é valor comercial da série E96; os mais próximos são 976 Ω e 1.000 Ω";
}

void TesteCodigoFaixas::dicaSerieE96()
{
    QFETCH(double, valor);
    QTEST(Texto(DicaSerieE(valor, SerieReferencia::E96)), "dica");
}

// Defines main without creating an application object, which is enough since nothing here needs an
// event loop. The .moc include has to follow because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TesteCodigoFaixas)
#include "tst_codigo_faixas.moc"
