// Fits the photo reader's colour model (foto/modelo/cores.tsv) to the tuning part of the
// labelled photos, and prints the confidence's calibration (core/LeituraFoto.h):
//   gera_modelo PASTA [--amostras AMOSTRAS.tsv] > foto/modelo/cores.tsv
// Every tuning photo (FotosRotuladas.h says which) is read as the program reads it; where the
// reader finds as many bands as the resistor has (the label's bands, and the tolerance band
// where the label leaves it out), the bands the label states are taken in the reading
// direction whose colours the current model finds likelier, and each labelled colour
// collects the bands' corrected CIELAB colours, by source: the sources' lights and cameras
// differ more than the correction against the body evens out (one source's red is another's
// brown), so each source gives a colour its own reference. Each resistor weighs the same
// however many photos it has (a scene of one source has 10 to 30 near-identical frames).
// Per reference, the weighted mean and spread after leaving out what lies beyond three
// spreads, the spread no narrower than a floor (few resistors understate it). A colour no
// tuning photo shows keeps a hand-set reference. The temperature of the probabilities is the
// one that gives the labelled colours the best log-likelihood. The confidence's calibration,
// printed on standard error, is the logistic map that best predicts, from the first reading's
// confidence, whether its value is right. --amostras writes every labelled band's colour.
#include "bench/FotosRotuladas.h"
#include "config/ModeloCores.h"
#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

using namespace bandoro;
using namespace bandoro::bench;

