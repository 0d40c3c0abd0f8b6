#include "NomesDasCores.h"

#include "core/CodigoFaixas.h"
#include "core/LeituraFoto.h"
#include "core/ValorExato.h"

#include <QtTest>

using namespace bandoro;

Q_DECLARE_METATYPE(ValoresComuns)

namespace {

// Bands as found in a photo: each colour likely by `certeza`, the rest shared by the others,
// at the positions given.
std::vector<FaixaNaFoto> Faixas(const QString &nomes, const std::vector<double> &posicoes,
                                double certeza = 0.8)
{
    std::vector<FaixaNaFoto> faixas;
    const std::vector<TIndiceCor> cores = Cores(nomes);
    for (size_t i = 0; i < cores.size(); ++i) {
        FaixaNaFoto faixa;
        faixa.probabilidades.fill((1 - certeza) / (CoresNaFoto - 1));
        faixa.probabilidades[cores[i]] = certeza;
        faixa.posicao = posicoes[i];
        faixas.push_back(faixa);
    }
    return faixas;
}

// The same bands seen from the other end of the body.
std::vector<FaixaNaFoto> DoOutroLado(std::vector<FaixaNaFoto> faixas)
{
    std::reverse(faixas.begin(), faixas.end());
    for (FaixaNaFoto &faixa : faixas) {
        faixa.posicao = 1 - faixa.posicao;
        std::reverse(faixa.comoMesmaTinta.begin(), faixa.comoMesmaTinta.end());
    }
    return faixas;
}

bool CodigoValido(const std::vector<TIndiceCor> &cores)
{
    try {
        LeCores(cores);
        return cores.front() != Preto;
    } catch (const ErroCodigo &) {
        return false;
    }
}

const std::vector<double> Uniformes{0.2, 0.4, 0.6, 0.8};
// The tolerance band set apart by a wider gap.
const std::vector<double> ToleranciaAfastada{0.15, 0.3, 0.45, 0.85};

// Bands unsure enough to read many ways, and every way they read, best first, uncalibrated:
// what the second reader's value is taken from.
const std::vector<FaixaNaFoto> &Incertas()
{
    static const std::vector<FaixaNaFoto> faixas =
        Faixas("Marrom Preto Vermelho Dourado", ToleranciaAfastada, 0.4);
    return faixas;
}
const std::vector<CandidatoFoto> &TodasAsLeituras()
{
    static const std::vector<CandidatoFoto> todas =
        Candidatos(Incertas(), Sentido::QualquerUm, 50, {}, SemCalibracao);
    return todas;
}

// A second reader's reading, as sure as `parte`: that of Incertas() in this place (0-based) by
// their own scores, or, at -1, one of five bands, which they cannot read as (1,23 Ω).
CandidatoFoto LeituraNoLugar(int lugar, double parte = 0.5)
{
    CandidatoFoto leitura{lugar >= 0
                              ? TodasAsLeituras()[size_t(lugar)].cores
                              : Cores(QStringLiteral("Marrom Vermelho Laranja Prata Marrom")),
                          false, parte};
    return leitura;
}

} // namespace

class TesteLeituraFoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sentido_data();
    void sentido();
    void sentidoImposto();
    void faixaCorrigida_data();
    void faixaCorrigida();
    void toleranciaFina_data();
    void toleranciaFina();
    void soCodigosValidos_data();
    void soCodigosValidos();
    void quantos_data();
    void quantos();
    void valorDaRedeMostrado_data();
    void valorDaRedeMostrado();
    void leituraPropriaDaRede_data();
    void leituraPropriaDaRede();
    void redeSeguraDecide_data();
    void redeSeguraDecide();
    void redeDoOutroSentidoNaoDecide();
    void contagemImpossivel_data();
    void contagemImpossivel();
    void pesoDasFaixas();
    void leituraDasRedes_data();
    void leituraDasRedes();
    void valoresComuns_data();
    void valoresComuns();
    void mesmaTinta_data();
    void mesmaTinta();
    void coresAoLongoDoCorpo_data();
    void coresAoLongoDoCorpo();
    void sinaisDaLeitura_data();
    void sinaisDaLeitura();
    void textoIncerta_data();
    void textoIncerta();
};

