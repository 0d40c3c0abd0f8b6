/*
 * Checks that choosing band positions gives the right values, tolerance ranges and colours in both
 * calculators, CalculadoraCores and CalculadoraValor. Table tests step a new calculator through
 * bands 1 to 4 and compare its texts; others cover the opening state, zero values and refused
 * steps. The last two set the calculators against each other, first over a sweep of four-band
 * positions, then through the Calculadora interface with three to six bands. A position is an
 * index into a band's own list, not a colour index.
 */
#include "core/Calculadora.h"
#include "core/CalculadoraCores.h"
#include "core/CalculadoraValor.h"

#include <QtTest>

using namespace bandoro;

using Indices = QList<int>;

// Qt Test runs the private slots in the order declared and pairs a test with its rows by name, so
// a test and its _data slot must be renamed together.
class TesteCalculadoras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coresAoAbrir();
    void coresParaValor_data();
    void coresParaValor();
    void coresValorZeroNaoMostraFaixaAntiga();
    void coresRecusaBandaOuPosicaoInexistente();

    void valorAoAbrir();
    void valorParaCores_data();
    void valorParaCores();
    void valorPrimeiroDigitoVazioZeraMultiplicador();
    void valorRecusaListaOuItemInexistente();

    void asDuasCalculadorasConcordam();

    void cadaJanelaLeAsCores_data();
    void cadaJanelaLeAsCores();
};

// Takes the base class so that both calculators can be compared by it. Bands count from 1, and it
// reads four, so it suits four-band calculators.
static Indices IndicesCores(const Calculadora &c)
{
    return {c.IndiceCor(1), c.IndiceCor(2), c.IndiceCor(3), c.IndiceCor(4)};
}

void TesteCalculadoras::coresAoAbrir()
{
    const CalculadoraCores c;
    QCOMPARE(c.Valor(), "0W");
    QCOMPARE(c.ValoresTolerados(), "0W ~ 0W");
    QCOMPARE(c.Margem(), "Valores Tolerados: 1%");
    // One space at opening, whereas choosing position 0 gives an empty text, as the
    // marrom-preto-preto-marrom row below expects.
    QCOMPARE(c.TextoBanda(3), " ");
    QCOMPARE(IndicesCores(c), Indices({0, 0, 0, 1}));
}

// clang-format off
void TesteCalculadoras::coresParaValor_data()
{
    QTest::addColumn<Indices>("posicoes");
    QTest::addColumn<QString>("sufixo");
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("faixa");
    QTest::addColumn<QString>("margem");
    QTest::addColumn<Indices>("cores");

    // Digits 4 and 7 with three zeros make 47.000; 5% of it is 2.350, hence 44.650 to 49.350.
    // Tolerance position 4 is gold, colour 10, which is why the last number differs between the
    // two lists.
    QTest::newRow("amarelo-violeta-laranja-dourado")
        << Indices{4, 7, 3, 4} << "000" << "47.000W" << "44.650W ~ 49.350W"
        << "Valores Tolerados: 5%" << Indices{4, 7, 3, 10};
    QTest::newRow("amarelo-violeta-laranja-marrom")
        << Indices{4, 7, 3, 0} << "000" << "47.000W" << "46.530W ~ 47.470W"
        << "Valores Tolerados: 1%" << Indices{4, 7, 3, 1};
    // Multiplier position 8 divides by ten: 05 / 10 = 0,5, and 5% of that is 0,025. Gold is colour
    // 10 in both roles, though it is position 8 as multiplier and 4 as tolerance.
    QTest::newRow("preto-verde-dourado-dourado")
        << Indices{0, 5, 8, 4} << "/10" << "0,5W" << "0,475W ~ 0,525W" << "Valores Tolerados: 5%"
        << Indices{0, 5, 10, 10};
    QTest::newRow("preto-marrom-prata-prata")
        << Indices{0, 1, 9, 5} << "/100" << "0,01W" << "0,009W ~ 0,011W"
        << "Valores Tolerados: 10%" << Indices{0, 1, 11, 11};
    QTest::newRow("branco-branco-violeta-prata")
        << Indices{9, 9, 7, 5} << "0000000" << "990.000.000W" << "891.000.000W ~ 1.089.000.000W"
        << "Valores Tolerados: 10%" << Indices{9, 9, 7, 11};
    QTest::newRow("marrom-preto-preto-marrom")
        << Indices{1, 0, 0, 0} << "" << "10W" << "9,9W ~ 10,1W" << "Valores Tolerados: 1%"
        << Indices{1, 0, 0, 1};
    // A leading zero is not shown: 07 reads as 7, with 0,07 either side at 1%.
    QTest::newRow("primeiro-digito-zero-preto-violeta-preto")
        << Indices{0, 7, 0, 0} << "" << "7W" << "6,93W ~ 7,07W" << "Valores Tolerados: 1%"
        << Indices{0, 7, 0, 1};
    QTest::newRow("amarelo-violeta-dourado-vermelho")
        << Indices{4, 7, 8, 1} << "/10" << "4,7W" << "4,606W ~ 4,794W" << "Valores Tolerados: 2%"
        << Indices{4, 7, 10, 2};
}
// clang-format on

