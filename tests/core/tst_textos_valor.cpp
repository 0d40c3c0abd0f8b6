/*
 * Pins the exact text that numbers take on the way out and the strings that parse on the way back,
 * in a notation with a decimal comma and dots for thousands. Data slots fill the rows that their
 * matching slots fetch and compare. The setup slot runs first and may switch the whole process to
 * another locale, so the later slots also show that the results do not depend on it. The last slot
 * joins both directions: a number is formatted with P4, stripped of its dots and read back.
 */
#include "core/TextosValor.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <locale>

using namespace bandoro;

class TesteTextosValor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formataNumero_data();
    void formataNumero();
    void formataNumeroRecusaNaoFinitos();
    void textoGeral_data();
    void textoGeral();
    void leInteiro_data();
    void leInteiro();
    void leNumero_data();
    void leNumero();
    void textosMalFormados_data();
    void textosMalFormados();
    void textoFaixaTolerada_data();
    void textoFaixaTolerada();
    void idaEVoltaDeTodosOsValores();
};

void TesteTextosValor::initTestCase()
{
    // Under CTest this binary also runs with a locale whose separators are the opposite of
    // ours; make sure that locale really is in force, or the run would prove nothing.
    const QByteArray esperada = qgetenv("BANDORO_LOCALIDADE_ESPERADA");
    // Without the variable the run keeps the locale it started with, so a plain run needs no extra
    // locale installed.
    if (esperada.isEmpty())
        return;
    // setlocale reports an unknown locale by returning null, so this check fails with a clear
    // message before std::locale("") below could throw. A failure in this slot keeps the other
    // tests from running.
    QVERIFY2(std::setlocale(LC_ALL, "") != nullptr,
             "locale " + esperada + " is not installed on this machine");
    // Streams created from here on take the C++ global locale, so it is switched as well as the C
    // one.
    std::locale::global(std::locale(""));
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray("."));
    QCOMPARE(QByteArray(std::localeconv()->thousands_sep), QByteArray(","));
}

// clang-format off
void TesteTextosValor::formataNumero_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("p4");
    QTest::addColumn<QString>("texto");

    QTest::newRow("zero-p2") << 0.0 << false << "0";
    QTest::newRow("zero-p4") << 0.0 << true << "0";
    QTest::newRow("meio-p4") << 0.5 << true << "0,5";
    QTest::newRow("cem-sem-virgula") << 100.0 << true << "100";
    QTest::newRow("quatro-virgula-sete") << 4.7 << true << "4,7";
    QTest::newRow("milhar") << 47000.0 << true << "47.000";
    QTest::newRow("milhoes-p2") << 47000000.0 << false << "47.000.000";
    QTest::newRow("quatro-casas") << 0.4465 << true << "0,4465";
    // The subtraction leaves binary noise far beyond the fourth decimal; rounding to four places
    // must remove it.
    QTest::newRow("ruido-binario-0,47-menos-0,0235") << 0.47 - 0.0235 << true << "0,4465";
    QTest::newRow("bilhao-agrupado-alem-do-padrao") << 1089000000.0 << true << "1.089.000.000";
    // The double nearest 0.475 lies slightly below it, so rounding its exact binary value to two
    // places would give 0,47. The expected 0,48 needs the tie to be decided on the decimal value.
    QTest::newRow("p2-arredonda-duas-casas") << 0.475 << false << "0,48";
    QTest::newRow("mil-exato") << 1000.0 << false << "1.000";
    QTest::newRow("novecentos-noventa-e-nove") << 999.0 << true << "999";
    // The sign stays outside the grouping: four whole digits still give one dot.
    QTest::newRow("negativo") << -1234.5 << true << "-1.234,5";
}
// clang-format on

void TesteTextosValor::formataNumero()
{
    QFETCH(double, valor);
    QFETCH(bool, p4);
    QFETCH(QString, texto);
    QCOMPARE(QString::fromStdString(FormataNumero(valor, p4 ? Padrao::P4 : Padrao::P2)), texto);
}

