/*
 * Checks the markings printed on SMD resistors, from code to value and from value to code.
 * LeCodigoSMD reads three or four digits, R as decimal comma, or an EIA-96 index with a letter;
 * CoresDoCodigoSMD takes the same code on to colour bands, and MarcacoesDoValor goes the other
 * way, giving up to three markings for a value. The tables pin individual codes and messages,
 * while two exhaustive loops cover the EIA-96 codes and the round trip of the E192 values. Values
 * stay exact decimals throughout.
 */
#include "core/CodigoSMD.h"
#include "core/SeriesE.h"
#include "core/TextoResultado.h"

#include <QtTest>

using namespace bandoro;

class TesteCodigoSMD : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codigos_data();
    void codigos();
    void recusas_data();
    void recusas();
    void todosOsCodigosEIA96();
    void marcacoes_data();
    void marcacoes();
    void marcacoesVoltamAoValor();
};

void TesteCodigoSMD::codigos_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("ohms");
    QTest::addColumn<QString>("tolerancia");
    QTest::addColumn<QString>("cores");

    // clang-format off
    QTest::newRow("tres-digitos") << "472" << "4.700" << "5" << "Amarelo, Violeta, Vermelho, Dourado";
    QTest::newRow("dez-ohms") << "100" << "10" << "5" << "Marrom, Preto, Preto, Dourado";
    QTest::newRow("zero-000") << "000" << "0" << "" << "Preto";
    QTest::newRow("zero-0") << "0" << "0" << "" << "Preto";
    QTest::newRow("zero-00") << " 00 " << "0" << "" << "Preto";
    // The last digit is a power of ten: 470 × 10² = 47.000. The length decides the rest: three
    // characters mean 5% and four bands, four characters mean 1% and five bands, and the codes
    // with R follow the same rule.
    QTest::newRow("quatro-digitos") << "4702" << "47.000" << "1" << "Amarelo, Violeta, Preto, Vermelho, Marrom";
    QTest::newRow("cem-ohms") << "1000" << "100" << "1" << "Marrom, Preto, Preto, Preto, Marrom";
    QTest::newRow("R-no-meio") << "4R7" << "4,7" << "5" << "Amarelo, Violeta, Dourado, Dourado";
    QTest::newRow("R-na-frente") << "R47" << "0,47" << "5" << "Amarelo, Violeta, Prata, Dourado";
    QTest::newRow("R-quatro-caracteres") << "47R0" << "47" << "1" << "Amarelo, Violeta, Preto, Dourado, Marrom";
    QTest::newRow("R-no-fim") << "10R" << "10" << "5" << "Marrom, Preto, Preto, Dourado";
    QTest::newRow("zero-0R") << "0R" << "0" << "" << "Preto";
    QTest::newRow("eia96-01A") << "01A" << "100" << "1" << "Marrom, Preto, Preto, Preto, Marrom";
    QTest::newRow("eia96-01C") << "01C" << "10.000" << "1" << "Marrom, Preto, Preto, Vermelho, Marrom";
    // The index selects an E96 value and the letter a power of ten: entry 96 is 976, and F
    // multiplies by 10⁵, which gives 97.600.000 Ω.
    QTest::newRow("eia96-96F") << "96F" << "97.600.000" << "1" << "Branco, Violeta, Azul, Verde, Marrom";
    QTest::newRow("eia96-01Z") << "01Z" << "0,1" << "1" << "Marrom, Preto, Preto, Rosa, Marrom";
    QTest::newRow("eia96-H-como-B") << "01H" << "1.000" << "1" << "Marrom, Preto, Preto, Marrom, Marrom";
    QTest::newRow("eia96-S-como-X") << "68S" << "49,9" << "1" << "Amarelo, Branco, Branco, Dourado, Marrom";
    QTest::newRow("minusculas-e-espacos") << "  01c " << "10.000" << "1" << "Marrom, Preto, Preto, Vermelho, Marrom";
    QTest::newRow("r-minusculo") << "4r7" << "4,7" << "5" << "Amarelo, Violeta, Dourado, Dourado";
    // 47 × 10⁹ is beyond four bands, whose largest multiplier is Violeta, 10⁷. The colours move to
    // five bands as 470 × 10⁸, but the tolerance stays at the 5% of a three-digit code.
    QTest::newRow("alem-de-violeta-em-5-faixas") << "479" << "47.000.000.000" << "5" << "Amarelo, Violeta, Preto, Cinza, Dourado";
    // clang-format on
}

