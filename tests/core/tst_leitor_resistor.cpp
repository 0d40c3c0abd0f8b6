// The photo reader on images drawn here: a beige body with its bands and leads, at several
// angles, on a plain and on a busy background, under a lamp's uneven light, as a tight crop, as
// a close-up, two at once, and images with no resistor at all. The band colours are drawn as the
// colour model knows them once the light is corrected (the body is drawn in the model's body
// colour), so that these tests check the finding of bodies and bands and the reading, and the
// benchmark the colours of real photos.
#include "NomesDasCores.h"

#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"
#include "foto/LeitorResistor.h"

#include <opencv2/imgproc.hpp>

#include <QImage>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace bandoro;

namespace {

// Where the build puts the model the reader ships: beside the programs.
std::filesystem::path PastaDoModelo()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) /
           "modelo";
}

const ModeloCores &Modelo()
{
    static const ModeloCores modelo = [] {
        std::string erro;
        const std::optional<ModeloCores> lido =
            LeArquivoDeModelo(PastaDoModelo() / "cores.tsv", erro);
        if (!lido)
            qFatal("the shipped colour model: %s", erro.c_str());
        return *lido;
    }();
    return modelo;
}

cv::Scalar BgrDe(const CorLab &cor)
{
    const cv::Mat lab(1, 1, CV_32FC3, cv::Scalar(cor.L, cor.a, cor.b));
    cv::Mat bgr;
    cv::cvtColor(lab, bgr, cv::COLOR_Lab2BGR);
    const cv::Vec3f c = bgr.at<cv::Vec3f>(0) * 255.f;
    return {c[0], c[1], c[2]};
}

// The colour as the model's most distinct reference for it has it: the one farthest from
// every other colour's references (one source's brown may lie near another's gold), as a camera
// of that `claridade` and `croma` renders it.
cv::Scalar BgrDaCor(TIndiceCor cor, double claridade = 1, double croma = 1)
{
    const auto distancia = [](const CorLab &a, const CorLab &b) {
        return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
    };
    const ReferenciaCor *melhor = nullptr;
    double maisLonge = -1;
    for (const ReferenciaCor &referencia : Modelo().referencias) {
        if (referencia.cor != cor)
            continue;
        double perto = 1e300;
        for (const ReferenciaCor &outra : Modelo().referencias) {
            if (outra.cor != cor)
                perto = std::min(perto, distancia(referencia.lab, outra.lab));
        }
        if (perto > maisLonge) {
            maisLonge = perto;
            melhor = &referencia;
        }
    }
    if (melhor == nullptr)
        return {};
    CorLab vista = melhor->lab;
    vista.L = Modelo().corpo.L + (vista.L - Modelo().corpo.L) * claridade;
    vista.a *= croma;
    vista.b *= croma;
    return BgrDe(vista);
}

struct Resistor {
    cv::Point2f centro;
    double graus = 0; // the axis' angle, clockwise in the image from the x axis
    float comprimento = 240;
    float grossura = 70;
    QString cores = QStringLiteral("Amarelo Violeta Laranja Dourado");
    // The body darker where it narrows to its caps, as a lit body is, or at its first end a
    // stripe of this colour instead (a cap's rim, a smear of glue).
    bool sombraNasPontas = false;
    std::optional<TIndiceCor> tampa;
    // How the camera renders the bands once the light is corrected against the body: their
    // lightness difference from the body's, and their a and b, times these.
    double claridade = 1;
    double croma = 1;
    // A body of another colour than beige: the body and its bands drawn times these (B, G, R),
    // which the reader's correction against the body takes back out.
    cv::Scalar tinta{1, 1, 1};
    // A light-blue body (metal film) instead of a beige one, its bands as on beige.
    bool azulClaro = false;
    // The soft shadow the body casts on the background to one side, this share of its thickness
    // wide, or none.
    float sombra = 0;
};

// The bands' places along the body, the tolerance band set apart.
std::vector<float> Posicoes(size_t faixas)
{
    if (faixas == 3)
        return {0.25f, 0.42f, 0.59f};
    if (faixas == 5)
        return {0.2f, 0.32f, 0.44f, 0.56f, 0.8f};
    return {0.22f, 0.36f, 0.5f, 0.8f};
}

// Unit vectors along an axis `graus` from level (clockwise in the image) and across it.
std::pair<cv::Point2f, cv::Point2f> DirecoesDoEixo(double graus)
{
    const double radianos = graus * CV_PI / 180;
    const cv::Point2f u(float(std::cos(radianos)), float(std::sin(radianos)));
    return {u, cv::Point2f(-u.y, u.x)};
}

// Fills the rectangle centred on `centro`, `ao_longo` along `u` and `ao_lado` across it (`v`).
void PintaQuadrilatero(cv::Mat &imagem, cv::Point2f centro, cv::Point2f u, cv::Point2f v,
                       float ao_longo, float ao_lado, const cv::Scalar &cor)
{
    const cv::Point2f a = u * (ao_longo / 2), b = v * (ao_lado / 2);
    const std::vector<cv::Point> cantos{centro - a - b, centro + a - b, centro + a + b,
                                        centro - a + b};
    cv::fillConvexPoly(imagem, cantos, cor, cv::LINE_AA);
}

