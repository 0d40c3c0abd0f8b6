// The colour model's table: what is written reads back the same, and a table that is not a
// whole model is refused with the line and the reason, never half read.
#include "core/ModeloCores.h"

#include <QtTest>

#include <sstream>

using namespace bandoro;

namespace {

std::string Escrito(const ModeloCores &modelo)
{
    std::ostringstream saida;
    // The note spans two lines, so reading the table back also checks that neither of them is
    // taken for a row.
    EscreveModelo(saida, modelo, "Um modelo\nde teste.");
    return saida.str();
}

// The table of the hand-set model with `de` replaced by `para`.
QByteArray Trocado(const char *de, const char *para)
{
    QByteArray tabela = QByteArray::fromStdString(Escrito(ModeloInicial()));
    // Only the first match is changed, so `de` must first occur in the row a case means to spoil.
    // The cases that expect «linha 6» depend on this.
    const qsizetype onde = tabela.indexOf(de);
    if (onde < 0)
        qFatal("the table has no «%s»", de);
    // `strlen` counts bytes, as `QByteArray` does, so text with accents such as «à mão» is
    // replaced whole.
    return tabela.replace(onde, qsizetype(std::strlen(de)), para);
}

} // namespace

class TesteModeloCores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lidoComoEscrito();
    // Qt Test pairs this with the test of the same name without `_data`, and runs that test once
    // for each row added here.
    void tabelaQueNaoEModelo_data();
    void tabelaQueNaoEModelo();
};

void TesteModeloCores::lidoComoEscrito()
{
    ModeloCores modelo = ModeloInicial();
    modelo.referencias.push_back({Vermelho, {47.3, 72.5, -26.1, 8.1, 6, 6.2}, "outra fonte"});
    modelo.corpoAzulClaro = {68.5, -12.5, -30.5, 5.5, 3.5, 4.5};
    modelo.temperatura = 1.25;
    modelo.desvioDaTinta = 1.375;
    modelo.pesoSemPonta = 0.3;
    modelo.calibracao.pesos[Sinal::Nitidez] = -2.375;
    modelo.calibracao.parteQueDecide = 0.85;
    modelo.calibracao.parteQueCede = 0.15;
    // 0.0009765625 is 2^-10 and needs ten decimals: written with only four it would come back as
    // 0.0010 and fail below.
    modelo.calibracao.comuns = {0.125, 0.0009765625};
    std::istringstream entrada(Escrito(modelo));
    std::string erro;
    const std::optional<ModeloCores> lido = LeModelo(entrada, erro);
    // Returns from the test on a refusal, so `lido` is not dereferenced empty below.
    QVERIFY2(lido, erro.c_str());
    // Equal tables cover the values not named below, but a field the writer left out would be
    // missing from both. The field by field checks catch that for the values set above.
    QCOMPARE(Escrito(*lido), Escrito(modelo));
    QCOMPARE(lido->referencias.size(), modelo.referencias.size());
    QCOMPARE(lido->referencias.back().cor, Vermelho);
    QCOMPARE(lido->referencias.back().lab.b, -26.1);
    QCOMPARE(lido->referencias.back().fonte, std::string("outra fonte"));
    QCOMPARE(lido->corpoAzulClaro.a, -12.5);
    QCOMPARE(lido->temperatura, 1.25);
    QCOMPARE(lido->desvioDaTinta, 1.375);
    QCOMPARE(lido->pesoSemPonta, 0.3);
    QCOMPARE(lido->calibracao.pesos[Sinal::Nitidez], -2.375);
    QCOMPARE(lido->calibracao.parteQueDecide, 0.85);
    QCOMPARE(lido->calibracao.parteQueCede, 0.15);
    QCOMPARE(lido->calibracao.comuns.soDaE24, 0.125);
    QCOMPARE(lido->calibracao.comuns.foraDaE24, 0.0009765625);
}