void TesteTextosValor::formataNumeroRecusaNaoFinitos()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormataNumero(std::nan(""), Padrao::P4));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormataNumero(HUGE_VAL, Padrao::P2));
    // 1e300 is finite, so it is refused for its size and with a different exception from NaN and
    // infinity.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, FormataNumero(1e300, Padrao::P4));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TextoGeral(std::nan("")));
}

// clang-format off
void TesteTextosValor::textoGeral_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("sete") << 7.0 << "7";
    QTest::newRow("sem-agrupamento") << 470000000.0 << "470000000";
    QTest::newRow("decimal") << 4.7 << "4,7";
    QTest::newRow("centesimo") << 0.01 << "0,01";
    QTest::newRow("dividido-por-cem") << 99 / 100.0 << "0,99";
    QTest::newRow("dez") << 10.0 << "10";
    // The sum is 0.30000000000000004 at seventeen digits; at fifteen it is 0,3.
    QTest::newRow("quinze-digitos") << 0.1 + 0.2 << "0,3";
}
// clang-format on

void TesteTextosValor::textoGeral()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(QString::fromStdString(TextoGeral(valor)), texto);
}

// clang-format off
void TesteTextosValor::leInteiro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor");

    QTest::newRow("zeros") << "00000" << 0;
    QTest::newRow("zero-a-esquerda") << "07" << 7;
    QTest::newRow("maior-valor-da-calculadora") << "990000000" << 990000000;
    // The largest signed 32-bit value must still be read; one more is among the refusals further
    // down.
    QTest::newRow("limite-32-bits") << "2147483647" << 2147483647;
}
// clang-format on

void TesteTextosValor::leInteiro()
{
    QFETCH(QString, texto);
    QFETCH(int, valor);
    QCOMPARE(LeInteiro(texto.toStdString()), valor);
}

// clang-format off
void TesteTextosValor::leNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");

    QTest::newRow("centesimo") << "0,01" << 0.01;
    QTest::newRow("inteiro") << "47000" << 47000.0;
    QTest::newRow("quatro-casas") << "0,4465" << 0.4465;
    // Digits may be missing before the comma but not after it: «,5» is 0.5, while «4,» is refused
    // below.
    QTest::newRow("sem-parte-inteira") << ",5" << 0.5;
    QTest::newRow("zeros-a-esquerda") << "007,50" << 7.5;
}
// clang-format on

void TesteTextosValor::leNumero()
{
    QFETCH(QString, texto);
    QFETCH(double, valor);
    QCOMPARE(LeNumero(texto.toStdString()), valor);
}

// clang-format off
void TesteTextosValor::textosMalFormados_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("inteiro");
    QTest::addColumn<bool>("foraDaFaixa");

    // The two flags pick the function and the exception: the first chooses LeInteiro over
    // LeNumero, the second out_of_range over invalid_argument.
    QTest::newRow("inteiro-vazio") << "" << true << false;
    QTest::newRow("inteiro-com-espaco") << " 7" << true << false;
    QTest::newRow("inteiro-com-sinal") << "-7" << true << false;
    QTest::newRow("inteiro-com-letra") << "4W" << true << false;
    QTest::newRow("inteiro-com-virgula") << "4,7" << true << false;
    QTest::newRow("inteiro-acima-de-32-bits") << "2147483648" << true << true;
    // Twenty-three digits overflow 64 bits too, so the size has to be caught without relying on a
    // wider integer to hold the value.
    QTest::newRow("inteiro-enorme") << "99999999999999999999999" << true << true;
    QTest::newRow("numero-vazio") << "" << false << false;
    QTest::newRow("numero-so-virgula") << "," << false << false;
    QTest::newRow("numero-virgula-no-fim") << "4," << false << false;
    QTest::newRow("numero-duas-virgulas") << "1,2,3" << false << false;
    // Grouping dots are refused, so 47.000 cannot be taken for 47; callers strip them first.
    QTest::newRow("numero-com-ponto") << "47.000" << false << false;
    QTest::newRow("numero-com-ohm") << "47W" << false << false;
    // Sixteen digits, one more than a double is guaranteed to carry through decimal text and back.
    QTest::newRow("numero-digitos-demais") << "1234567890123456" << false << true;
}
// clang-format on