void Desenha(cv::Mat &imagem, const Resistor &r)
{
    const auto [u, v] = DirecoesDoEixo(r.graus);
    const auto quadrilatero = [&, u = u, v = v](cv::Point2f centro, float ao_longo, float ao_lado,
                                                const cv::Scalar &cor) {
        PintaQuadrilatero(imagem, centro, u, v, ao_longo, ao_lado, cor);
    };
    // The shadow, the leads, then the body over them with rounded caps, then the bands.
    if (r.sombra > 0) {
        const cv::Point2f centro = r.centro + v * (r.grossura * r.sombra / 2);
        const cv::Scalar escuro = cv::mean(imagem) * 0.3;
        quadrilatero(centro, r.comprimento, r.grossura * (1 + r.sombra), escuro);
        // Its edge soft over a third of the body's thickness.
        const int borrao = int(r.grossura / 3) | 1;
        cv::GaussianBlur(imagem, imagem, {borrao, borrao}, 0);
    }
    cv::line(imagem, r.centro - u * r.comprimento, r.centro + u * r.comprimento,
             cv::Scalar(150, 150, 150), std::max(1, int(r.grossura / 10)), cv::LINE_AA);
    const cv::Scalar pintura =
        BgrDe(r.azulClaro ? Modelo().corpoAzulClaro : Modelo().corpo).mul(r.tinta);
    quadrilatero(r.centro, r.comprimento - r.grossura, r.grossura, pintura);
    for (const float lado : {-1.f, 1.f}) {
        cv::circle(imagem, r.centro + u * (lado * (r.comprimento - r.grossura) / 2),
                   int(r.grossura / 2), pintura, cv::FILLED, cv::LINE_AA);
    }
    if (r.sombraNasPontas) {
        for (const float posicao : {0.1f, 0.9f}) {
            quadrilatero(r.centro + u * ((posicao - 0.5f) * r.comprimento), r.comprimento * 0.05f,
                         r.grossura * 0.92f, pintura * 0.7);
        }
    }
    if (r.tampa) {
        quadrilatero(r.centro - u * (0.4f * r.comprimento), r.comprimento * 0.05f,
                     r.grossura * 0.92f, BgrDaCor(*r.tampa));
    }
    const std::vector<TIndiceCor> cores = Cores(r.cores);
    const std::vector<float> posicoes = Posicoes(cores.size());
    for (size_t i = 0; i < cores.size(); ++i) {
        quadrilatero(r.centro + u * ((posicoes[i] - 0.5f) * r.comprimento), r.comprimento * 0.065f,
                     r.grossura * 0.92f, BgrDaCor(cores[i], r.claridade, r.croma).mul(r.tinta));
    }
}

// A busy background: overlapping grey, blue and green shapes and a grid of holes, as a
// circuit board or a cutting mat; deterministic.
cv::Mat FundoMovimentado(cv::Size tamanho)
{
    cv::Mat fundo(tamanho, CV_8UC3, cv::Scalar(70, 90, 40));
    cv::RNG aleatorio(20240611);
    for (int i = 0; i < 40; ++i) {
        const cv::Point centro(aleatorio.uniform(0, tamanho.width),
                               aleatorio.uniform(0, tamanho.height));
        const cv::Scalar cor(aleatorio.uniform(60, 200), aleatorio.uniform(60, 160),
                             aleatorio.uniform(20, 90));
        cv::rectangle(fundo, centro,
                      centro + cv::Point(aleatorio.uniform(20, 120), aleatorio.uniform(20, 120)),
                      cor, cv::FILLED);
    }
    for (int y = 20; y < tamanho.height; y += 40) {
        for (int x = 20; x < tamanho.width; x += 40)
            cv::circle(fundo, {x, y}, 9, cv::Scalar(190, 190, 190), cv::FILLED, cv::LINE_AA);
    }
    return fundo;
}

cv::Mat FundoBranco(cv::Size tamanho)
{
    return cv::Mat(tamanho, CV_8UC3, cv::Scalar(245, 245, 245));
}

// The light of a lamp beside the scene: bright and a little warm at one corner, falling off to
// half, and grey, at the opposite one, as a phone photo under a desk lamp has it.
void IluminaDeUmCanto(cv::Mat &imagem)
{
    for (int y = 0; y < imagem.rows; ++y) {
        for (int x = 0; x < imagem.cols; ++x) {
            const double luz = 1 - 0.5 * (double(x) / imagem.cols + double(y) / imagem.rows);
            const cv::Vec3d fator = cv::Vec3d(0.86, 0.95, 1.0) * (0.5 + 0.5 * luz) +
                                    cv::Vec3d(0.14, 0.05, 0) * (1 - luz) * 0.5;
            cv::Vec3b &pixel = imagem.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                pixel[c] = cv::saturate_cast<uchar>(pixel[c] * fator[c]);
        }
    }
}

// The first reading of the bands found.
QString PrimeiraLeitura(const ResistorAchado &achado)
{
    const std::vector<CandidatoFoto> candidatos =
        Candidatos(achado.faixas, Sentido::QualquerUm, 1, achado.sinais, Modelo().calibracao);
    return candidatos.empty() ? QString() : Nomes(candidatos[0].cores);
}

// The angle between the axis found and the one drawn, 0 to 90 degrees.
double DesvioDoEixo(const ResistorAchado &achado, double graus)
{
    const cv::Point2f eixo = achado.fim - achado.inicio;
    double diferenca = std::fmod(std::abs(std::atan2(eixo.y, eixo.x) * 180 / CV_PI - graus), 180);
    return std::min(diferenca, 180 - diferenca);
}

// Checks that the first body the reader finds on `imagem` is `resistor`, drawn there: its centre
// and axis, its bands in order along it, and their reading.
void ConfereLeitura(const cv::Mat &imagem, const Resistor &resistor)
{
    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(), Modelo(), nullptr);
    QVERIFY(!achados.empty());
    const ResistorAchado &achado = achados.front();
    QVERIFY2(cv::norm(achado.corpo.center - resistor.centro) < 20,
             qPrintable(QStringLiteral("centro em %1, %2")
                            .arg(achado.corpo.center.x)
                            .arg(achado.corpo.center.y)));
    QVERIFY2(DesvioDoEixo(achado, resistor.graus) < 5,
             qPrintable(QString::number(DesvioDoEixo(achado, resistor.graus))));
    QCOMPARE(achado.faixas.size(), size_t(resistor.cores.count(u' ') + 1));
    QCOMPARE(achado.centros.size(), achado.faixas.size());
    for (size_t i = 1; i < achado.faixas.size(); ++i)
        QVERIFY(achado.faixas[i].posicao > achado.faixas[i - 1].posicao);
    QCOMPARE(PrimeiraLeitura(achado), resistor.cores);
}