void TesteModeloCores::tabelaQueNaoEModelo_data()
{
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QString>("erro");

    QTest::newRow("vazia") << QByteArray() << "falta a linha do corpo";
    // The «# » turns the row into a comment, so the reader has to notice that it is absent, not
    // that it is malformed.
    QTest::newRow("sem-o-corpo-azul-claro")
        << Trocado("corpoAzulClaro\t", "# corpoAzulClaro\t") << "falta a linha do corpo azul-claro";
    QTest::newRow("sem-uma-cor") << Trocado("prata\t", "# prata\t") << "falta a cor «prata»";
    QTest::newRow("cor-que-nao-existe")
        << Trocado("preto\t", "rosa\t") << "linha 6: nenhuma cor se chama «rosa»";
    QTest::newRow("virgula-decimal")
        << Trocado("22.0\t", "22,0\t") << "linha 6: «22,0» não é um número";
    // A full colour row has eight fields: the name, six numbers and the source. The text cut here
    // holds three numbers and the source, which leaves four.
    QTest::newRow("campos-a-menos")
        << Trocado("\t10.0\t6.0\t8.0\tà mão", "") << "linha 6: 4 campos, em vez de 8 ou 2";
    QTest::newRow("espalhamento-zero")
        << Trocado("\t10.0\t6.0\t8.0\tà mão", "\t10.0\t0.0\t8.0\tà mão")
        << "linha 6: espalhamento que não é positivo";
    QTest::newRow("parametro-desconhecido")
        << Trocado("temperatura\t", "temperature\t") << "parâmetro desconhecido «temperature»";
    QTest::newRow("parametro-repetido")
        << Trocado("temperatura\t1\n", "temperatura\t1\ntemperatura\t2\n")
        << "«temperatura» repetido";
    QTest::newRow("parametro-que-falta")
        << Trocado("limiarFaixa\t14\n", "") << "falta o parâmetro «limiarFaixa»";
    QTest::newRow("peso-da-certeza-que-falta")
        << Trocado("certeza.luz\t0.0000\n", "") << "falta o parâmetro «certeza.luz»";
    // Common number parsers accept «nan», and a NaN makes range comparisons false, so it has to be
    // refused as not a number.
    QTest::newRow("parametro-que-nao-e-numero")
        << Trocado("limiarFaixa\t14\n", "limiarFaixa\tnan\n") << "«limiarFaixa» não é um número";
    // Zero is the edge of the range: a number that parses well but is still refused.
    QTest::newRow("temperatura-zero")
        << Trocado("temperatura\t1\n", "temperatura\t0\n") << "a temperatura precisa ser positiva";
    QTest::newRow("desvio-da-tinta-negativo")
        << Trocado("desvioDaTinta\t0\n", "desvioDaTinta\t-1\n")
        << "o desvio da tinta não pode ser negativo";
    QTest::newRow("corte-sem-a-ponta-sem-peso")
        << Trocado("pesoSemPonta\t0.5\n", "pesoSemPonta\t0\n")
        << "o peso de um corte sem a ponta precisa estar entre 0 e 1";
    QTest::newRow("valor-fora-da-e12-sem-peso")
        << Trocado("valorForaDaE24\t1\n", "valorForaDaE24\t0\n")
        << "o peso de um valor fora da E12 precisa ser positivo";
}

void TesteModeloCores::tabelaQueNaoEModelo()
{
    QFETCH(QByteArray, tabela);
    QFETCH(QString, erro);

    std::istringstream entrada(tabela.toStdString());
    std::string motivo;
    QVERIFY(!LeModelo(entrada, motivo));
    // The expected text need only be part of the reason, so a row can leave out the rest of the
    // message. On a mismatch the whole reason is printed.
    QVERIFY2(QString::fromStdString(motivo).contains(erro), motivo.c_str());
}

QTEST_APPLESS_MAIN(TesteModeloCores)
#include "tst_modelo_cores.moc"
