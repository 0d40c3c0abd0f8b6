// The standard-value hint and the result line for the clipboard.
#include "core/SeriesE.h"
#include "core/TextoResultado.h"

#include <QtTest>

using namespace bandoro;

// Each _data slot fills the rows for the slot named like it without the suffix. QFETCH looks
// columns up by name and type, so a renamed or retyped column has to change in both places.
class TesteResultado : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seriesQueContem_data();
    void seriesQueContem();
    void dicaSerieE_data();
    void dicaSerieE();
    void codigoLetras_data();
    void codigoLetras();
    void textoResultado_data();
    void textoResultado();
    void textoParaLeitor_data();
    void textoParaLeitor();
};

namespace {

// A string_view need not end in a null, so the size is passed along with the pointer.
QStringList Nomes(const std::vector<std::string_view> &nomes)
{
    QStringList lista;
    for (std::string_view nome : nomes)
        lista << QString::fromLatin1(nome.data(), qsizetype(nome.size()));
    return lista;
}

} // namespace

// clang-format off
void TesteResultado::seriesQueContem_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QStringList>("series");

    // The lists are compared in order, so the series must come back from the coarsest to the
    // finest.
    const QStringList todas{"E6", "E12", "E24", "E48", "E96", "E192"};
    QTest::newRow("10-em-todas") << 10.0 << todas;
    QTest::newRow("100-mil-em-todas") << 100000.0 << todas;
    // The digits 4.7 are in E6, E12, E24 and E192, but E48 and E96 go from 4.64 to 4.75. A finer
    // series therefore does not always contain a coarser one.
    QTest::newRow("47k") << 47000.0 << QStringList{"E6", "E12", "E24", "E192"};
    QTest::newRow("0,47") << 0.47 << QStringList{"E6", "E12", "E24", "E192"};
    // E192 steps from 9.09 to 9.20, so 9.1 belongs to E24 alone.
    QTest::newRow("91-so-e24") << 91.0 << QStringList{"E24"};
    QTest::newRow("11-e24-e-e48-acima") << 11.0 << QStringList{"E24", "E48", "E96", "E192"};
    QTest::newRow("99-em-nenhuma") << 99.0 << QStringList{};
    QTest::newRow("zero") << 0.0 << QStringList{};
    // The same digits as 99, seven decades up: 9.9 lies above 9.88, the last E192 value, so the
    // answer stays empty.
    QTest::newRow("990-milhoes") << 990e6 << QStringList{};
}

void TesteResultado::dicaSerieE_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("dica");

    QTest::newRow("10") << 10.0
        << "Valor comercial das séries E6, E12, E24, E48, E96 e E192";
    // A single series needs the singular wording, «da série» instead of «das séries».
    QTest::newRow("91-uma-serie") << 91.0 << "Valor comercial da série E24";
    QTest::newRow("46k") << 46000.0
        << "46.000 Ω não é valor comercial da série E24; os mais próximos são 43.000 Ω e 47.000 Ω";
    // 91 is the last E24 value of its decade, so the upper neighbour comes from the next one: 10
    // times 10 gives 100.
    QTest::newRow("99-antes-da-decada") << 99.0
        << "99 Ω não é valor comercial da série E24; os mais próximos são 91 Ω e 100 Ω";
    QTest::newRow("95-atravessa-a-decada") << 95.0
        << "95 Ω não é valor comercial da série E24; os mais próximos são 91 Ω e 100 Ω";
    // The same crossing below one ohm, where the upper neighbour loses its decimals: 0,91 and then
    // 1.
    QTest::newRow("0,95") << 0.95
        << "0,95 Ω não é valor comercial da série E24; os mais próximos são 0,91 Ω e 1 Ω";
    // 98.8 is an E192 value, yet the hint is judged against E24, so it still gets the two
    // neighbours and not a list of series.
    QTest::newRow("so-e192-nao-basta") << 98.8
        << "98,8 Ω não é valor comercial da série E24; os mais próximos são 91 Ω e 100 Ω";
    // Zero has no decade to search and gets an empty hint.
    QTest::newRow("zero-sem-dica") << 0.0 << "";
}

void TesteResultado::codigoLetras_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("codigo");

    QTest::newRow("47k") << "47.000" << "47K";
    // The letter takes the place of the decimal comma: 4.700 is 4,7 thousand, hence 4K7.
    QTest::newRow("4k7") << "4.700" << "4K7";
    QTest::newRow("1k") << "1.000" << "1K";
    // The unit is the largest that leaves at least one whole digit, so 150.000 is 150K and not
    // 0M15.
    QTest::newRow("150k") << "150.000" << "150K";
    QTest::newRow("4m7") << "4.700.000" << "4M7";
    QTest::newRow("990m") << "990.000.000" << "990M";
    QTest::newRow("470r") << "470" << "470R";
    QTest::newRow("10r") << "10" << "10R";
    QTest::newRow("4r7") << "4,7" << "4R7";
    // Below one ohm the unit stays R and the zero before it is kept, giving 0R47.
    QTest::newRow("0r47-dividido-por-100") << "0,47" << "0R47";
    QTest::newRow("0r01") << "0,01" << "0R01";
    QTest::newRow("zero") << "0" << "0R";
}