// Draws `resistor` on `imagem` and checks that the reader finds and reads it there.
void ConfereUmResistor(cv::Mat &imagem, const Resistor &resistor)
{
    Desenha(imagem, resistor);
    ConfereLeitura(imagem, resistor);
}

// A resistor of these colours in the middle of a 640 × 480 image, `graus` from level.
Resistor NoMeio(const QString &cores, double graus)
{
    Resistor resistor;
    resistor.centro = {330, 250};
    resistor.graus = graus;
    resistor.cores = cores;
    return resistor;
}

// Draws `resistor` on a white sheet and checks that the reader finds and reads it there.
void ConfereNoPapel(const Resistor &resistor)
{
    cv::Mat imagem = FundoBranco({640, 480});
    ConfereUmResistor(imagem, resistor);
}

// A large resistor in the upper left and a smaller one, of other colours, in the lower right,
// drawn at the angles given; returned large first.
std::pair<Resistor, Resistor> DoisResistores(cv::Mat &imagem, double grausGrande,
                                             double grausPequeno)
{
    Resistor grande;
    grande.centro = {250, 200};
    grande.graus = grausGrande;
    Resistor pequeno;
    pequeno.centro = {560, 430};
    pequeno.graus = grausPequeno;
    pequeno.comprimento = 170;
    pequeno.grossura = 50;
    pequeno.cores = QStringLiteral("Vermelho Vermelho Marrom Dourado");
    Desenha(imagem, grande);
    Desenha(imagem, pequeno);
    return {grande, pequeno};
}

QImage ParaQImage(const cv::Mat &bgr)
{
    return QImage(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_BGR888).copy();
}

// The reader's door, reading with the model it ships.
const LeitorFoto *Leitor()
{
    const LeitorFoto *leitor = bandoro_leitor_foto();
    std::string erro;
    if (!leitor->carregaModelo(PastaDoModelo(), erro))
        qFatal("the shipped colour model: %s", erro.c_str());
    return leitor;
}

// Checks that the door, with the model and the band network it ships, reads one resistor on
// `imagem`, first as `cores`, and whether it took that body for an uneven one.
void ConferePelaPorta(const cv::Mat &imagem, const QString &cores, bool desigual = false)
{
    const std::vector<ResistorLido> lidos =
        Leitor()->le(ParaQImage(imagem), QRect(), 1, nullptr).resistores;
    QCOMPARE(lidos.size(), size_t(1));
    QCOMPARE(lidos.front().desigual, desigual);
    QCOMPARE(Nomes(lidos.front().candidatos.front().cores), cores);
}

} // namespace

Q_DECLARE_METATYPE(cv::Mat)
Q_DECLARE_METATYPE(cv::Scalar)

class TesteLeitorResistor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void umResistor_data();
    void umResistor();
    void outraCamera_data();
    void outraCamera();
    void luzDeUmCanto_data();
    void luzDeUmCanto();
    void sombraAoLado_data();
    void sombraAoLado();
    void corpoAzulClaro_data();
    void corpoAzulClaro();
    void recorteJusto_data();
    void recorteJusto();
    void recorteInclinado();
    void corpoDesigual();
    void primeiroPlano_data();
    void primeiroPlano();
    void doisResistores();
    void regiao();
    void semResistor_data();
    void semResistor();
    void cancelado();
    void ruido_data();
    void ruido();
    void modeloDoLeitor_data();
    void modeloDoLeitor();
    void segundaOpiniao();
    void mesmaTinta();
    void recusas_data();
    void recusas();
    void linhaAoLongo_data();
    void linhaAoLongo();
};

void TesteLeitorResistor::umResistor_data()
{
    QTest::addColumn<bool>("movimentado");
    QTest::addColumn<double>("graus");
    QTest::addColumn<QString>("cores");

    const QString amarelo = QStringLiteral("Amarelo Violeta Laranja Dourado");
    QTest::newRow("fundo-branco-deitado-amarelo-violeta-laranja-dourado")
        << false << 0.0 << amarelo;
    QTest::newRow("fundo-branco-30-graus") << false << 30.0 << amarelo;
    QTest::newRow("fundo-branco-em-pe") << false << 90.0 << amarelo;
    QTest::newRow("fundo-branco-135-graus") << false << 135.0 << amarelo;
    QTest::newRow("fundo-branco-vermelho-vermelho-marrom-dourado")
        << false << 10.0 << "Vermelho Vermelho Marrom Dourado";
    QTest::newRow("fundo-branco-cinco-faixas-marrom-preto-preto-vermelho-marrom")
        << false << 160.0 << "Marrom Preto Preto Vermelho Marrom";
    QTest::newRow("fundo-branco-tres-faixas-verde-azul-laranja")
        << false << 60.0 << "Verde Azul Laranja";
    QTest::newRow("fundo-movimentado-deitado") << true << 0.0 << amarelo;
    QTest::newRow("fundo-movimentado-45-graus") << true << 45.0 << amarelo;
    QTest::newRow("fundo-movimentado-em-pe") << true << 90.0 << amarelo;
    QTest::newRow("fundo-movimentado-120-graus-vermelho-vermelho-marrom-dourado")
        << true << 120.0 << "Vermelho Vermelho Marrom Dourado";
}