namespace {

// For the colours no tuning photo shows: typical band colours once the body is brought to the
// model's body colour, with wide spreads.
constexpr std::array<modelo::CorModelo, CoresNaFoto> CoresAMao{{
    {22, 2, 4, 10, 6, 8},      // preto
    {38, 16, 22, 10, 8, 10},   // marrom
    {45, 45, 30, 10, 10, 12},  // vermelho
    {60, 38, 55, 10, 10, 12},  // laranja
    {78, 2, 70, 10, 10, 12},   // amarelo
    {50, -35, 25, 10, 10, 12}, // verde
    {45, 0, -30, 10, 10, 12},  // azul
    {42, 28, -25, 10, 10, 12}, // violeta
    {58, 0, 2, 10, 6, 8},      // cinza
    {88, 0, 4, 8, 6, 8},       // branco
    {58, 10, 38, 10, 8, 12},   // dourado
    {68, 0, 4, 10, 6, 8},      // prata
}};
constexpr double DesvioMinimoL = 8;
constexpr double DesvioMinimoAB = 6;
// Beyond three spreads on each axis, as a sum of squares.
constexpr double ForaDoAjuste = 3 * 3 * 3;

struct Amostra {
    cv::Vec3f lab;
    double peso;
};

double Distancia2(const cv::Vec3f &lab, const modelo::CorModelo &cor)
{
    const double zL = (lab[0] - cor.L) / cor.dL, za = (lab[1] - cor.a) / cor.da,
                 zb = (lab[2] - cor.b) / cor.db;
    return zL * zL + za * za + zb * zb;
}

modelo::CorModelo Estima(const std::vector<Amostra> &amostras)
{
    double soma = 0;
    cv::Vec3d media(0, 0, 0), quadrados(0, 0, 0);
    for (const Amostra &a : amostras) {
        media += cv::Vec3d(a.lab) * a.peso;
        soma += a.peso;
    }
    media /= soma;
    for (const Amostra &a : amostras) {
        const cv::Vec3d d = cv::Vec3d(a.lab) - media;
        quadrados += d.mul(d) * a.peso;
    }
    quadrados /= soma;
    return {media[0],
            media[1],
            media[2],
            std::max(DesvioMinimoL, std::sqrt(quadrados[0])),
            std::max(DesvioMinimoAB, std::sqrt(quadrados[1])),
            std::max(DesvioMinimoAB, std::sqrt(quadrados[2]))};
}

// The reference of one colour in one source, estimated again without the samples far from
// the first estimate (a band misplaced, a direction mistaken); those are dropped from
// `amostras`.
modelo::CorModelo Ajusta(std::vector<Amostra> &amostras)
{
    const modelo::CorModelo primeira = Estima(amostras);
    std::vector<Amostra> perto;
    for (const Amostra &a : amostras) {
        if (Distancia2(a.lab, primeira) <= ForaDoAjuste)
            perto.push_back(a);
    }
    if (perto.empty())
        return primeira;
    amostras = perto;
    return Estima(perto);
}

std::string NomeMinusculo(int cor)
{
    std::string nome(NomeDoIndice(cor));
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return nome;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    const bool comAmostras = argc == 4 && QLatin1String(argv[2]) == QLatin1String("--amostras");
    if (argc != 2 && !comAmostras) {
        std::fprintf(stderr,
                     "uso: gera_modelo PASTA [--amostras AMOSTRAS.tsv] > foto/modelo/cores.tsv\n");
        return 2;
    }
    QString erro;
    const std::vector<FotoRotulada> fotos =
        LeRotulos(QString::fromLocal8Bit(argv[1]), Parte::Ajuste, QString(), erro);
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    std::FILE *saidaAmostras = comAmostras ? std::fopen(argv[3], "w") : nullptr;
    std::map<std::pair<QString, ValorExato>, int> fotosDoResistor;
    for (const FotoRotulada &foto : fotos)
        ++fotosDoResistor[{foto.fonte, foto.ohms}];

    // By colour and source.
    std::map<std::pair<int, QString>, std::vector<Amostra>> amostras;
    // For the calibration: each photo's readings' confidences and whether each is right, and
    // the photo's weight (each resistor weighs the same).
    std::vector<std::pair<std::vector<std::pair<double, bool>>, double>> leituras;
    const LeitorFoto *leitor = bandoro_leitor_foto();
    int usadas = 0;
    for (const FotoRotulada &foto : fotos) {
        QString erro;
        const QImage imagem = leitor->abre(foto.caminho, erro);
        if (imagem.isNull())
            continue;

        const std::vector<ResistorLido> lidos = leitor->le(imagem, QRect(), 1000, nullptr);
        std::vector<std::pair<double, bool>> candidatos;
        if (!lidos.empty()) {
            for (const CandidatoFoto &candidato : lidos.front().candidatos)
                candidatos.push_back(
                    {candidato.confianca, LeCores(candidato.cores).valor == foto.ohms});
        }
        leituras.push_back({candidatos, 1.0 / fotosDoResistor[{foto.fonte, foto.ohms}]});

        if (lidos.empty())
            continue;
        const std::vector<CorCorrigida> &coresLab = lidos.front().coresCorrigidas;
        const size_t n = coresLab.size();
        const size_t rotuladas = foto.faixas.size();
        // The label leaves the tolerance band out where it gives three bands of a four-band
        // code.
        if (n != rotuladas && n != rotuladas + 1)
            continue;
        double melhor = -1e300;
        bool invertido = false;
        for (const bool inverte : {false, true}) {
            double soma = 0;
            for (size_t i = 0; i < rotuladas; ++i) {
                const size_t faixa = inverte ? n - 1 - i : i;
                soma += std::log(leitor->probabilidadesDe(coresLab[faixa])[foto.faixas[i]]);
            }
            if (soma > melhor) {
                melhor = soma;
                invertido = inverte;
            }
        }
        const double peso = 1.0 / fotosDoResistor[{foto.fonte, foto.ohms}];
        for (size_t i = 0; i < rotuladas; ++i) {
            const CorCorrigida &cor = coresLab[invertido ? n - 1 - i : i];
            const cv::Vec3f lab(cor[0], cor[1], cor[2]);
            amostras[{foto.faixas[i], foto.fonte}].push_back({lab, peso});
            if (saidaAmostras != nullptr) {
                std::fprintf(saidaAmostras, "%s\t%s\t%.1f\t%.1f\t%.1f\n",
                             qPrintable(QFileInfo(foto.caminho).fileName()),
                             NomeDoIndice(foto.faixas[i]).data(), lab[0], lab[1], lab[2]);
            }
        }
        ++usadas;
    }
    if (saidaAmostras != nullptr)
        std::fclose(saidaAmostras);

    struct Linha {
        int cor;
        modelo::CorModelo lab;
        QString fonte;
    };
    std::vector<Linha> referencias;
    for (int cor = 0; cor < CoresNaFoto; ++cor) {
        bool alguma = false;
        for (auto &[chave, daFonte] : amostras) {
            if (chave.first != cor)
                continue;
            referencias.push_back({cor, Ajusta(daFonte), chave.second});
            alguma = true;
        }
        if (!alguma)
            referencias.push_back({cor, CoresAMao[size_t(cor)], QStringLiteral("à mão")});
    }
    // One spread for every colour, the mean of the fitted ones: a colour seen under more
    // lights has a wider spread, and with it a lower density that would hand its bands to a
    // narrower neighbour (the sources' reds lose to brown).
    cv::Vec3d espalhamento(0, 0, 0);
    int ajustadas = 0;
    for (const Linha &r : referencias) {
        if (r.fonte == QStringLiteral("à mão"))
            continue;
        espalhamento += cv::Vec3d(r.lab.dL, r.lab.da, r.lab.db);
        ++ajustadas;
    }
    espalhamento /= std::max(ajustadas, 1);
    for (Linha &r : referencias) {
        r.lab.dL = espalhamento[0];
        r.lab.da = espalhamento[1];
        r.lab.db = espalhamento[2];
    }

    // The temperature: the best log-likelihood of the labelled colours (those kept in the fit)
    // under the softened probabilities.
    double temperatura = 1, melhorVerossimilhanca = -1e300;
    for (double t = 0.5; t <= 4.0; t += 0.25) {
        double total = 0;
        for (const auto &[chave, daFonte] : amostras) {
            for (const Amostra &a : daFonte) {
                std::array<double, CoresNaFoto> l;
                l.fill(-1e300);
                for (const Linha &r : referencias) {
                    l[size_t(r.cor)] =
                        std::max(l[size_t(r.cor)], -0.5 * Distancia2(a.lab, r.lab) / t);
                }
                const double maximo = *std::max_element(l.begin(), l.end());
                double normal = 0;
                for (double v : l)
                    normal += std::exp(v - maximo);
                total += a.peso * (l[size_t(chave.first)] - maximo - std::log(normal));
            }
        }
        if (total > melhorVerossimilhanca) {
            melhorVerossimilhanca = total;
            temperatura = t;
        }
    }

    // The calibration: the logistic map of the first reading's confidence, as the core gives
    // it now, that best predicts whether its value is right (by log-likelihood); composed with
    // the core's own map, it is the map the core should use.
    CalibracaoConfianca relativa{1, 0};
    double melhorCalibracao = -1e300;
    for (double inclinacao = 0.2; inclinacao <= 3.0; inclinacao += 0.05) {
        for (double deslocamento = -3; deslocamento <= 3; deslocamento += 0.05) {
            double total = 0;
            for (const auto &[candidatos, peso] : leituras) {
                if (candidatos.empty())
                    continue;
                const double primeira =
                    std::clamp(Calibrada(candidatos.front().first, {inclinacao, deslocamento}),
                               1e-6, 1 - 1e-6);
                total += peso *
                         (candidatos.front().second ? std::log(primeira) : std::log(1 - primeira));
            }
            if (total > melhorCalibracao) {
                melhorCalibracao = total;
                relativa = {inclinacao, deslocamento};
            }
        }
    }
    const CalibracaoConfianca calibracao{relativa.inclinacao * CalibracaoFoto.inclinacao,
                                         relativa.inclinacao * CalibracaoFoto.deslocamento +
                                             relativa.deslocamento};

    std::printf(
        "# The colour model of the photo reader: for each band colour, one or more references\n"
        "# (CIELAB mean, L 0-100, and spread along L, a and b), measured after the light is\n"
        "# corrected against the body (each body is brought to the \"corpo\" row's colour, a\n"
        "# convention), one reference for each source of photos that shows the colour.\n"
        "# Made by bench/gera_modelo (see there how) from the tuning part of the development\n"
        "# photos (the split in bench/FotosRotuladas.h: by value within each source, every third\n"
        "# value held out): %d photos whose band count fitted their label; no held-out photo was\n"
        "# used. Colours no tuning photo shows keep a hand-set reference (\"à mão\"). The\n"
        "# single-band crops (faixas/) were not used: they carry no body to correct the light\n"
        "# against.\n",
        usadas);
    std::printf("cor\tL\ta\tb\tdL\tda\tdb\tfonte\n");
    const modelo::CorModelo &corpo = modelo::Corpo;
    std::printf("corpo\t%g\t%g\t%g\t%g\t%g\t%g\tconvenção\n", corpo.L, corpo.a, corpo.b, corpo.dL,
                corpo.da, corpo.db);
    for (const Linha &r : referencias) {
        const auto chave = std::make_pair(r.cor, r.fonte);
        std::printf("%s\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%s\n", NomeMinusculo(r.cor).c_str(),
                    r.lab.L, r.lab.a, r.lab.b, r.lab.dL, r.lab.da, r.lab.db, qPrintable(r.fonte));
        std::fprintf(stderr, "%-9s %-40s %zu faixas\n", NomeMinusculo(r.cor).c_str(),
                     qPrintable(r.fonte), amostras.count(chave) ? amostras[chave].size() : 0);
    }
    std::printf(
        "\n# Parameters of the reader fitted with the colours: the colour distance from the\n"
        "# body that makes a band (CIE76, set by hand on the tuning part) and the\n"
        "# temperature that softens the colour probabilities (fitted).\n");
    std::printf("parametro\tvalor\n");
    std::printf("limiarFaixa\t%g\n", modelo::limiarFaixa);
    std::printf("temperatura\t%g\n", temperatura);
    std::fprintf(stderr, "calibração (core/LeituraFoto.h, CalibracaoFoto): {%.2f, %.2f}\n",
                 calibracao.inclinacao, calibracao.deslocamento);
    return 0;
}