void TesteCalculadoras::coresParaValor()
{
    QFETCH(Indices, posicoes);
    QFETCH(QString, sufixo);
    QFETCH(QString, ideal);
    QFETCH(QString, faixa);
    QFETCH(QString, margem);
    QFETCH(Indices, cores);

    CalculadoraCores c;
    for (int banda = 1; banda <= 4; ++banda)
        c.Passo(banda, posicoes[banda - 1]);
    QCOMPARE(QString::fromStdString(c.TextoBanda(3)), sufixo);
    QCOMPARE(QString::fromStdString(c.Valor()), ideal);
    QCOMPARE(QString::fromStdString(c.ValoresTolerados()), faixa);
    QCOMPARE(QString::fromStdString(c.Margem()), margem);
    QCOMPARE(IndicesCores(c), cores);
}

// A value that falls to zero must bring its range down with it. The first range, 47.000 less and
// plus 470, uses the opening tolerance of 1%; after both digits go to zero the range has to read
// zero too, while the margin text still follows the 10% chosen in between.
void TesteCalculadoras::coresValorZeroNaoMostraFaixaAntiga()
{
    CalculadoraCores c;
    c.Passo(1, 4);
    c.Passo(2, 7);
    c.Passo(3, 3);
    QCOMPARE(c.ValoresTolerados(), "46.530W ~ 47.470W");
    c.Passo(4, 5);
    c.Passo(1, 0);
    c.Passo(2, 0);
    QCOMPARE(c.Valor(), "0W");
    QCOMPARE(c.ValoresTolerados(), "0W ~ 0W");
    QCOMPARE(c.Margem(), "Valores Tolerados: 10%");
}

void TesteCalculadoras::coresRecusaBandaOuPosicaoInexistente()
{
    CalculadoraCores c;
    // Bands run from 1 to 4, so 0 and 5 are just outside. Digits and multipliers have positions 0
    // to 9 and tolerances 0 to 5, which makes 10 and 6 the first ones refused.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(0, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(5, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(3, -1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(4, 6));
    // A refused step leaves the state as it was.
    QCOMPARE(c.Valor(), "0W");
    QCOMPARE(c.TextoBanda(4), "1%");
    QCOMPARE(IndicesCores(c), Indices({0, 0, 0, 1}));
}

void TesteCalculadoras::valorAoAbrir()
{
    const CalculadoraValor c;
    QCOMPARE(c.ValorComTolerancia(), "0W 5%");
    QCOMPARE(c.ValoresTolerados(), "0W ~ 0W");
    QCOMPARE(IndicesCores(c), Indices({0, 0, 0, 10}));
    // With no first digit chosen the multiplier list is disabled. The tolerance opens at position
    // 4, 5%, unlike the other calculator's 1%.
    QVERIFY(!c.Habilitada(CalculadoraValor::ListaMultiplicador));
    QCOMPARE(c.Posicao(4), 4);
}