void TesteLeitorResistor::umResistor()
{
    QFETCH(bool, movimentado);
    QFETCH(double, graus);
    QFETCH(QString, cores);

    const cv::Size tamanho(640, 480);
    cv::Mat imagem = movimentado ? FundoMovimentado(tamanho) : FundoBranco(tamanho);
    ConfereUmResistor(imagem, NoMeio(cores, graus));
}

void TesteLeitorResistor::outraCamera_data()
{
    QTest::addColumn<double>("claridade");
    QTest::addColumn<double>("croma");
    QTest::addColumn<QString>("cores");

    // A bright photo with a steep tone curve: dark paints darker, all of them greyer (a gold
    // band so pale is the body's own colour darkened, its cap's shading at an end).
    QTest::newRow("escura-e-palida-marrom-preto-vermelho-prata")
        << 1.3 << 0.7 << "Marrom Preto Vermelho Prata";
    QTest::newRow("escura-e-palida-vermelho-violeta-vermelho")
        << 1.3 << 0.7 << "Vermelho Violeta Vermelho";
    // A dim light box: paints lighter and more colourful (read right without the fit too: the
    // fit must not take them for darker paints).
    QTest::newRow("clara-e-viva-marrom-vermelho-laranja-dourado")
        << 0.75 << 1.35 << "Marrom Vermelho Laranja Dourado";
}

// A camera that renders colours with another contrast or colourfulness than the one the colour
// model was fitted on: the bands of one body, together, tell how.
void TesteLeitorResistor::outraCamera()
{
    QFETCH(double, claridade);
    QFETCH(double, croma);
    QFETCH(QString, cores);

    Resistor resistor = NoMeio(cores, 15);
    resistor.claridade = claridade;
    resistor.croma = croma;
    ConfereNoPapel(resistor);
}

void TesteLeitorResistor::luzDeUmCanto_data()
{
    QTest::addColumn<QPointF>("centro");
    QTest::addColumn<double>("graus");

    QTest::newRow("no-claro-deitado") << QPointF(110, 90) << 0.0;
    QTest::newRow("no-claro-40-graus") << QPointF(130, 110) << 40.0;
    QTest::newRow("no-escuro-em-pe") << QPointF(540, 400) << 90.0;
}

// A small body on paper lit unevenly: much of the sheet is far from its commonest colour, and
// the body must still be told from it.
void TesteLeitorResistor::luzDeUmCanto()
{
    QFETCH(QPointF, centro);
    QFETCH(double, graus);

    cv::Mat imagem = FundoBranco({640, 480});
    Resistor resistor;
    resistor.centro = {float(centro.x()), float(centro.y())};
    resistor.graus = graus;
    resistor.comprimento = 110;
    resistor.grossura = 30;
    Desenha(imagem, resistor);
    IluminaDeUmCanto(imagem);
    ConfereLeitura(imagem, resistor);
}

void TesteLeitorResistor::sombraAoLado_data()
{
    QTest::addColumn<double>("graus");
    QTest::addColumn<QString>("cores");

    QTest::newRow("deitado-marrom-preto-amarelo-dourado") << 0.0 << "Marrom Preto Amarelo Dourado";
    QTest::newRow("35-graus-vermelho-vermelho-marrom-dourado")
        << 35.0 << "Vermelho Vermelho Marrom Dourado";
}

// A light-blue body under a lamp, its shadow beside it: every mask that weighs lightness joins
// the two into one blob, whose middle runs along the body's edge; the body's hue alone tells it.
void TesteLeitorResistor::sombraAoLado()
{
    QFETCH(double, graus);
    QFETCH(QString, cores);

    Resistor resistor = NoMeio(cores, graus);
    resistor.tinta = cv::Scalar(1.3, 1.05, 0.6);
    resistor.sombra = 1.3f;
    ConfereNoPapel(resistor);
}

void TesteLeitorResistor::corpoAzulClaro_data()
{
    QTest::addColumn<cv::Scalar>("luz");
    QTest::addColumn<QString>("cores");

    // A dim, warm close-up light, and white light.
    const cv::Scalar fraca(0.42, 0.4, 0.36);
    QTest::newRow("luz-fraca-marrom-preto-preto-vermelho-marrom")
        << fraca << "Marrom Preto Preto Vermelho Marrom";
    QTest::newRow("luz-fraca-amarelo-violeta-vermelho-dourado")
        << fraca << "Amarelo Violeta Vermelho Dourado";
    QTest::newRow("luz-branca-vermelho-vermelho-preto-preto-marrom")
        << cv::Scalar(0.9, 0.9, 0.9) << "Vermelho Vermelho Preto Preto Marrom";
}

// A light-blue body is brought to its own paint, not to beige's: brought to beige, its red
// channel is scaled three times over and every band comes out redder (brown as orange, black as
// red).
void TesteLeitorResistor::corpoAzulClaro()
{
    QFETCH(cv::Scalar, luz);
    QFETCH(QString, cores);

    Resistor resistor = NoMeio(cores, 20);
    resistor.azulClaro = true;
    resistor.tinta = luz;
    ConfereNoPapel(resistor);
}

void TesteLeitorResistor::recorteJusto_data()
{
    QTest::addColumn<bool>("emPe");

    QTest::newRow("recorte-justo-deitado") << false;
    QTest::newRow("recorte-justo-em-pe") << true;
}