void TesteLeituraFoto::sentido_data()
{
    QTest::addColumn<QString>("lidas");
    QTest::addColumn<std::vector<double>>("posicoes");
    QTest::addColumn<bool>("deOutroLado");
    QTest::addColumn<QString>("esperadas");
    QTest::addColumn<bool>("invertido");

    // A palindrome: only the wider gap before the last band tells the direction.
    QTest::newRow("folga-marrom-preto-preto-marrom")
        << "Marrom Preto Preto Marrom" << ToleranciaAfastada << false << "Marrom Preto Preto Marrom"
        << false;
    QTest::newRow("folga-do-outro-lado-marrom-preto-preto-marrom")
        << "Marrom Preto Preto Marrom" << ToleranciaAfastada << true << "Marrom Preto Preto Marrom"
        << true;
    // Gold cannot be first: evenly spaced, the bands read from the other end.
    QTest::newRow("dourado-na-ponta-amarelo-violeta-vermelho-dourado")
        << "Amarelo Violeta Vermelho Dourado" << Uniformes << false
        << "Amarelo Violeta Vermelho Dourado" << false;
    QTest::newRow("dourado-primeiro-na-foto-amarelo-violeta-vermelho-dourado")
        << "Amarelo Violeta Vermelho Dourado" << Uniformes << true
        << "Amarelo Violeta Vermelho Dourado" << true;
    // Both directions are codes (brown-red-red-brown, 1,2 kΩ 1 %, and the reverse); the gap
    // decides.
    QTest::newRow("folga-marrom-vermelho-vermelho-marrom")
        << "Marrom Vermelho Vermelho Marrom" << ToleranciaAfastada << false
        << "Marrom Vermelho Vermelho Marrom" << false;
    QTest::newRow("seis-faixas-marrom-preto-preto-vermelho-marrom-marrom")
        << "Marrom Preto Preto Vermelho Marrom Marrom"
        << std::vector<double>{0.12, 0.24, 0.36, 0.48, 0.75, 0.87} << true
        << "Marrom Preto Preto Vermelho Marrom Marrom" << true;
}

void TesteLeituraFoto::sentido()
{
    QFETCH(QString, lidas);
    QFETCH(std::vector<double>, posicoes);
    QFETCH(bool, deOutroLado);
    QFETCH(QString, esperadas);
    QFETCH(bool, invertido);

    std::vector<FaixaNaFoto> faixas = Faixas(lidas, posicoes);
    if (deOutroLado)
        faixas = DoOutroLado(faixas);
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(faixas, Sentido::QualquerUm, 5, {}, SemCalibracao);
    QVERIFY(!candidatos.empty());
    QCOMPARE(Nomes(candidatos[0].cores), esperadas);
    QCOMPARE(candidatos[0].invertido, invertido);
    // One reading is one candidate, whichever way it was read.
    for (size_t i = 1; i < candidatos.size(); ++i)
        QVERIFY(candidatos[i].cores != candidatos[0].cores);
}

void TesteLeituraFoto::sentidoImposto()
{
    // The user says which end is first: the other direction is never offered, even where
    // the gap and the gold say otherwise.
    const std::vector<FaixaNaFoto> faixas =
        Faixas("Marrom Vermelho Vermelho Marrom", ToleranciaAfastada);
    for (const CandidatoFoto &candidato :
         Candidatos(faixas, Sentido::DoUltimo, 50, {}, SemCalibracao))
        QVERIFY(candidato.invertido);
    const std::vector<CandidatoFoto> doPrimeiro =
        Candidatos(faixas, Sentido::DoPrimeiro, 50, {}, SemCalibracao);
    QVERIFY(!doPrimeiro.empty());
    for (const CandidatoFoto &candidato : doPrimeiro)
        QVERIFY(!candidato.invertido);
}

void TesteLeituraFoto::faixaCorrigida_data()
{
    QTest::addColumn<QString>("lidas");
    QTest::addColumn<int>("faixa");
    QTest::addColumn<QString>("corrigida");
    QTest::addColumn<QString>("esperadas");

    QTest::newRow("vermelho-corrigido-para-laranja")
        << "Amarelo Violeta Vermelho Dourado" << 2 << "Laranja"
        << "Amarelo Violeta Laranja Dourado";
    QTest::newRow("marrom-corrigido-para-vermelho-no-primeiro")
        << "Marrom Preto Vermelho Dourado" << 0 << "Vermelho"
        << "Vermelho Preto Vermelho Dourado";
    // A correction against every prior: the reading keeps it.
    QTest::newRow("dourado-corrigido-para-marrom")
        << "Amarelo Violeta Vermelho Dourado" << 3 << "Marrom"
        << "Amarelo Violeta Vermelho Marrom";
}

void TesteLeituraFoto::faixaCorrigida()
{
    QFETCH(QString, lidas);
    QFETCH(int, faixa);
    QFETCH(QString, corrigida);
    QFETCH(QString, esperadas);

    std::vector<FaixaNaFoto> faixas = Faixas(lidas, ToleranciaAfastada, 0.95);
    const TIndiceCor cor = Cores(corrigida).front();
    faixas[size_t(faixa)].corrigida = cor;
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(faixas, Sentido::QualquerUm, 20, {}, SemCalibracao);
    QVERIFY(!candidatos.empty());
    QCOMPARE(Nomes(candidatos[0].cores), esperadas);
    // Every reading, in either direction, has the corrected colour at that band.
    for (const CandidatoFoto &candidato : candidatos) {
        const size_t naLeitura =
            candidato.invertido ? faixas.size() - 1 - size_t(faixa) : size_t(faixa);
        QCOMPARE(candidato.cores[naLeitura], cor);
    }
}

void TesteLeituraFoto::toleranciaFina_data()
{
    QTest::addColumn<QString>("lidas");

    // Values of E24 that no finer series holds (220 Ω, 47 kΩ), and one of E96 too (150 Ω).
    QTest::newRow("um-por-cento-vermelho-vermelho-preto-preto-marrom")
        << "Vermelho Vermelho Preto Preto Marrom";
    QTest::newRow("dois-por-cento-amarelo-violeta-preto-vermelho-vermelho")
        << "Amarelo Violeta Preto Vermelho Vermelho";
    QTest::newRow("um-por-cento-marrom-verde-preto-preto-marrom")
        << "Marrom Verde Preto Preto Marrom";
}