void TesteResultado::textoResultado_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("tolerancia");
    QTest::addColumn<QList<int>>("cores");
    QTest::addColumn<QString>("texto");

    // The margin is 47.000 × 5 / 100 = 2.350, which gives 44.650 and 49.350. The colours are
    // numeric codes in band order; here 4, 7, 3 and 10 must come out as Amarelo, Violeta, Laranja
    // and Dourado.
    QTest::newRow("amarelo-violeta-laranja-dourado") << "47.000" << 5 << QList<int>{4, 7, 3, 10}
        << "47.000 Ω ±5% (44.650 Ω ~ 49.350 Ω) — Amarelo, Violeta, Laranja, Dourado — 47K";
    // The margin of 0,025 needs three decimals, so the ends of the range cannot be cut to two.
    QTest::newRow("dividido-por-10") << "0,5" << 5 << QList<int>{0, 5, 10, 10}
        << "0,5 Ω ±5% (0,475 Ω ~ 0,525 Ω) — Preto, Verde, Dourado, Dourado — 0R5";
    QTest::newRow("dividido-por-100") << "0,47" << 10 << QList<int>{4, 7, 11, 11}
        << "0,47 Ω ±10% (0,423 Ω ~ 0,517 Ω) — Amarelo, Violeta, Prata, Prata — 0R47";
    // The upper end, 990 + 99 = 1.089 million, passes the largest nominal value in these rows and
    // must still be grouped.
    QTest::newRow("990-milhoes") << "990.000.000" << 10 << QList<int>{9, 9, 7, 11}
        << "990.000.000 Ω ±10% (891.000.000 Ω ~ 1.089.000.000 Ω) — Branco, Branco, Violeta, Prata — 990M";
    QTest::newRow("zero") << "0" << 5 << QList<int>{0, 0, 0, 10}
        << "0 Ω ±5% (0 Ω ~ 0 Ω) — Preto, Preto, Preto, Dourado — 0R";
}
// clang-format on

void TesteResultado::seriesQueContem()
{
    QFETCH(double, valor);
    QFETCH(QStringList, series);
    QCOMPARE(Nomes(SeriesQueContem(valor)), series);
}

void TesteResultado::dicaSerieE()
{
    QFETCH(double, valor);
    QFETCH(QString, dica);
    QCOMPARE(QString::fromStdString(DicaSerieE(valor)), dica);
}

void TesteResultado::codigoLetras()
{
    QFETCH(QString, valor);
    QFETCH(QString, codigo);
    // LeExato has to take the grouping dots in these inputs, for instance 4.700 as four thousand
    // seven hundred.
    QCOMPARE(QString::fromStdString(CodigoLetras(LeExato(valor.toStdString()))), codigo);
}

void TesteResultado::textoResultado()
{
    QFETCH(QString, valor);
    QFETCH(int, tolerancia);
    QFETCH(QList<int>, cores);
    QFETCH(QString, texto);
    // The members are filled by position, so this initialiser depends on their declaration order.
    // The tolerance comes from its own column and is not worked out from the colours, so a row has
    // to keep the two consistent by hand.
    const Leitura leitura{{cores.begin(), cores.end()},
                          LeExato(valor.toStdString()),
                          ValorExato{tolerancia},
                          std::nullopt};
    QCOMPARE(QString::fromStdString(TextoResultado(leitura)), texto);
}

void TesteResultado::textoParaLeitor_data()
{
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("falado");
    // The stored text marks ohms with a W, which a screen reader would speak as a letter; the
    // spoken form spells the unit out.
    QTest::newRow("valor") << "47.000W"
                           << "47.000 ohms";
    QTest::newRow("valor-e-tolerancia") << "47.000W 5%"
                                        << "47.000 ohms 5%";
    QTest::newRow("decimal") << "0,47W"
                             << "0,47 ohms";
    // The tilde becomes «de … a …», so the range is heard as a phrase. A range with equal ends, as
    // in the zero row, keeps the same form.
    QTest::newRow("faixa") << "44.650W ~ 49.350W"
                           << "de 44.650 ohms a 49.350 ohms";
    QTest::newRow("faixa-zero") << "0W ~ 0W"
                                << "de 0 ohms a 0 ohms";
}

void TesteResultado::textoParaLeitor()
{
    QFETCH(QString, armazenado);
    QFETCH(QString, falado);
    QCOMPARE(QString::fromStdString(TextoParaLeitor(armazenado.toStdString())), falado);
}

QTEST_APPLESS_MAIN(TesteResultado)
#include "tst_resultado.moc"