void TesteLeitorResistor::recorteJusto()
{
    QFETCH(bool, emPe);

    // The body's middle fills the image: no background, no caps.
    const cv::Size tamanho(300, 70);
    cv::Mat imagem(tamanho, CV_8UC3, BgrDe(Modelo().corpo));
    const std::vector<TIndiceCor> cores = Cores(QStringLiteral("Marrom Preto Vermelho Dourado"));
    const std::vector<float> posicoes{0.2f, 0.35f, 0.5f, 0.82f};
    for (size_t i = 0; i < cores.size(); ++i) {
        const int x = int(posicoes[i] * tamanho.width);
        cv::rectangle(imagem, cv::Rect(x - 9, 0, 18, tamanho.height), BgrDaCor(cores[i]),
                      cv::FILLED);
    }
    if (emPe)
        cv::rotate(imagem, imagem, cv::ROTATE_90_CLOCKWISE);

    // The image read along its longer side is the first guess, and the band network confirms
    // it; marked as the region to read, it is taken as it is.
    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(), Modelo(), nullptr);
    QVERIFY(!achados.empty());
    QVERIFY(achados.front().soComARede);
    QCOMPARE(PrimeiraLeitura(achados.front()), QStringLiteral("Marrom Preto Vermelho Dourado"));
    ConferePelaPorta(imagem, QStringLiteral("Marrom Preto Vermelho Dourado"));
    const std::vector<ResistorAchado> naRegiao =
        AchaResistores(imagem, cv::Rect(0, 0, imagem.cols, imagem.rows), Modelo(), nullptr);
    QCOMPARE(naRegiao.size(), size_t(1));
    QVERIFY(!naRegiao.front().soComARede);
}

void TesteLeitorResistor::recorteInclinado()
{
    // A close-up of a body lying at 30 degrees whose paint is what surrounds it too, as in a dim
    // close-up: only its bands, across the axis, part it from the image.
    const double graus = 30;
    cv::Mat imagem(320, 320, CV_8UC3, BgrDe(Modelo().corpo));
    const auto [u, v] = DirecoesDoEixo(graus);
    const std::vector<TIndiceCor> cores = Cores(QStringLiteral("Marrom Preto Vermelho Dourado"));
    const std::vector<float> posicoes{-90, -45, 0, 96};
    for (size_t i = 0; i < cores.size(); ++i) {
        PintaQuadrilatero(imagem, cv::Point2f(160, 160) + u * posicoes[i], u, v, 18, 80,
                          BgrDaCor(cores[i]));
    }

    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(), Modelo(), nullptr);
    QCOMPARE(achados.size(), size_t(1));
    QVERIFY(achados.front().soComARede);
    QVERIFY2(DesvioDoEixo(achados.front(), graus) < 5,
             qPrintable(QString::number(DesvioDoEixo(achados.front(), graus))));
    QCOMPARE(PrimeiraLeitura(achados.front()), QStringLiteral("Marrom Preto Vermelho Dourado"));
    // The band network reads a code along it too, and so the door reads it.
    ConferePelaPorta(imagem, QStringLiteral("Marrom Preto Vermelho Dourado"));
}

void TesteLeitorResistor::corpoDesigual()
{
    // A grainy body, as a washed-out paint under a phone's noise: less even between its bands
    // than a body is taken for, and nothing even in the image besides.
    cv::Mat imagem = FundoBranco({640, 480});
    Resistor resistor;
    resistor.centro = {290, 260};
    resistor.graus = 10;
    Desenha(imagem, resistor);
    cv::Mat fundo;
    cv::inRange(imagem, cv::Scalar::all(245), cv::Scalar::all(245), fundo);
    cv::Mat granulada;
    imagem.convertTo(granulada, CV_16SC3);
    cv::Mat grao(imagem.size(), CV_16SC3);
    cv::RNG(3).fill(grao, cv::RNG::NORMAL, 0, 40);
    granulada += grao;
    granulada.convertTo(granulada, CV_8UC3);
    granulada.copyTo(imagem, ~fundo);

    // It is found as an uneven place, one of the guesses, and read right; the band network
    // confirms it, and the door reads it.
    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(), Modelo(), nullptr);
    const auto desigual =
        std::find_if(achados.begin(), achados.end(),
                     [](const ResistorAchado &achado) { return achado.desigual; });
    QVERIFY(desigual != achados.end());
    QVERIFY(desigual->soComARede);
    QVERIFY(cv::norm(desigual->corpo.center - resistor.centro) < 20);
    QCOMPARE(PrimeiraLeitura(*desigual), resistor.cores);
    ConferePelaPorta(imagem, resistor.cores, true);
}

void TesteLeitorResistor::primeiroPlano_data()
{
    QTest::addColumn<bool>("movimentado");
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QSizeF>("corpo"); // length and thickness
    QTest::addColumn<double>("graus");
    QTest::addColumn<QString>("cores");
    QTest::addColumn<QString>("tampa"); // the stripe at the first end, or none: shading

    // A close-up: the body across the whole image, its leads cut off at the edges.
    QTest::newRow("primeiro-plano-20-graus") << false << QSize(400, 260) << QSizeF(360, 110) << 20.0
                                             << "Amarelo Violeta Laranja Dourado" << QString();
    QTest::newRow("primeiro-plano-movimentado-100-graus")
        << true << QSize(260, 400) << QSizeF(360, 110) << 100.0
        << "Marrom Preto Preto Vermelho Marrom" << QString();
    // A body at a usual distance, darker by its caps: the shading is no band.
    QTest::newRow("de-longe-sombra-nas-pontas")
        << false << QSize(640, 480) << QSizeF(240, 70) << 0.0 << "Vermelho Vermelho Marrom Dourado"
        << QString();
    // A stripe at an end that is no shading, read as a band it would make a value outside the
    // tolerance's series (847 kΩ ±5 %, 247 kΩ ±5 %, and outside E96 too, should the gold band be
    // taken for a brown one): a cap, not a band.
    QTest::newRow("primeiro-plano-tampa-cinza")
        << false << QSize(400, 260) << QSizeF(360, 110) << 20.0 << "Amarelo Violeta Laranja Dourado"
        << "Cinza";
    QTest::newRow("de-longe-tampa-vermelha")
        << false << QSize(640, 480) << QSizeF(240, 70) << 0.0 << "Amarelo Violeta Laranja Dourado"
        << "Vermelho";
}