// Parts of 1 % and 2 % are sold in E24's values as well as in their own series': a tolerance
// band that looks brown or red is read so, and not as the gold of a 5 % part.
void TesteLeituraFoto::toleranciaFina()
{
    QFETCH(QString, lidas);

    std::vector<FaixaNaFoto> faixas = Faixas(lidas, {0.15, 0.27, 0.39, 0.51, 0.85}, 0.9);
    ProbabilidadesCor &tolerancia = faixas.back().probabilidades;
    tolerancia.fill(0.05 / (CoresNaFoto - 2));
    tolerancia[Cores(lidas).back()] = 0.8;
    tolerancia[Dourado] = 0.15;
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(faixas, Sentido::QualquerUm, 3, {}, SemCalibracao);
    QVERIFY(!candidatos.empty());
    QCOMPARE(Nomes(candidatos[0].cores), lidas);
}

void TesteLeituraFoto::soCodigosValidos_data()
{
    QTest::addColumn<QString>("lidas");
    QTest::addColumn<double>("certeza");

    // The likeliest colours make no code; every reading returned is one all the same.
    QTest::newRow("preto-nas-duas-pontas") << "Preto Vermelho Vermelho Preto" << 0.9;
    QTest::newRow("branco-como-multiplicador") << "Amarelo Violeta Branco Dourado" << 0.9;
    QTest::newRow("metais-nas-duas-pontas") << "Dourado Vermelho Vermelho Prata" << 0.9;
    QTest::newRow("tres-faixas-incertas") << "Cinza Branco Prata" << 0.3;
    QTest::newRow("cinco-faixas-incertas") << "Violeta Branco Cinza Prata Dourado" << 0.2;
    QTest::newRow("seis-faixas-todas-iguais")
        << "Branco Branco Branco Branco Branco Branco" << 0.99;
}

void TesteLeituraFoto::soCodigosValidos()
{
    QFETCH(QString, lidas);
    QFETCH(double, certeza);

    const size_t n = size_t(lidas.count(u' ') + 1);
    std::vector<double> posicoes;
    for (size_t i = 0; i < n; ++i)
        posicoes.push_back((i + 1.0) / (n + 1.0));
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(Faixas(lidas, posicoes, certeza), Sentido::QualquerUm, 1000, {}, SemCalibracao);
    for (const CandidatoFoto &candidato : candidatos) {
        QCOMPARE(candidato.cores.size(), n);
        QVERIFY2(CodigoValido(candidato.cores), qPrintable(Nomes(candidato.cores)));
    }
}

void TesteLeituraFoto::quantos_data()
{
    QTest::addColumn<int>("quantos");

    QTest::newRow("um") << 1;
    QTest::newRow("tres") << 3;
    QTest::newRow("cinquenta") << 50;
    QTest::newRow("zero") << 0;
    QTest::newRow("negativo") << -1;
}

void TesteLeituraFoto::quantos()
{
    QFETCH(int, quantos);

    // Uncertain bands: many readings are possible.
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(Faixas("Marrom Preto Vermelho Dourado", ToleranciaAfastada, 0.4),
                   Sentido::QualquerUm, quantos, {}, SemCalibracao);
    QCOMPARE(candidatos.size(), size_t(std::max(quantos, 0)));
    double anterior = 1;
    for (const CandidatoFoto &candidato : candidatos) {
        QVERIFY(candidato.confianca >= 0);
        QVERIFY(candidato.confianca <= anterior);
        anterior = candidato.confianca;
    }
    if (quantos >= 1)
        QCOMPARE(Nomes(candidatos[0].cores), QStringLiteral("Marrom Preto Vermelho Dourado"));
}

void TesteLeituraFoto::valorDaRedeMostrado_data()
{
    QTest::addColumn<int>("quantos");
    // The second reader's value: that of the bands' reading in this place (0-based) by their
    // own scores, or, at -1, a value they cannot read as.
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("lugarMostrado"); // where it is then shown, or -1: not shown

    QTest::newRow("sexta-vai-a-terceira") << 3 << 5 << 2;
    QTest::newRow("segunda-fica") << 3 << 1 << 1;
    QTest::newRow("sexta-vai-a-segunda-de-duas") << 2 << 5 << 1;
    QTest::newRow("so-a-primeira-mostrada") << 1 << 5 << -1;
    QTest::newRow("leitura-propria-vai-a-terceira") << 3 << -1 << 2;
    QTest::newRow("leitura-propria-so-a-primeira-mostrada") << 1 << -1 << -1;
}