void TesteCodigoSMD::codigos()
{
    QFETCH(QString, codigo);
    QFETCH(QString, ohms);
    QFETCH(QString, tolerancia);
    QFETCH(QString, cores);
    const LeituraSMD smd = LeCodigoSMD(codigo.toStdString());
    QCOMPARE(QString::fromStdString(FormataExato(smd.valor)), ohms);
    const Leitura leitura = CoresDoCodigoSMD(codigo.toStdString());
    // The zero-ohm codes have no tolerance, which the table writes as an empty cell.
    QCOMPARE(leitura.tolerancia ? QString::fromStdString(FormataExato(*leitura.tolerancia)) : "",
             tolerancia);
    QStringList nomes;
    for (TIndiceCor cor : leitura.cores)
        nomes << QString::fromUtf8(NomeDoIndice(cor));
    QCOMPARE(nomes.join(", "), cores);
}

void TesteCodigoSMD::recusas_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("motivo");

    // Starts with the closing quotation mark, because each row puts the opening one and the code
    // in front of it.
    const QString naoEh = QStringLiteral("\" não é um código SMD: use três ou quatro algarismos "
                                         "(472, 4702), R no lugar da vírgula (4R7) ou o EIA-96 "
                                         "(01C)");
    QTest::newRow("eia96-97") << "97A"
                              << "\"97A\": o código EIA-96 vai de 01 a 96";
    // Spaces are trimmed before the code is quoted, but its case is kept as typed. The range
    // message appears when the letter is valid and the index is not; an unknown letter, as in 01G,
    // gets the general message.
    QTest::newRow("eia96-00") << " 00b"
                              << "\"00b\": o código EIA-96 vai de 01 a 96";
    QTest::newRow("vazio") << "  "
                           << "o código SMD está vazio";
    QTest::newRow("R-duas-vezes") << "1R2R"
                                  << "\"1R2R" + naoEh;
    QTest::newRow("R-sozinho") << "R"
                               << "\"R" + naoEh;
    QTest::newRow("cinco-digitos") << "47021"
                                   << "\"47021" + naoEh;
    QTest::newRow("dois-digitos") << "47"
                                  << "\"47" + naoEh;
    QTest::newRow("um-digito-nao-zero") << "1"
                                        << "\"1" + naoEh;
    QTest::newRow("zero-e-um") << "01"
                               << "\"01" + naoEh;
    QTest::newRow("letra-desconhecida") << "01G"
                                        << "\"01G" + naoEh;
    QTest::newRow("R-em-cinco-caracteres") << "47R00"
                                           << "\"47R00" + naoEh;
    QTest::newRow("m-minusculo") << "4m7"
                                 << "\"4m7" + naoEh;
}

void TesteCodigoSMD::recusas()
{
    QFETCH(QString, codigo);
    QFETCH(QString, motivo);
    try {
        LeCodigoSMD(codigo.toStdString());
        QFAIL("accepted");
    } catch (const ErroCodigo &erro) {
        QCOMPARE(QString::fromUtf8(erro.what()), motivo);
    }
}

void TesteCodigoSMD::todosOsCodigosEIA96()
{
    // Every index with every letter, in both cases: the E96 value times the letter's power.
    const std::span<const int> e96 = DigitosDaSerie("E96");
    // H repeats the power of B, and S that of X. With both cases of 11 letters and 96 indices the
    // loops try 2112 codes.
    const std::pair<char, int> letras[] = {{'Z', -3}, {'Y', -2}, {'X', -1}, {'A', 0},
                                           {'B', 1},  {'C', 2},  {'D', 3},  {'E', 4},
                                           {'F', 5},  {'H', 1},  {'S', -1}};
    for (int indice = 1; indice <= 96; ++indice) {
        for (auto [letra, expoente] : letras) {
            for (char caixa : {letra, char(letra - 'A' + 'a')}) {
                const std::string codigo = {char('0' + indice / 10), char('0' + indice % 10),
                                            caixa};
                // Codes count from 1 and the series from 0. For "66B" the entry at 65 is 475, and
                // B makes it 4.750 Ω.
                const LeituraSMD smd = LeCodigoSMD(codigo);
                QVERIFY2(smd.valor == (ValorExato{e96[std::size_t(indice - 1)], expoente}),
                         codigo.c_str());
                QVERIFY(smd.tolerancia == ValorExato{1});
            }
        }
    }
}