void TesteLeitorResistor::primeiroPlano()
{
    QFETCH(bool, movimentado);
    QFETCH(QSize, tamanho);
    QFETCH(QSizeF, corpo);
    QFETCH(double, graus);
    QFETCH(QString, cores);
    QFETCH(QString, tampa);

    const cv::Size lados(tamanho.width(), tamanho.height());
    cv::Mat imagem = movimentado ? FundoMovimentado(lados) : FundoBranco(lados);
    Resistor resistor;
    resistor.centro = {lados.width / 2.f, lados.height / 2.f};
    resistor.comprimento = float(corpo.width());
    resistor.grossura = float(corpo.height());
    resistor.graus = graus;
    resistor.cores = cores;
    resistor.sombraNasPontas = tampa.isEmpty();
    if (!tampa.isEmpty())
        resistor.tampa = Cores(tampa).front();
    ConfereUmResistor(imagem, resistor);
    if (QTest::currentTestFailed())
        return;

    // While a model is fitted, the bands are cut by the shading alone, never by the colours being
    // fitted: the shading is left out, a stripe of another colour kept.
    ModeloCores doAjuste = Modelo();
    doAjuste.cortePeloCodigo = false;
    const std::vector<ResistorAchado> noAjuste =
        AchaResistores(imagem, cv::Rect(), doAjuste, nullptr);
    QVERIFY(!noAjuste.empty());
    QCOMPARE(noAjuste.front().faixas.size(),
             size_t(cores.count(u' ') + 1 + (tampa.isEmpty() ? 0 : 1)));
}

void TesteLeitorResistor::doisResistores()
{
    cv::Mat imagem = FundoBranco({800, 600});
    const auto [grande, pequeno] = DoisResistores(imagem, 20, 100);

    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(), Modelo(), nullptr);
    QCOMPARE(achados.size(), size_t(2));
    // Largest first.
    QVERIFY(cv::norm(achados[0].corpo.center - grande.centro) < 20);
    QVERIFY(cv::norm(achados[1].corpo.center - pequeno.centro) < 20);
    QCOMPARE(PrimeiraLeitura(achados[0]), grande.cores);
    QCOMPARE(PrimeiraLeitura(achados[1]), pequeno.cores);
}

void TesteLeitorResistor::regiao()
{
    // Inside the region only, and in the image's own coordinates.
    cv::Mat imagem = FundoBranco({800, 600});
    const auto [grande, pequeno] = DoisResistores(imagem, 0, 70);

    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(440, 300, 250, 260), Modelo(), nullptr);
    QCOMPARE(achados.size(), size_t(1));
    QVERIFY(cv::norm(achados[0].corpo.center - pequeno.centro) < 20);
    for (const cv::Point2f &centro : achados[0].centros)
        QVERIFY(cv::norm(centro - pequeno.centro) < pequeno.comprimento / 2);
    QCOMPARE(PrimeiraLeitura(achados[0]), pequeno.cores);
}

void TesteLeitorResistor::semResistor_data()
{
    QTest::addColumn<cv::Mat>("imagem");

    QTest::newRow("branca") << FundoBranco({640, 480});
    QTest::newRow("preta") << cv::Mat(480, 640, CV_8UC3, cv::Scalar(0, 0, 0));
    QTest::newRow("da-cor-do-corpo") << cv::Mat(480, 640, CV_8UC3, BgrDe(Modelo().corpo));
    QTest::newRow("um-pixel") << cv::Mat(1, 1, CV_8UC3, cv::Scalar(0, 128, 255));
    QTest::newRow("uma-linha") << cv::Mat(1, 4000, CV_8UC3, cv::Scalar(0, 128, 255));
    // So long and thin that the detection copy would have no row, or no column, at all.
    QTest::newRow("faixa-estreita-deitada")
        << cv::Mat(12, 200000, CV_8UC3, cv::Scalar(0, 128, 255));
    QTest::newRow("faixa-estreita-em-pe")
        << cv::Mat(200000, 12, CV_8UC3, cv::Scalar(200, 200, 200));
    QTest::newRow("vazia") << cv::Mat();
    QTest::newRow("cinza-de-um-canal") << cv::Mat(480, 640, CV_8UC1, cv::Scalar(128));
    QTest::newRow("so-o-fundo-movimentado") << FundoMovimentado({640, 480});
    QTest::newRow("so-o-fundo-iluminado-de-um-canto") << [] {
        cv::Mat fundo = FundoBranco({640, 480});
        IluminaDeUmCanto(fundo);
        return fundo;
    }();
}

void TesteLeitorResistor::semResistor()
{
    QFETCH(cv::Mat, imagem);

    // No body is found; read askew through its centre, a busy background may show bands, where
    // the band network then reads no code: the door finds no resistor.
    const auto soComARede = [](const std::vector<ResistorAchado> &achados) {
        return std::all_of(achados.begin(), achados.end(),
                           [](const ResistorAchado &achado) { return achado.soComARede; });
    };
    QVERIFY(soComARede(AchaResistores(imagem, cv::Rect(), Modelo(), nullptr)));
    QVERIFY(soComARede(AchaResistores(imagem, cv::Rect(10, 10, 5000, 5000), Modelo(), nullptr)));
    if (imagem.type() == CV_8UC3)
        QVERIFY(Leitor()->le(ParaQImage(imagem), QRect(), 1, nullptr).resistores.empty());
}