// What the band network read is among the readings shown, below the reader's own first ones: as
// the bands read, or, when they cannot read as it, as it read its own.
void TesteLeituraFoto::valorDaRedeMostrado()
{
    QFETCH(int, quantos);
    QFETCH(int, lugar);
    QFETCH(int, lugarMostrado);

    const std::vector<CandidatoFoto> &todos = TodasAsLeituras();
    QVERIFY(todos.size() > 6);
    SinaisDoCorpo corpo;
    corpo.daRede = LeituraNoLugar(lugar);
    const std::vector<CandidatoFoto> mostrados =
        Candidatos(Incertas(), Sentido::QualquerUm, quantos, corpo, SemCalibracao);

    QCOMPARE(mostrados.size(), size_t(quantos));
    int achado = -1;
    for (int i = 0; i < quantos; ++i) {
        if (LeCores(mostrados[size_t(i)].cores).valor == ValorDaRede(corpo))
            achado = i;
    }
    QCOMPARE(achado, lugarMostrado);
    // The others keep their order, and every one its confidence; the list still falls.
    const int antes = lugarMostrado >= 0 && lugarMostrado != lugar ? lugarMostrado : quantos;
    for (int i = 0; i < antes; ++i)
        QCOMPARE(Nomes(mostrados[size_t(i)].cores), Nomes(todos[size_t(i)].cores));
    if (achado >= 0 && lugar >= 0)
        QCOMPARE(mostrados[size_t(achado)].confianca, todos[size_t(lugar)].confianca);
    for (int i = 1; i < quantos; ++i)
        QVERIFY(mostrados[size_t(i)].confianca <= mostrados[size_t(i - 1)].confianca);
}

void TesteLeituraFoto::leituraPropriaDaRede_data()
{
    QTest::addColumn<Sentido>("sentido");
    QTest::addColumn<bool>("invertida"); // the second reader read the bands from the other end
    QTest::addColumn<bool>("corrigida"); // the user named the first band's colour
    QTest::addColumn<bool>("mostrada");

    QTest::newRow("livre") << Sentido::QualquerUm << true << false << true;
    QTest::newRow("sentido-dela") << Sentido::DoUltimo << true << false << true;
    QTest::newRow("sentido-contrario") << Sentido::DoPrimeiro << true << false << false;
    QTest::newRow("faixa-corrigida") << Sentido::QualquerUm << false << true << false;
}

// The second reader's own reading is offered only where the user has not said otherwise: a
// band's colour or the direction the bands read in.
void TesteLeituraFoto::leituraPropriaDaRede()
{
    QFETCH(Sentido, sentido);
    QFETCH(bool, invertida);
    QFETCH(bool, corrigida);
    QFETCH(bool, mostrada);

    std::vector<FaixaNaFoto> faixas = Incertas();
    if (corrigida)
        faixas.front().corrigida = Marrom;
    SinaisDoCorpo corpo;
    corpo.daRede = LeituraNoLugar(-1);
    corpo.daRede->invertido = invertida;
    const std::vector<CandidatoFoto> mostrados =
        Candidatos(faixas, sentido, 3, corpo, SemCalibracao);

    QCOMPARE(mostrados.size(), size_t(3));
    QCOMPARE(mostrados.back().cores == corpo.daRede->cores, mostrada);
    if (mostrada) {
        QCOMPARE(mostrados.back().invertido, invertida);
        QVERIFY(mostrados.back().confianca <= mostrados[1].confianca);
    }
}

void TesteLeituraFoto::redeSeguraDecide_data()
{
    // The second reader's value: that of the bands' reading in this place (0-based) by their
    // own scores, or, at -1, a value they cannot read as; how sure it was of it; and the share
    // under which the bands' first reading yields, as a multiple of that reading's own share.
    QTest::addColumn<int>("lugar");
    QTest::addColumn<double>("parteDaRede");
    QTest::addColumn<double>("cedeSobrePrimeira");
    QTest::addColumn<int>("primeiro"); // the place by the bands' scores of the first shown; -1
                                       // for the second reader's own reading

    QTest::newRow("segura-decide") << 5 << 0.95 << 0.0 << 5;
    QTest::newRow("no-limite-decide") << 1 << 0.9 << 0.0 << 1;
    QTest::newRow("pouco-segura-nao-decide") << 5 << 0.89 << 0.0 << 0;
    QTest::newRow("leitura-propria-decide") << -1 << 0.99 << 0.0 << -1;
    QTest::newRow("ja-e-a-primeira") << 0 << 0.95 << 0.0 << 0;
    QTest::newRow("faixas-incertas-cedem") << 5 << 0.5 << 1.01 << 5;
    QTest::newRow("faixas-seguras-o-bastante-nao-cedem") << 5 << 0.5 << 0.99 << 0;
    QTest::newRow("faixas-incertas-cedem-a-leitura-propria") << -1 << 0.5 << 1.01 << -1;
}