// clang-format off
void TesteCalculadoras::valorParaCores_data()
{
    QTest::addColumn<Indices>("itens");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("faixa");
    QTest::addColumn<Indices>("cores");

    QTest::newRow("4-7-.000-5%") << Indices{4, 7, 3, 4} << "47.000W 5%" << "44.650W ~ 49.350W"
                                 << Indices{4, 7, 3, 10};
    QTest::newRow("1-0-/10-5%") << Indices{1, 0, 8, 4} << "1W 5%" << "0,95W ~ 1,05W"
                                << Indices{1, 0, 10, 10};
    QTest::newRow("4-7-/100-10%") << Indices{4, 7, 9, 5} << "0,47W 10%" << "0,423W ~ 0,517W"
                                  << Indices{4, 7, 11, 11};
    QTest::newRow("9-9-0.000.000-10%")
        << Indices{9, 9, 7, 5} << "990.000.000W 10%" << "891.000.000W ~ 1.089.000.000W"
        << Indices{9, 9, 7, 11};
    QTest::newRow("4-7-0.000.000-1%") << Indices{4, 7, 7, 0} << "470.000.000W 1%"
                                      << "465.300.000W ~ 474.700.000W" << Indices{4, 7, 7, 1};
    // Item 0 of the first list stands for no digit, so the value is 7 alone; 3% of it is 0,21,
    // giving 6,79 to 7,21.
    QTest::newRow("vazio-7-vazio-3%") << Indices{0, 7, 0, 2} << "7W 3%" << "6,79W ~ 7,21W"
                                      << Indices{0, 7, 0, 3};
    QTest::newRow("2-2-00-4%") << Indices{2, 2, 2, 3} << "2.200W 4%" << "2.112W ~ 2.288W"
                               << Indices{2, 2, 2, 4};
}
// clang-format on

void TesteCalculadoras::valorParaCores()
{
    QFETCH(Indices, itens);
    QFETCH(QString, valor);
    QFETCH(QString, faixa);
    QFETCH(Indices, cores);

    CalculadoraValor c;
    // The lists are set in order, so a non-zero first digit has already enabled the multiplier
    // list by the time list 3 is reached.
    for (int lista = 1; lista <= 4; ++lista)
        c.Passo(lista, itens[lista - 1]);
    QCOMPARE(QString::fromStdString(c.ValorComTolerancia()), valor);
    QCOMPARE(QString::fromStdString(c.ValoresTolerados()), faixa);
    QCOMPARE(IndicesCores(c), cores);
}

void TesteCalculadoras::valorPrimeiroDigitoVazioZeraMultiplicador()
{
    CalculadoraValor c;
    c.Passo(1, 4);
    QVERIFY(c.Habilitada(CalculadoraValor::ListaMultiplicador));
    c.Passo(2, 7);
    c.Passo(3, 8);
    QCOMPARE(c.ValorComTolerancia(), "4,7W 5%");
    // Clearing the first digit also puts the multiplier back to position 0. The value is therefore
    // 7, not 0,7 as the earlier division by ten would give, and its 5% range is 6,65 to 7,35.
    c.Passo(1, 0);
    QVERIFY(!c.Habilitada(CalculadoraValor::ListaMultiplicador));
    QCOMPARE(c.Posicao(3), 0);
    QCOMPARE(c.ValorComTolerancia(), "7W 5%");
    QCOMPARE(c.ValoresTolerados(), "6,65W ~ 7,35W");
    QCOMPARE(c.IndiceCor(3), TIndiceCor(0));
}