void TesteLeitorResistor::cancelado()
{
    cv::Mat imagem = FundoBranco({640, 480});
    Resistor resistor;
    resistor.centro = {320, 240};
    Desenha(imagem, resistor);
    const std::atomic<bool> sim(true);
    QVERIFY(AchaResistores(imagem, cv::Rect(), Modelo(), &sim).empty());
    const std::atomic<bool> nao(false);
    QCOMPARE(AchaResistores(imagem, cv::Rect(), Modelo(), &nao).size(), size_t(1));
}

void TesteLeitorResistor::ruido_data()
{
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");

    QTest::newRow("ruido-640x480") << 640 << 480;
    QTest::newRow("ruido-estreito-3x2000") << 3 << 2000;
    QTest::newRow("ruido-grande-6000x4000") << 6000 << 4000;
}

void TesteLeitorResistor::ruido()
{
    QFETCH(int, largura);
    QFETCH(int, altura);

    // Whatever it finds in noise, it ends, and each body found has a count of bands a code
    // may have.
    cv::Mat imagem(altura, largura, CV_8UC3);
    cv::RNG(7).fill(imagem, cv::RNG::UNIFORM, 0, 256);
    for (const ResistorAchado &achado : AchaResistores(imagem, cv::Rect(), Modelo(), nullptr)) {
        QVERIFY(achado.faixas.size() >= 3);
        QVERIFY(achado.faixas.size() <= size_t(MaximoFaixas));
    }
}

// Through the reader's door, as the program loads it: the model it ships (the colours and the
// band network) loads and reads a drawn resistor; a file of it that is missing or not whole is
// refused with its path and why, and the model in use stays.
void TesteLeitorResistor::modeloDoLeitor_data()
{
    QTest::addColumn<QString>("arquivo");     // the file of the model written here
    QTest::addColumn<QByteArray>("conteudo"); // null: no file
    QTest::addColumn<QString>("erro");        // empty: loads

    const auto enviado = [](const char *nome) {
        QFile arquivo(QString::fromStdU16String((PastaDoModelo() / nome).u16string()));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    };
    const QString cores = QStringLiteral("cores.tsv"), rede = QStringLiteral("faixas.onnx");
    const QByteArray modelo = enviado("cores.tsv"), onnx = enviado("faixas.onnx");
    QVERIFY(!modelo.isEmpty() && !onnx.isEmpty());
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("o-que-vem-com-o-leitor") << cores << modelo << QString();
    QTest::newRow("cores-sem-arquivo")
        << cores << QByteArray() << QStringLiteral("não foi encontrado");
    QTest::newRow("cores-vazio") << cores << QByteArray("")
                                 << QStringLiteral("está corrompido (falta a linha do corpo)");
    QTest::newRow("cores-cortado-no-meio")
        << cores << modelo.left(modelo.size() / 2) << QStringLiteral("está corrompido (");
    QTest::newRow("cores-uma-imagem-no-lugar")
        << cores << png << QStringLiteral("está corrompido (linha 1: ");
    QTest::newRow("rede-sem-arquivo") << rede << QByteArray() << QStringLiteral("não existe");
    QTest::newRow("rede-vazia") << rede << QByteArray("")
                                << QStringLiteral("não pôde ser carregada");
    QTest::newRow("rede-cortada-no-meio")
        << rede << onnx.left(onnx.size() / 2) << QStringLiteral("não pôde ser carregada");
    QTest::newRow("rede-as-cores-no-lugar")
        << rede << modelo << QStringLiteral("não pôde ser carregada");
}

void TesteLeitorResistor::modeloDoLeitor()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, erro);

    const LeitorFoto *leitor = bandoro_leitor_foto();
    std::string motivo;
    QVERIFY2(leitor->carregaModelo(PastaDoModelo(), motivo), motivo.c_str());
    // The model as shipped, but for the file this row writes.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    for (const QString &nome : {QStringLiteral("cores.tsv"), QStringLiteral("faixas.onnx")}) {
        if (nome != arquivo)
            QVERIFY(QFile::copy(QString::fromStdU16String(PastaDoModelo().u16string()) +
                                    QLatin1Char('/') + nome,
                                pasta.filePath(nome)));
    }
    if (!conteudo.isNull()) {
        QFile escrito(pasta.filePath(arquivo));
        QVERIFY(escrito.open(QIODevice::WriteOnly));
        escrito.write(conteudo);
    }
    const bool carregou =
        leitor->carregaModelo(std::filesystem::path(pasta.path().toStdU16String()), motivo);
    QCOMPARE(carregou, erro.isEmpty());
    if (!carregou) {
        QVERIFY2(QString::fromStdString(motivo).contains(erro), motivo.c_str());
        QVERIFY2(QString::fromStdString(motivo).contains(arquivo), motivo.c_str());
    }

    cv::Mat desenho = FundoBranco({640, 480});
    Resistor resistor;
    resistor.centro = {330, 250};
    Desenha(desenho, resistor);
    const QImage imagem = ParaQImage(desenho);
    const std::vector<ResistorLido> lidos = leitor->le(imagem, QRect(), 1, nullptr).resistores;
    QCOMPARE(lidos.size(), size_t(1));
    QCOMPARE(Nomes(lidos.front().candidatos.front().cores), resistor.cores);
}

// The band network reads every body the reader reads, a second time: on a photo of a 22 kΩ part
// (MIT-licensed, barrettotte/what-the-ohm), both read 22 kΩ, and the confidence weighs that
// they agree.
void TesteLeitorResistor::segundaOpiniao()
{
    const QImage foto(QStringLiteral(":/fotos/4B-22K-T5.jpg"));
    QVERIFY(!foto.isNull());
    const std::vector<ResistorLido> lidos = Leitor()->le(foto, QRect(), 1, nullptr).resistores;
    QVERIFY(!lidos.empty());
    const ValorExato vinteDoisK{22, 3};
    QCOMPARE(LeCores(lidos.front().candidatos.front().cores).valor, vinteDoisK);
    QCOMPARE(ValorDaRede(lidos.front().sinais), std::optional(vinteDoisK));
    QCOMPARE(lidos.front().certeza[Sinal::Acordo], 1.0);
}