// A second reader sure enough of its value, or bands unsure enough of theirs, put that value
// first, with a confidence of its own, and the bands' first reading follows it; where the bands
// cannot read as that value, the second reader's own reading is first.
void TesteLeituraFoto::redeSeguraDecide()
{
    QFETCH(int, lugar);
    QFETCH(double, parteDaRede);
    QFETCH(double, cedeSobrePrimeira);
    QFETCH(int, primeiro);

    const std::vector<CandidatoFoto> &todos = TodasAsLeituras();
    SinaisDoCorpo corpo;
    corpo.daRede = LeituraNoLugar(lugar, parteDaRede);
    CalibracaoConfianca calibracao = SemCalibracao;
    calibracao.parteQueDecide = 0.9;
    calibracao.parteQueCede = cedeSobrePrimeira * todos[0].confianca;
    VetorCerteza sinais{};
    const std::vector<CandidatoFoto> mostrados =
        Candidatos(Incertas(), Sentido::QualquerUm, 3, corpo, calibracao, &sinais);

    QCOMPARE(mostrados.size(), size_t(3));
    QCOMPARE(sinais[Sinal::Acordo],
             LeCores(mostrados[0].cores).valor == ValorDaRede(corpo) ? 1.0 : 0.0);
    // Its confidence is worked out for it: its own share of the bands' scores (uncalibrated,
    // the confidence is the share), the readers agreeing when the network's value is first.
    if (primeiro < 0) {
        QCOMPARE(Nomes(mostrados[0].cores), Nomes(corpo.daRede->cores));
        QVERIFY(mostrados[0].confianca < 0.001); // the bands give it no share
    } else {
        QCOMPARE(Nomes(mostrados[0].cores), Nomes(todos[size_t(primeiro)].cores));
        QCOMPARE(mostrados[0].confianca, todos[size_t(primeiro)].confianca);
    }
    if (primeiro != 0)
        QCOMPARE(Nomes(mostrados[1].cores), Nomes(todos[0].cores));
    for (int i = 1; i < 3; ++i)
        QVERIFY(mostrados[size_t(i)].confianca <= mostrados[size_t(i - 1)].confianca);
}

// A second reader that names the bands' colours from the other end agrees on the colours, and
// is no surer of the direction: however sure it is, and however unsure the bands, they keep
// their own first reading (470 Ω, not 1 GΩ ±0,02 %).
void TesteLeituraFoto::redeDoOutroSentidoNaoDecide()
{
    const std::vector<FaixaNaFoto> faixas =
        Faixas("Amarelo Violeta Preto Preto Marrom", {0.15, 0.3, 0.45, 0.6, 0.85}, 0.9);
    SinaisDoCorpo corpo;
    corpo.daRede =
        CandidatoFoto{Cores(QStringLiteral("Marrom Preto Preto Violeta Amarelo")), true, 0.99};
    CalibracaoConfianca calibracao = SemCalibracao;
    calibracao.parteQueDecide = 0.9;
    calibracao.parteQueCede = 1;
    const std::vector<CandidatoFoto> mostrados =
        Candidatos(faixas, Sentido::QualquerUm, 3, corpo, calibracao);

    QCOMPARE(Nomes(mostrados.front().cores), QStringLiteral("Amarelo Violeta Preto Preto Marrom"));
}

void TesteLeituraFoto::contagemImpossivel_data()
{
    QTest::addColumn<QString>("lidas");

    QTest::newRow("nenhuma") << "";
    QTest::newRow("duas") << "Vermelho Vermelho";
    QTest::newRow("sete") << "Marrom Preto Preto Preto Vermelho Marrom Marrom";
}

void TesteLeituraFoto::contagemImpossivel()
{
    QFETCH(QString, lidas);

    const size_t n = lidas.isEmpty() ? 0 : size_t(lidas.count(u' ') + 1);
    std::vector<double> posicoes;
    for (size_t i = 0; i < n; ++i)
        posicoes.push_back((i + 1.0) / (n + 1.0));
    QVERIFY(
        Candidatos(Faixas(lidas, posicoes), Sentido::QualquerUm, 10, {}, SemCalibracao).empty());
}

// What a reader compares ways of cutting a body into bands by: how much they read as a code.
void TesteLeituraFoto::pesoDasFaixas()
{
    const double doSerie =
        PesoDasFaixas(Faixas("Marrom Preto Vermelho Dourado", ToleranciaAfastada), {});
    // 1.4 kΩ is no value of the E24 series a ±5 % resistor is made in.
    QVERIFY(doSerie >
            PesoDasFaixas(Faixas("Marrom Amarelo Vermelho Dourado", ToleranciaAfastada), {}) * 2);
    // Which end the bands are listed from changes nothing.
    QCOMPARE(
        PesoDasFaixas(DoOutroLado(Faixas("Marrom Preto Vermelho Dourado", ToleranciaAfastada)), {}),
        doSerie);
    // Sure bands that make no code: only their unlikely colours do.
    QVERIFY(PesoDasFaixas(Faixas("Preto Preto Preto Preto", Uniformes, 0.99), {}) < doSerie / 1000);
}