void TesteTextosValor::textosMalFormados()
{
    QFETCH(QString, texto);
    QFETCH(bool, inteiro);
    QFETCH(bool, foraDaFaixa);
    const std::string t = texto.toStdString();
    // out_of_range and invalid_argument are siblings under logic_error, so neither check would
    // accept the other's exception.
    if (inteiro && foraDaFaixa)
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, LeInteiro(t));
    else if (inteiro)
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LeInteiro(t));
    else if (foraDaFaixa)
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, LeNumero(t));
    else
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LeNumero(t));
}

// clang-format off
void TesteTextosValor::textoFaixaTolerada_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("tolerancia");
    QTest::addColumn<QString>("faixa");

    QTest::newRow("47k-5%") << 47000.0 << 5 << "44.650W ~ 49.350W";
    // The margin is 0,47 × 5 / 100 = 0,0235, so both ends need all four decimals of P4.
    QTest::newRow("0,47-5%") << 0.47 << 5 << "0,4465W ~ 0,4935W";
    QTest::newRow("990M-10%") << 990000000.0 << 10 << "891.000.000W ~ 1.089.000.000W";
    QTest::newRow("zero") << 0.0 << 5 << "0W ~ 0W";
    QTest::newRow("0,01-10%") << 0.01 << 10 << "0,009W ~ 0,011W";
    QTest::newRow("0,47-10%") << 0.47 << 10 << "0,423W ~ 0,517W";
}
// clang-format on

void TesteTextosValor::textoFaixaTolerada()
{
    QFETCH(double, valor);
    QFETCH(int, tolerancia);
    QFETCH(QString, faixa);
    QCOMPARE(QString::fromStdString(TextoFaixaTolerada(valor, tolerancia)), faixa);
}

// Every value the band combinations can give, and both ends of its range under every
// tolerance, must survive writing with P4 and reading back.
void TesteTextosValor::idaEVoltaDeTodosOsValores()
{
    const int tolerancias[] = {1, 2, 3, 4, 5, 10};
    int falhas = 0;
    for (int digitos = 0; digitos <= 99; ++digitos) {
        for (int multiplicador = 0; multiplicador < 10; ++multiplicador) {
            // Multipliers 0 to 7 are powers of ten; 8 divides by 10 and 9 by 100, so digits 47
            // with multiplier 9 give 0.47. Dividing by an exact 10.0 or 100.0 rounds once, whereas
            // 0.1 and 0.01 are already inexact as factors.
            const double v = multiplicador < 8 ? digitos * std::pow(10.0, multiplicador)
                                               : digitos / (multiplicador == 8 ? 10.0 : 100.0);
            for (int t : tolerancias) {
                // The smallest step of v is 0.01 and t is a whole percentage, so each end is a
                // multiple of 0.0001 apart from binary noise. That is why four decimals lose
                // nothing.
                const double delta = t * v / 100;
                for (double x : {v, v - delta, v + delta}) {
                    // RemovePontos has to come before LeNumero, which refuses dots.
                    const double lido = LeNumero(RemovePontos(FormataNumero(x, Padrao::P4)));
                    if (std::fabs(lido - x) > 1e-12 * std::max(1.0, x) && ++falhas <= 5)
                        qWarning("%.17g read back as %.17g", x, lido);
                }
            }
        }
    }
    // Checked once after the loops, so a failing run reports the total and does not stop at the
    // first mismatch.
    QCOMPARE(falhas, 0);
}

QTEST_APPLESS_MAIN(TesteTextosValor)
#include "tst_textos_valor.moc"