// Two bands drawn in one paint weigh as one paint when named alike; a red and an orange band, as
// far apart as the model's references, much less.
void TesteLeitorResistor::mesmaTinta()
{
    QVERIFY(Modelo().desvioDaTinta > 0);
    cv::Mat imagem = FundoBranco({640, 480});
    Resistor resistor;
    resistor.centro = {330, 250};
    resistor.cores = QStringLiteral("Vermelho Vermelho Laranja Dourado");
    Desenha(imagem, resistor);
    const std::vector<ResistorAchado> achados =
        AchaResistores(imagem, cv::Rect(), Modelo(), nullptr);
    QVERIFY(!achados.empty());
    const std::vector<FaixaNaFoto> &faixas = achados.front().faixas;
    QCOMPARE(faixas.size(), size_t(4));
    for (const FaixaNaFoto &faixa : faixas)
        QCOMPARE(faixa.comoMesmaTinta.size(), faixas.size());
    QCOMPARE(faixas[0].comoMesmaTinta[1], 1.0);
    QCOMPARE(faixas[1].comoMesmaTinta[0], 1.0);
    QVERIFY2(faixas[0].comoMesmaTinta[2] < 0.5,
             qPrintable(QString::number(faixas[0].comoMesmaTinta[2])));
    QCOMPARE(faixas[2].comoMesmaTinta[0], faixas[0].comoMesmaTinta[2]);
}

// A photo that cannot be read says why instead of a guess: the drawn resistor blurred over a
// band's width, drawn 14 pixels thick, or lit with a twentieth of the light. Drawn sharp, large
// and lit, it is read.
void TesteLeitorResistor::recusas_data()
{
    QTest::addColumn<cv::Mat>("imagem");
    QTest::addColumn<int>("motivo"); // a MotivoRecusa; -1: read

    Resistor resistor;
    resistor.centro = {330, 250};
    cv::Mat nitida = FundoBranco({640, 480});
    Desenha(nitida, resistor);
    QTest::newRow("nitida") << nitida << -1;

    cv::Mat desfocada;
    cv::GaussianBlur(nitida, desfocada, {0, 0}, 7);
    QTest::newRow("desfocada") << desfocada << int(MotivoRecusa::Desfocada);

    cv::Mat pequena = FundoBranco({640, 480});
    Resistor miudo;
    miudo.centro = {330, 250};
    miudo.comprimento = 52;
    miudo.grossura = 14;
    Desenha(pequena, miudo);
    QTest::newRow("pequena") << pequena << int(MotivoRecusa::Pequena);

    cv::Mat escura;
    nitida.convertTo(escura, -1, 0.05);
    QTest::newRow("escura") << escura << int(MotivoRecusa::Escura);
}

void TesteLeitorResistor::recusas()
{
    QFETCH(cv::Mat, imagem);
    QFETCH(int, motivo);

    const FotoLida lida = Leitor()->le(ParaQImage(imagem), QRect(), 1, nullptr);
    if (motivo < 0) {
        QVERIFY(!lida.recusa);
        QCOMPARE(lida.resistores.size(), size_t(1));
        return;
    }
    if (!lida.resistores.empty())
        QFAIL(qPrintable(QStringLiteral("read, the body %1 pixels thick")
                             .arg(lida.resistores.front().sinais.grossura)));
    QVERIFY(lida.recusa);
    QCOMPARE(int(lida.recusa->motivo), motivo);
    if (lida.recusa->motivo == MotivoRecusa::Pequena)
        QVERIFY2(lida.recusa->grossura >= 10 && lida.recusa->grossura <= 16,
                 qPrintable(QString::number(lida.recusa->grossura)));
}

// A line drawn along a body, end to end, reads that body and no other, from either end.
void TesteLeitorResistor::linhaAoLongo_data()
{
    QTest::addColumn<bool>("pequeno");
    QTest::addColumn<bool>("deTrasParaFrente");

    QTest::newRow("o-grande") << false << false;
    QTest::newRow("o-pequeno") << true << false;
    QTest::newRow("o-pequeno-do-outro-lado") << true << true;
}

void TesteLeitorResistor::linhaAoLongo()
{
    QFETCH(bool, pequeno);
    QFETCH(bool, deTrasParaFrente);

    cv::Mat imagem = FundoMovimentado({800, 600});
    const auto [grande, outro] = DoisResistores(imagem, 20, 100);
    const Resistor &marcado = pequeno ? outro : grande;
    const double radianos = marcado.graus * CV_PI / 180;
    const cv::Point2f meio = cv::Point2f(float(std::cos(radianos)), float(std::sin(radianos))) *
                             (marcado.comprimento / 2);
    PontoFoto inicio{marcado.centro.x - meio.x, marcado.centro.y - meio.y};
    PontoFoto fim{marcado.centro.x + meio.x, marcado.centro.y + meio.y};
    if (deTrasParaFrente)
        std::swap(inicio, fim);

    const FotoLida lida = Leitor()->leAoLongo(ParaQImage(imagem), inicio, fim, 1);
    QCOMPARE(lida.resistores.size(), size_t(1));
    QCOMPARE(Nomes(lida.resistores.front().candidatos.front().cores), marcado.cores);
    for (const PontoFoto &centro : lida.resistores.front().centros)
        QVERIFY(std::hypot(centro.x - marcado.centro.x, centro.y - marcado.centro.y) <
                marcado.comprimento / 2);
}

QTEST_GUILESS_MAIN(TesteLeitorResistor)
#include "tst_leitor_resistor.moc"
