/*
 * Checks the lookup functions of the colour code: colour index to name and fill, and list position
 * to colour or text for multipliers and tolerances. Table rows pin down the expected pairs, and a
 * last test checks that indexes outside the tables throw std::out_of_range.
 */
#include "core/CodigoCores.h"

#include <QtTest>

using namespace bandoro;

class TesteCodigoCores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coresENomes_data();
    void coresENomes();
    void multiplicador_data();
    void multiplicador();
    void tolerancia_data();
    void tolerancia();
    void posicoesForaDaFaixa();
};

// clang-format off
void TesteCodigoCores::coresENomes_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("vermelho");
    QTest::addColumn<int>("verde");
    QTest::addColumn<int>("azul");

    QTest::newRow("preto") << 0 << "Preto" << 0 << 0 << 0;
    QTest::newRow("marrom") << 1 << "Marrom" << 143 << 121 << 101;
    QTest::newRow("vermelho") << 2 << "Vermelho" << 232 << 30 << 30;
    QTest::newRow("laranja") << 3 << "Laranja" << 223 << 136 << 40;
    QTest::newRow("amarelo") << 4 << "Amarelo" << 255 << 255 << 0;
    QTest::newRow("verde") << 5 << "Verde" << 100 << 207 << 48;
    QTest::newRow("azul") << 6 << "Azul" << 0 << 0 << 255;
    QTest::newRow("violeta") << 7 << "Violeta" << 177 << 49 << 191;
    // Grey is the lighter one here and silver the darker, the reverse of the fills in the printed
    // table, so one palette cannot replace the other.
    QTest::newRow("cinza-claro") << 8 << "Cinza" << 192 << 192 << 192;
    QTest::newRow("branco") << 9 << "Branco" << 255 << 255 << 255;
    QTest::newRow("dourado") << 10 << "Dourado" << 210 << 188 << 34;
    QTest::newRow("prata-escuro") << 11 << "Prata" << 128 << 128 << 128;
    QTest::newRow("rosa") << 12 << "Rosa" << 255 << 105 << 180;
}
// clang-format on

void TesteCodigoCores::coresENomes()
{
    QFETCH(int, indice);
    QFETCH(QString, nome);
    QFETCH(int, vermelho);
    QFETCH(int, verde);
    QFETCH(int, azul);

    const ValorCor cor = CorDoIndice(indice);
    // Red is in the lowest byte and blue in the third: brown, 143, 121, 101, is 0x65798F. The top
    // byte must stay zero.
    QCOMPARE(int(cor & 0xFF), vermelho);
    QCOMPARE(int((cor >> 8) & 0xFF), verde);
    QCOMPARE(int((cor >> 16) & 0xFF), azul);
    QCOMPARE(int(cor >> 24), 0);
    QCOMPARE(QString::fromUtf8(NomeDoIndice(indice)), nome); // "Vermelho" whole, 8 characters
}

// clang-format off
void TesteCodigoCores::multiplicador_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<int>("indice");

    // For powers 0 to 7 the position equals the colour index.
    for (int p = 0; p < 8; ++p)
        QTest::addRow("potencia-%d", p) << p << p;
    // The two divisors break that match: positions 8 and 9 skip grey and white and go to gold, 10,
    // and silver, 11.
    QTest::newRow("divide-10-dourado") << 8 << 10;
    QTest::newRow("divide-100-prata") << 9 << 11;
}
// clang-format on

void TesteCodigoCores::multiplicador()
{
    QFETCH(int, posicao);
    QFETCH(int, indice);
    QCOMPARE(int(IndiceCorMultiplicador(posicao)), indice);
}

// clang-format off
void TesteCodigoCores::tolerancia_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("texto");

    QTest::newRow("1%-marrom") << 0 << 1 << "1%";
    QTest::newRow("2%-vermelho") << 1 << 2 << "2%";
    QTest::newRow("3%-laranja") << 2 << 3 << "3%";
    QTest::newRow("4%-amarelo") << 3 << 4 << "4%";
    // Positions 0 to 3 are one below their colour index; from here on they jump to the metallic
    // colours.
    QTest::newRow("5%-dourado") << 4 << 10 << "5%";
    QTest::newRow("10%-prata") << 5 << 11 << "10%";
}
// clang-format on

void TesteCodigoCores::tolerancia()
{
    QFETCH(int, posicao);
    QFETCH(int, indice);
    QFETCH(QString, texto);
    QCOMPARE(int(IndiceCorTolerancia(posicao)), indice);
    QCOMPARE(QString::fromUtf8(TextoTolerancia(posicao)), texto);
}

// Tries the first index past the end of each table, so adding an entry means moving its limit
// here: 13 colours, 10 digits, 10 multipliers and 6 tolerances. The two calls with -1 check the
// lower end.
void TesteCodigoCores::posicoesForaDaFaixa()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, CorDoIndice(13));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, NomeDoIndice(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, IndiceCorDigito(10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, IndiceCorMultiplicador(10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, IndiceCorMultiplicador(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, IndiceCorTolerancia(6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, TextoTolerancia(6));
}

QTEST_APPLESS_MAIN(TesteCodigoCores)
#include "tst_codigo_cores.moc"