void TesteCodigoSMD::marcacoes_data()
{
    QTest::addColumn<QString>("ohms");
    QTest::addColumn<QString>("tres");
    QTest::addColumn<QString>("quatro");
    QTest::addColumn<QString>("eia96"); // empty: none

    QTest::newRow("4k7") << "4.700"
                         << "472"
                         << "4701"
                         << "";
    QTest::newRow("10k-e96") << "10.000"
                             << "103"
                             << "1002"
                             << "01C";
    // Three characters carry two significant digits, so 475 × 10 gets no short marking, while four
    // characters and EIA-96 both hold it.
    QTest::newRow("4k75-so-quatro") << "4.750"
                                    << ""
                                    << "4751"
                                    << "66B";
    QTest::newRow("4,7") << "4,7"
                         << "4R7"
                         << "4R70"
                         << "";
    // Three digits can say 47 × 10⁰, hence "470". With four characters it would take 470 × 10⁻¹,
    // and the last digit cannot be negative, so R takes over: "47R0".
    QTest::newRow("47") << "47"
                        << "470"
                        << "47R0"
                        << "";
    QTest::newRow("0,47") << "0,47"
                          << "R47"
                          << "R470"
                          << "";
    QTest::newRow("0,1-e96") << "0,1"
                             << "R10"
                             << "R100"
                             << "01Z";
    QTest::newRow("zero") << "0"
                          << "000"
                          << "0000"
                          << "";
    // The last digit stops at 9: 100 × 10⁹ fits four digits, but two significant digits would need
    // 10 × 10¹⁰. At 10¹² no form is left, and the result is three empty markings, not an
    // exception.
    QTest::newRow("100G-so-quatro") << "100.000.000.000"
                                    << ""
                                    << "1009"
                                    << "";
    QTest::newRow("grande-demais") << "1.000.000.000.000"
                                   << ""
                                   << ""
                                   << "";
}

void TesteCodigoSMD::marcacoes()
{
    QFETCH(QString, ohms);
    const MarcacoesSMD m = MarcacoesDoValor(LeExato(ohms.toStdString()));
    const auto texto = [](const std::optional<std::string> &t) {
        return QString::fromStdString(t.value_or(""));
    };
    QTEST(texto(m.tresDigitos), "tres");
    QTEST(texto(m.quatroDigitos), "quatro");
    QTEST(texto(m.eia96), "eia96");
}

void TesteCodigoSMD::marcacoesVoltamAoValor()
{
    // Every E192 value from 0,1 Ω to 1 GΩ: each marking it gets reads back as the value.
    int marcacoes = 0;
    for (int expoente = -3; expoente <= 6; ++expoente) {
        for (int digitos : DigitosDaSerie("E192")) {
            const ValorExato valor{digitos, expoente};
            const MarcacoesSMD m = MarcacoesDoValor(valor);
            for (const std::optional<std::string> &codigo :
                 {m.tresDigitos, m.quatroDigitos, m.eia96}) {
                if (!codigo)
                    continue;
                QVERIFY2(LeCodigoSMD(*codigo).valor == valor, codigo->c_str());
                ++marcacoes;
            }
            // From 10⁻² to 10⁶ a four-character marking is mandatory: 102 × 10⁻² is "1R02" and 102
            // × 10⁶ is "1026". At 10⁻³ its absence is tolerated, but a marking that is given must
            // still read back.
            QVERIFY(m.quatroDigitos || expoente < -2 || expoente > 6);
        }
    }
    // The loops make 10 × 192 = 1920 values, so four-character markings alone cannot pass 2000.
    // The threshold makes sure that the other forms were produced and read back too.
    QVERIFY(marcacoes > 2000);
}

QTEST_APPLESS_MAIN(TesteCodigoSMD)
#include "tst_codigo_smd.moc"