void TesteCalculadoras::valorRecusaListaOuItemInexistente()
{
    CalculadoraValor c;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(0, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(5, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(4, 6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Passo(3, -1));
    QCOMPARE(c.ValorComTolerancia(), "0W 5%");
}

// Both roads from bands to texts must agree on every resistor with a non-zero first digit.
void TesteCalculadoras::asDuasCalculadorasConcordam()
{
    int falhas = 0;
    // Covers 9 * 10 * 10 * 6 = 5.400 combinations. The first digit starts at 1 because clearing it
    // resets the multiplier in CalculadoraValor, while CalculadoraCores keeps it, as its 0,5W row
    // shows.
    for (int d1 = 1; d1 <= 9; ++d1)
        for (int d2 = 0; d2 <= 9; ++d2)
            for (int m = 0; m < 10; ++m)
                for (int t = 0; t < 6; ++t) {
                    CalculadoraCores cores;
                    CalculadoraValor valor;
                    const int posicoes[] = {d1, d2, m, t};
                    for (int banda = 1; banda <= 4; ++banda) {
                        cores.Passo(banda, posicoes[banda - 1]);
                        valor.Passo(banda, posicoes[banda - 1]);
                    }
                    const std::string esperado =
                        cores.Valor() + ' ' + std::string(TextoTolerancia(t));
                    // The counter sits after the comparison, so it rises on a mismatch alone; the
                    // first five are printed and the total is judged once, after the sweep. Moving
                    // the increment elsewhere would change what is counted.
                    if ((valor.ValorComTolerancia() != esperado ||
                         valor.ValoresTolerados() != cores.ValoresTolerados() ||
                         IndicesCores(valor) != IndicesCores(cores)) &&
                        ++falhas <= 5)
                        qWarning("%d-%d-%d-%d: %s / %s", d1, d2, m, t,
                                 valor.ValorComTolerancia().c_str(), esperado.c_str());
                }
    QCOMPARE(falhas, 0);
}

// Through the one interface the windows use, the calculator of either window reads the same
// colours into the same texts, whatever the count.
void TesteCalculadoras::cadaJanelaLeAsCores_data()
{
    QTest::addColumn<QStringList>("cores");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("comTolerancia");
    QTest::addColumn<QString>("tolerados");
    QTest::addColumn<QString>("margem");

    QTest::newRow("3-amarelo-violeta-vermelho")
        << QStringList{"Amarelo", "Violeta", "Vermelho"} << "4.700W"
        << "4.700W 20%"
        << "3.760W ~ 5.640W"
        << "Valores Tolerados: 20%";
    QTest::newRow("4-amarelo-violeta-laranja-dourado")
        << QStringList{"Amarelo", "Violeta", "Laranja", "Dourado"} << "47.000W"
        << "47.000W 5%"
        << "44.650W ~ 49.350W"
        << "Valores Tolerados: 5%";
    QTest::newRow("4-marrom-preto-prata-vermelho")
        << QStringList{"Marrom", "Preto", "Prata", "Vermelho"} << "0,1W"
        << "0,1W 2%"
        << "0,098W ~ 0,102W"
        << "Valores Tolerados: 2%";
    // Five bands carry three digits: 475 * 10 = 4.750, and 1% is 47,5, so the range needs a
    // decimal place.
    QTest::newRow("5-amarelo-violeta-verde-marrom-marrom")
        << QStringList{"Amarelo", "Violeta", "Verde", "Marrom", "Marrom"} << "4.750W"
        << "4.750W 1%"
        << "4.702,5W ~ 4.797,5W"
        << "Valores Tolerados: 1%";
    // Pink divides by a thousand: 100 / 1.000 = 0,1. At 0,01% the range is 0,00001 either side,
    // which tests that small differences are not rounded away. The sixth band adds nothing to
    // these four texts.
    QTest::newRow("6-marrom-preto-preto-rosa-cinza-preto")
        << QStringList{"Marrom", "Preto", "Preto", "Rosa", "Cinza", "Preto"} << "0,1W"
        << "0,1W 0,01%"
        << "0,09999W ~ 0,10001W"
        << "Valores Tolerados: 0,01%";
}

void TesteCalculadoras::cadaJanelaLeAsCores()
{
    QFETCH(QStringList, cores);
    const int faixas = int(cores.size());
    for (const auto fabrica : {&CalculadoraPorCor, &CalculadoraPorValor}) {
        const std::unique_ptr<Calculadora> c = fabrica(faixas);
        QCOMPARE(c->Faixas(), faixas);
        std::vector<TIndiceCor> esperadas;
        for (int banda = 1; banda <= faixas; ++banda) {
            // The rows must use names that CorDoNome knows, since its result is dereferenced at
            // once. The colour's position is then looked up in the list for this band count and
            // role, because position and colour index can differ.
            const TIndiceCor cor = *CorDoNome(cores[banda - 1].toStdString());
            const std::span<const Significado> lista = Posicoes(faixas, c->PapelDa(banda));
            const auto achado = std::ranges::find(lista, cor, &Significado::cor);
            // A failed check returns from the test, so the end iterator is not turned into a
            // position. The size check that follows ties the calculator's items to the same list.
            QVERIFY(achado != lista.end());
            QCOMPARE(c->Itens(banda).size(), lista.size());
            c->Passo(banda, int(achado - lista.begin()));
            QCOMPARE(c->IndiceCor(banda), cor);
            esperadas.push_back(cor);
        }
        QCOMPARE(c->LeituraAtual().cores, esperadas);
        // QTEST fetches the expected text from the named column itself, so these columns need no
        // QFETCH.
        QTEST(QString::fromStdString(c->Valor()), "valor");
        QTEST(QString::fromStdString(c->ValorComTolerancia()), "comTolerancia");
        QTEST(QString::fromStdString(c->ValoresTolerados()), "tolerados");
        QTEST(QString::fromStdString(c->Margem()), "margem");
    }
}

QTEST_APPLESS_MAIN(TesteCalculadoras)
#include "tst_calculadoras.moc"
