#include "CalculadoraCores.h"
#include "CalculadoraValor.h"

#include <QtTest>

using namespace bandoro;

using Indices = QList<int>;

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
};

static Indices IndicesCores(const CalculadoraCores &c)
{
    return {c.IndiceCor(1), c.IndiceCor(2), c.IndiceCor(3), c.IndiceCor(4)};
}

static Indices IndicesCores(const CalculadoraValor &c)
{
    return {c.IndiceCor(1), c.IndiceCor(2), c.IndiceCor(3), c.IndiceCor(4)};
}

void TesteCalculadoras::coresAoAbrir()
{
    const CalculadoraCores c;
    QCOMPARE(c.lbFinal(), "0W");
    QCOMPARE(c.lbValoresTolerados(), "0W ~ 0W");
    QCOMPARE(c.lbMargem(), "Valores Tolerados: 1%");
    QCOMPARE(c.lbVal(3), " ");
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

    QTest::newRow("amarelo-violeta-laranja-dourado")
        << Indices{4, 7, 3, 4} << "000" << "47.000W" << "44.650W ~ 49.350W"
        << "Valores Tolerados: 5%" << Indices{4, 7, 3, 10};
    QTest::newRow("amarelo-violeta-laranja-marrom")
        << Indices{4, 7, 3, 0} << "000" << "47.000W" << "46.530W ~ 47.470W"
        << "Valores Tolerados: 1%" << Indices{4, 7, 3, 1};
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
        c.PassoBanda(banda, posicoes[banda - 1]);
    QCOMPARE(QString::fromStdString(c.lbVal(3)), sufixo);
    QCOMPARE(QString::fromStdString(c.lbFinal()), ideal);
    QCOMPARE(QString::fromStdString(c.lbValoresTolerados()), faixa);
    QCOMPARE(QString::fromStdString(c.lbMargem()), margem);
    QCOMPARE(IndicesCores(c), cores);
}

void TesteCalculadoras::coresValorZeroNaoMostraFaixaAntiga()
{
    CalculadoraCores c;
    c.PassoBanda(1, 4);
    c.PassoBanda(2, 7);
    c.PassoBanda(3, 3);
    QCOMPARE(c.lbValoresTolerados(), "46.530W ~ 47.470W");
    c.PassoBanda(4, 5);
    c.PassoBanda(1, 0);
    c.PassoBanda(2, 0);
    QCOMPARE(c.lbFinal(), "0W");
    QCOMPARE(c.lbValoresTolerados(), "0W ~ 0W");
    QCOMPARE(c.lbMargem(), "Valores Tolerados: 10%");
}

void TesteCalculadoras::coresRecusaBandaOuPosicaoInexistente()
{
    CalculadoraCores c;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.PassoBanda(0, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.PassoBanda(5, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.PassoBanda(1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.PassoBanda(3, -1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.PassoBanda(4, 6));
    // A refused step leaves the state as it was.
    QCOMPARE(c.lbFinal(), "0W");
    QCOMPARE(c.lbVal(4), "1%");
    QCOMPARE(IndicesCores(c), Indices({0, 0, 0, 1}));
}

void TesteCalculadoras::valorAoAbrir()
{
    const CalculadoraValor c;
    QCOMPARE(c.lbValorCalculado(), "0W 5%");
    QCOMPARE(c.lbValoresTolerados(), "0W ~ 0W");
    QCOMPARE(IndicesCores(c), Indices({0, 0, 0, 10}));
    QVERIFY(!c.MultiplicadorHabilitado());
    QCOMPARE(c.Item(4), 4);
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
    for (int lista = 1; lista <= 4; ++lista)
        c.Muda(lista, itens[lista - 1]);
    QCOMPARE(QString::fromStdString(c.lbValorCalculado()), valor);
    QCOMPARE(QString::fromStdString(c.lbValoresTolerados()), faixa);
    QCOMPARE(IndicesCores(c), cores);
}

void TesteCalculadoras::valorPrimeiroDigitoVazioZeraMultiplicador()
{
    CalculadoraValor c;
    c.Muda(1, 4);
    QVERIFY(c.MultiplicadorHabilitado());
    c.Muda(2, 7);
    c.Muda(3, 8);
    QCOMPARE(c.lbValorCalculado(), "4,7W 5%");
    c.Muda(1, 0);
    QVERIFY(!c.MultiplicadorHabilitado());
    QCOMPARE(c.Item(3), 0);
    QCOMPARE(c.lbValorCalculado(), "7W 5%");
    QCOMPARE(c.lbValoresTolerados(), "6,65W ~ 7,35W");
    QCOMPARE(c.IndiceCor(3), TIndiceCor(0));
}

void TesteCalculadoras::valorRecusaListaOuItemInexistente()
{
    CalculadoraValor c;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Muda(0, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Muda(5, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Muda(1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Muda(4, 6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Muda(3, -1));
    QCOMPARE(c.lbValorCalculado(), "0W 5%");
}

// Both roads from bands to texts must agree on every resistor with a non-zero first digit.
void TesteCalculadoras::asDuasCalculadorasConcordam()
{
    int falhas = 0;
    for (int d1 = 1; d1 <= 9; ++d1)
        for (int d2 = 0; d2 <= 9; ++d2)
            for (int m = 0; m < 10; ++m)
                for (int t = 0; t < 6; ++t) {
                    CalculadoraCores cores;
                    CalculadoraValor valor;
                    const int posicoes[] = {d1, d2, m, t};
                    for (int banda = 1; banda <= 4; ++banda) {
                        cores.PassoBanda(banda, posicoes[banda - 1]);
                        valor.Muda(banda, posicoes[banda - 1]);
                    }
                    const std::string esperado =
                        cores.lbFinal() + ' ' + std::string(TextoTolerancia(t));
                    if ((valor.lbValorCalculado() != esperado ||
                         valor.lbValoresTolerados() != cores.lbValoresTolerados() ||
                         IndicesCores(valor) != IndicesCores(cores)) &&
                        ++falhas <= 5)
                        qWarning("%d-%d-%d-%d: %s / %s", d1, d2, m, t,
                                 valor.lbValorCalculado().c_str(), esperado.c_str());
                }
    QCOMPARE(falhas, 0);
}

QTEST_APPLESS_MAIN(TesteCalculadoras)
#include "tst_calculadoras.moc"