void TesteLeituraFoto::leituraDasRedes_data()
{
    // What each second reader saw on the body: its bands' colours (fewer than three: no code)
    // and how sure it was of each; the reader whose first reading is the one given (-1: none).
    QTest::addColumn<QStringList>("vistas");
    QTest::addColumn<QList<double>>("certezas");
    QTest::addColumn<int>("vencedor");

    const QString mil = QStringLiteral("Marrom Preto Vermelho Dourado");
    const QString milOutraTolerancia = QStringLiteral("Marrom Preto Vermelho Prata");
    const QString quatroKSete = QStringLiteral("Amarelo Violeta Vermelho Dourado");
    QTest::newRow("uma-rede") << QStringList{mil} << QList<double>{0.6} << 0;
    QTest::newRow("duas-iguais") << QStringList{mil, mil} << QList<double>{0.6, 0.6} << 0;
    QTest::newRow("mesmo-valor-outro-codigo")
        << QStringList{milOutraTolerancia, mil} << QList<double>{0.6, 0.9} << 1;
    QTest::newRow("a-mais-segura-vence")
        << QStringList{quatroKSete, mil} << QList<double>{0.5, 0.9} << 1;
    QTest::newRow("uma-sem-codigo")
        << QStringList{QStringLiteral("Marrom Preto"), mil} << QList<double>{0.9, 0.6} << 1;
    QTest::newRow("nenhuma-le") << QStringList{QStringLiteral("Marrom Preto"), QString()}
                                << QList<double>{0.9, 0.9} << -1;
}

// The networks shipped together vote: the value likeliest on average over them, read as the
// surest of them read it, as sure as that average; one network alone reads as it always did.
void TesteLeituraFoto::leituraDasRedes()
{
    QFETCH(QStringList, vistas);
    QFETCH(QList<double>, certezas);
    QFETCH(int, vencedor);

    std::vector<std::vector<FaixaNaFoto>> deCada;
    std::vector<std::vector<CandidatoFoto>> leiturasDeCada;
    for (qsizetype i = 0; i < vistas.size(); ++i) {
        deCada.push_back(Faixas(vistas[i], ToleranciaAfastada, certezas[i]));
        leiturasDeCada.push_back(
            Candidatos(deCada.back(), Sentido::QualquerUm, 50, {}, SemCalibracao));
    }
    const std::optional<CandidatoFoto> lida = LeituraDasRedes(deCada, {});

    QCOMPARE(lida.has_value(), vencedor >= 0);
    if (!lida)
        return;
    const CandidatoFoto &primeira = leiturasDeCada[size_t(vencedor)].front();
    QCOMPARE(Nomes(lida->cores), Nomes(primeira.cores));
    QCOMPARE(lida->invertido, primeira.invertido);
    // Each reader's share of that value: its likeliest reading of it.
    double soma = 0;
    for (const std::vector<CandidatoFoto> &leituras : leiturasDeCada) {
        const auto dela = std::find_if(leituras.begin(), leituras.end(), [&](const auto &c) {
            return LeCores(c.cores).valor == LeCores(primeira.cores).valor;
        });
        soma += dela == leituras.end() ? 0 : dela->confianca;
    }
    QCOMPARE(lida->confianca, soma / double(vistas.size()));
}

void TesteLeituraFoto::valoresComuns_data()
{
    // Sure bands but one, which is `dupla` or, a little less likely, `outra`: a value of E12
    // one way and not the other.
    QTest::addColumn<QString>("lidas");
    QTest::addColumn<int>("dupla");
    QTest::addColumn<QString>("outra");
    QTest::addColumn<ValoresComuns>("comuns");
    QTest::addColumn<double>("ohms");

    // 2 kΩ is of E24, not E12; 1 kΩ of both.
    const QString doisK = QStringLiteral("Vermelho Preto Vermelho Dourado");
    QTest::newRow("nada-contado") << doisK << 0 << "Marrom" << ValoresComuns{} << 2000.0;
    QTest::newRow("e24-pouco-mais-rara")
        << doisK << 0 << "Marrom" << ValoresComuns{0.9, 1} << 2000.0;
    QTest::newRow("e24-rara") << doisK << 0 << "Marrom" << ValoresComuns{0.5, 1} << 1000.0;
    // 1.02 kΩ (±1 %) is of E96 alone; 1 kΩ of E12 and E96.
    const QString umK02 = QStringLiteral("Marrom Preto Vermelho Marrom Marrom");
    QTest::newRow("so-e24-rara") << umK02 << 2 << "Preto" << ValoresComuns{0.5, 1} << 1020.0;
    QTest::newRow("alem-da-e24-rara") << umK02 << 2 << "Preto" << ValoresComuns{1, 0.5} << 1000.0;
}

// How common a value is ranks the readings its bands may be, and weighs the cut they come from.
void TesteLeituraFoto::valoresComuns()
{
    QFETCH(QString, lidas);
    QFETCH(int, dupla);
    QFETCH(QString, outra);
    QFETCH(ValoresComuns, comuns);
    QFETCH(double, ohms);

    const size_t n = size_t(lidas.count(u' ') + 1);
    std::vector<double> posicoes;
    for (size_t i = 0; i < n; ++i)
        posicoes.push_back(i + 1 == n ? 0.9 : 0.1 + 0.15 * double(i));
    std::vector<FaixaNaFoto> faixas = Faixas(lidas, posicoes, 0.99);
    ProbabilidadesCor &p = faixas[size_t(dupla)].probabilidades;
    p.fill(0.01);
    p[Cores(lidas)[size_t(dupla)]] = 0.5;
    p[Cores(outra).front()] = 0.4;

    CalibracaoConfianca calibracao = SemCalibracao;
    calibracao.comuns = comuns;
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(faixas, Sentido::QualquerUm, 1, {}, calibracao);
    QVERIFY(!candidatos.empty());
    QCOMPARE(ParaDouble(LeCores(candidatos.front().cores).valor), ohms);
    const bool contado = comuns.soDaE24 < 1 || comuns.foraDaE24 < 1;
    QCOMPARE(PesoDasFaixas(faixas, comuns) < PesoDasFaixas(faixas, {}), contado);
}

void TesteLeituraFoto::mesmaTinta_data()
{
    // How alike bands 0 and 1, 0 and 2, 1 and 2 look as one paint (the gold band with any: 1).
    QTest::addColumn<std::vector<double>>("pares");
    QTest::addColumn<QString>("esperadas");

    QTest::newRow("sem-comparar") << std::vector<double>{} << "Vermelho Vermelho Vermelho Dourado";
    QTest::newRow("todas-uma-tinta")
        << std::vector<double>{1, 1, 1} << "Vermelho Vermelho Vermelho Dourado";
    // The first two, more likely red than orange each, do not look like the third, surely red:
    // they are orange.
    QTest::newRow("terceira-de-outra-tinta")
        << std::vector<double>{1, 0.1, 0.1} << "Laranja Laranja Vermelho Dourado";
    // The second alone unlike the others: it is the orange one, though that makes 2,3 kΩ, a
    // value of no series.
    QTest::newRow("segunda-de-outra-tinta")
        << std::vector<double>{0.1, 1, 0.1} << "Vermelho Laranja Vermelho Dourado";
}

void TesteLeituraFoto::mesmaTinta()
{
    QFETCH(std::vector<double>, pares);
    QFETCH(QString, esperadas);

    std::vector<FaixaNaFoto> faixas =
        Faixas("Vermelho Vermelho Vermelho Dourado", ToleranciaAfastada, 0.9);
    for (size_t i : {0, 1}) {
        faixas[i].probabilidades.fill(0.01 / (CoresNaFoto - 2));
        faixas[i].probabilidades[Vermelho] = 0.55;
        faixas[i].probabilidades[Laranja] = 0.44;
    }
    if (!pares.empty()) {
        const double p01 = pares[0], p02 = pares[1], p12 = pares[2];
        const std::vector<std::vector<double>> matriz{
            {1, p01, p02, 1}, {p01, 1, p12, 1}, {p02, p12, 1, 1}, {1, 1, 1, 1}};
        for (size_t i = 0; i < faixas.size(); ++i)
            faixas[i].comoMesmaTinta = matriz[i];
    }
    // Either end first: each band's weights follow it.
    for (const auto &lidas : {faixas, DoOutroLado(faixas)}) {
        const std::vector<CandidatoFoto> candidatos =
            Candidatos(lidas, Sentido::QualquerUm, 3, {}, SemCalibracao);
        QVERIFY(!candidatos.empty());
        QCOMPARE(Nomes(candidatos[0].cores), esperadas);
    }
}

void TesteLeituraFoto::coresAoLongoDoCorpo_data()
{
    QTest::addColumn<QString>("leitura"); // empty: no reading
    QTest::addColumn<bool>("invertido");
    QTest::addColumn<int>("corrigida");     // the band the user gave Verde, or -1
    QTest::addColumn<QString>("esperadas"); // "?" where a band has no colour

    QTest::newRow("leitura-do-primeiro-lado")
        << "Amarelo Violeta Vermelho Dourado" << false << -1 << "Amarelo Violeta Vermelho Dourado";
    QTest::newRow("leitura-do-outro-lado")
        << "Amarelo Violeta Vermelho Dourado" << true << -1 << "Dourado Vermelho Violeta Amarelo";
    // The reading's colour wins over the user's: a correction has been ranked into it.
    QTest::newRow("leitura-com-faixa-corrigida")
        << "Amarelo Violeta Vermelho Dourado" << false << 1 << "Amarelo Violeta Vermelho Dourado";
    QTest::newRow("leitura-de-outra-contagem-so-a-corrigida")
        << "Amarelo Violeta Vermelho" << false << 2 << "? ? Verde ?";
    QTest::newRow("sem-leitura") << "" << false << -1 << "? ? ? ?";
    QTest::newRow("sem-leitura-so-a-corrigida") << "" << false << 0 << "Verde ? ? ?";
}

void TesteLeituraFoto::coresAoLongoDoCorpo()
{
    QFETCH(QString, leitura);
    QFETCH(bool, invertido);
    QFETCH(int, corrigida);
    QFETCH(QString, esperadas);

    std::vector<FaixaNaFoto> faixas = Faixas(QStringLiteral("Preto Preto Preto Preto"), Uniformes);
    if (corrigida >= 0)
        faixas[size_t(corrigida)].corrigida = Verde;
    const CandidatoFoto candidato{leitura.isEmpty() ? std::vector<TIndiceCor>() : Cores(leitura),
                                  invertido, 0.9};
    QStringList nomes;
    for (const std::optional<TIndiceCor> &cor :
         CoresAoLongoDoCorpo(faixas, leitura.isEmpty() ? nullptr : &candidato))
        nomes << (cor ? Nomes({*cor}) : QStringLiteral("?"));
    QCOMPARE(nomes.join(u' '), esperadas);
}

// What the confidence is computed from: the least sure band, how evenly the bands lie (the
// tolerance's wider gap left out), how much likelier one direction is, the body's own, and
// whether the second reader of the body read the first reading's value (compared by value,
// whatever its digits).
void TesteLeituraFoto::sinaisDaLeitura_data()
{
    QTest::addColumn<std::vector<double>>("posicoes");
    QTest::addColumn<double>("certezaDaTerceira"); // the other bands' colours are 0.8 likely
    QTest::addColumn<double>("margem");
    QTest::addColumn<bool>("espacadas"); // evenly
    QTest::addColumn<QString>("daRede"); // the second reader's colours; empty: no reading
    QTest::addColumn<double>("acordo");

    const double outras = 0.2 / (CoresNaFoto - 1);
    QTest::newRow("uniformes-rede-concorda")
        << Uniformes << 0.8 << std::log(0.8 / outras) << true
        << QStringLiteral("Amarelo Violeta Vermelho Dourado") << 1.0;
    QTest::newRow("tolerancia-afastada-sem-rede")
        << ToleranciaAfastada << 0.8 << std::log(0.8 / outras) << true << QString() << 0.0;
    QTest::newRow("terceira-duvidosa-rede-discorda")
        << Uniformes << 0.3 << std::log(0.3 / (0.7 / 11)) << true
        << QStringLiteral("Amarelo Violeta Marrom Dourado") << 0.0;
    QTest::newRow("amontoadas-rede-de-cinco-faixas")
        << std::vector<double>{0.2, 0.25, 0.6, 0.8} << 0.8 << std::log(0.8 / outras) << false
        << QStringLiteral("Amarelo Violeta Preto Marrom Marrom") << 1.0;
}

void TesteLeituraFoto::sinaisDaLeitura()
{
    QFETCH(std::vector<double>, posicoes);
    QFETCH(double, certezaDaTerceira);
    QFETCH(double, margem);
    QFETCH(bool, espacadas);
    QFETCH(QString, daRede);
    QFETCH(double, acordo);

    std::vector<FaixaNaFoto> faixas =
        Faixas(QStringLiteral("Amarelo Violeta Vermelho Dourado"), posicoes);
    faixas[2] = Faixas(QStringLiteral("Vermelho"), {posicoes[2]}, certezaDaTerceira).front();
    SinaisDoCorpo corpo{64, 0.5, 0.25, 3};
    if (!daRede.isEmpty())
        corpo.daRede = CandidatoFoto{Cores(daRede), false, 0.5};
    VetorCerteza sinais{};
    QVERIFY(!Candidatos(faixas, Sentido::QualquerUm, 1, corpo, SemCalibracao, &sinais).empty());
    QCOMPARE(sinais[Sinal::Constante], 1.0);
    QVERIFY(qAbs(sinais[Sinal::Margem] - margem) < 1e-9);
    QCOMPARE(sinais[Sinal::Espacamento] < 1e-9, espacadas);
    QVERIFY(sinais[Sinal::SentidoClaro] > 0);
    QCOMPARE(sinais[Sinal::QuantasFaixas], 4.0);
    QVERIFY(qAbs(sinais[Sinal::Grossura] - std::log(64)) < 1e-9);
    QVERIFY(qAbs(sinais[Sinal::Nitidez] - std::log(0.5)) < 1e-9);
    QVERIFY(qAbs(sinais[Sinal::Luz] - std::log(0.25)) < 1e-9);
    QCOMPARE(sinais[Sinal::Irregularidade], 3.0);
    QCOMPARE(sinais[Sinal::Acordo], acordo);
}

// An unsure reading's advice follows what is weakest in the photo.
void TesteLeituraFoto::textoIncerta_data()
{
    QTest::addColumn<double>("grossura");
    QTest::addColumn<double>("luz");
    QTest::addColumn<bool>("marcado");
    QTest::addColumn<QString>("conselho");

    QTest::newRow("pequeno") << 24.0 << 0.8 << false << "tire a foto mais de perto";
    QTest::newRow("escuro") << 90.0 << 0.18 << false << "ilumine o resistor com luz branca";
    QTest::newRow("pequeno-e-escuro") << 24.0 << 0.18 << false << "tire a foto mais de perto";
    QTest::newRow("grande-e-claro")
        << 90.0 << 0.8 << false << "arraste um retângulo em volta dele ou, com Shift, uma linha";
    QTest::newRow("grande-e-claro-ja-marcado")
        << 90.0 << 0.8 << true << "tire outra foto, mais de perto e com luz branca";
}

void TesteLeituraFoto::textoIncerta()
{
    QFETCH(double, grossura);
    QFETCH(double, luz);
    QFETCH(bool, marcado);
    QFETCH(QString, conselho);

    const QString texto = QString::fromStdString(TextoIncerta({grossura, 0.5, luz, 3}, marcado));
    QVERIFY2(texto.startsWith(QStringLiteral("Leitura incerta: ")), qPrintable(texto));
    QVERIFY2(texto.contains(conselho), qPrintable(texto));
}

QTEST_APPLESS_MAIN(TesteLeituraFoto)
#include "tst_leitura_foto.moc"
