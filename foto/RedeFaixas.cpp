#include "foto/RedeFaixas.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace bandoro {
namespace {

// The strip as the network was trained on it (treino/treina_faixas.py, `tira` and `entrada`):
// samples along the axis from a little before one end to a little past the other, across the
// middle of the body; its output, for each sample along, "no band" and then the twelve colours.
constexpr int AoLongo = 160;
constexpr int Atraves = 12;
constexpr double AntesDaPonta = 0.06;  // of the body's length, before its first end
constexpr double Comprimento = 1.12;   // of the body's length, the strip's
constexpr double LarguraDaTira = 0.7;  // of the body's thickness, the strip's
constexpr double PassoSemBorrar = 1.4; // longer steps are blurred to the step first
constexpr int Classes = CoresNaFoto + 1;

// The strip's BGR samples, Atraves rows of AoLongo; empty when the body is too short.
cv::Mat Tira(const cv::Mat &bgr, cv::Point2f inicio, cv::Point2f fim, double grossura)
{
    const cv::Point2d p0(inicio), p1(fim);
    const double L = std::hypot(p1.x - p0.x, p1.y - p0.y);
    if (L < 4)
        return {};
    const cv::Point2d d = (p1 - p0) / L;
    const cv::Point2d normal(-d.y, d.x);
    const cv::Point2d comeco = p0 - d * (AntesDaPonta * L);
    const double comprimento = Comprimento * L;
    const double passo = comprimento / AoLongo;
    // Sample (r, k) lies at `comeco` plus `d` times i(k) and `normal` times j(r).
    const auto i = [&](int k) { return (k + 0.5) * passo; };
    const auto j = [&](int r) { return ((r + 0.5) / Atraves - 0.5) * LarguraDaTira * grossura; };
    // A long body is blurred to the step of the samples first: no aliasing. Only the piece of
    // the image that the samples and the blur's kernel (four deviations either side, as OpenCV
    // sizes it) reach is blurred, so that each sample is as in the whole image blurred.
    const bool borra = passo > PassoSemBorrar;
    const double alcance = (borra ? std::ceil(4 * passo / 2) : 0) + 2;
    double xMin = HUGE_VAL, xMax = -HUGE_VAL, yMin = HUGE_VAL, yMax = -HUGE_VAL;
    for (const int k : {0, AoLongo - 1}) {
        for (const int r : {0, Atraves - 1}) {
            const cv::Point2d canto = comeco + d * i(k) + normal * j(r);
            xMin = std::min(xMin, canto.x);
            xMax = std::max(xMax, canto.x);
            yMin = std::min(yMin, canto.y);
            yMax = std::max(yMax, canto.y);
        }
    }
    const int x0 = std::max(int(std::floor(xMin - alcance)), 0);
    const int y0 = std::max(int(std::floor(yMin - alcance)), 0);
    const int x1 = std::min(int(std::ceil(xMax + alcance)), bgr.cols);
    const int y1 = std::min(int(std::ceil(yMax + alcance)), bgr.rows);
    if (x1 - x0 < 2 || y1 - y0 < 2)
        return {};
    cv::Mat pedaco;
    bgr(cv::Rect(x0, y0, x1 - x0, y1 - y0)).convertTo(pedaco, CV_32FC3);
    if (borra)
        cv::GaussianBlur(pedaco, pedaco, cv::Size(), passo / 2);
    cv::Mat mapaX(Atraves, AoLongo, CV_32F), mapaY(Atraves, AoLongo, CV_32F);
    for (int r = 0; r < Atraves; ++r) {
        for (int k = 0; k < AoLongo; ++k) {
            mapaX.at<float>(r, k) = float(comeco.x + d.x * i(k) + normal.x * j(r) - x0);
            mapaY.at<float>(r, k) = float(comeco.y + d.y * i(k) + normal.y * j(r) - y0);
        }
    }
    cv::Mat tira;
    cv::remap(pedaco, tira, mapaX, mapaY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return tira;
}

// The network's input, 1 × 6 × Atraves × AoLongo: each sample over the body's colour (the
// median of the strip's middle three fifths), as a logarithm, then the sample itself; BGR from
// 0 to 1.
cv::Mat Entrada(const cv::Mat &tira)
{
    std::array<std::vector<float>, 3> meio;
    for (int r = 0; r < Atraves; ++r)
        for (int k = AoLongo / 5; k < AoLongo - AoLongo / 5; ++k)
            for (int c = 0; c < 3; ++c)
                meio[size_t(c)].push_back(std::max(tira.at<cv::Vec3f>(r, k)[c], 1.0f) / 255.0f);
    std::array<double, 3> corpo{};
    for (int c = 0; c < 3; ++c) {
        std::vector<float> &v = meio[size_t(c)];
        const size_t n = v.size() / 2;
        std::nth_element(v.begin(), v.begin() + long(n), v.end());
        const float acima = v[n];
        const float abaixo = *std::max_element(v.begin(), v.begin() + long(n));
        corpo[size_t(c)] = (double(abaixo) + double(acima)) / 2;
    }
    const std::array<int, 4> forma{1, 6, Atraves, AoLongo};
    cv::Mat entrada(4, forma.data(), CV_32F);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < Atraves; ++r) {
            float *relativa = entrada.ptr<float>(0, c, r);
            float *propria = entrada.ptr<float>(0, c + 3, r);
            for (int k = 0; k < AoLongo; ++k) {
                const double x = std::max(tira.at<cv::Vec3f>(r, k)[c], 1.0f) / 255.0;
                relativa[k] = float(std::log(x / corpo[size_t(c)]));
                propria[k] = float(x - 0.5);
            }
        }
    }
    return entrada;
}

// The bands one network's output shows: each a run of samples whose likeliest class is the
// same colour, with that run's colour probabilities and its centre's place along the body.
std::vector<FaixaNaFoto> FaixasDaSaida(float *logitos)
{
    // Each sample's class probabilities (a softmax over the classes).
    cv::Mat p(Classes, AoLongo, CV_32F, logitos);
    cv::Mat maximo;
    cv::reduce(p, maximo, 0, cv::REDUCE_MAX);
    cv::Mat prob;
    cv::exp(p - cv::repeat(maximo, Classes, 1), prob);
    cv::Mat soma;
    cv::reduce(prob, soma, 0, cv::REDUCE_SUM);
    prob /= cv::repeat(soma, Classes, 1);

    std::vector<int> classe(AoLongo);
    for (int k = 0; k < AoLongo; ++k) {
        cv::Point maior;
        cv::minMaxLoc(prob.col(k), nullptr, nullptr, nullptr, &maior);
        classe[size_t(k)] = maior.y;
    }
    std::vector<FaixaNaFoto> faixas;
    for (int comeco = 0, k = 1; k <= AoLongo; ++k) {
        if (k < AoLongo && classe[size_t(k)] == classe[size_t(comeco)])
            continue;
        if (classe[size_t(comeco)] > 0) {
            FaixaNaFoto faixa;
            double total = 0;
            for (int cor = 0; cor < CoresNaFoto; ++cor) {
                const double media = cv::mean(prob.row(cor + 1).colRange(comeco, k))[0];
                faixa.probabilidades[size_t(cor)] = media;
                total += media;
            }
            for (double &q : faixa.probabilidades)
                q /= total;
            faixa.posicao = -AntesDaPonta + Comprimento * (comeco + k) / (2.0 * AoLongo);
            faixas.push_back(faixa);
        }
        comeco = k;
    }
    return faixas;
}

} // namespace

RedeFaixas::RedeFaixas(cv::dnn::Net rede) : rede_(std::move(rede)) {}

std::shared_ptr<const RedeFaixas> RedeFaixas::Carrega(const std::filesystem::path &arquivo,
                                                      std::string &erro)
{
    const std::string nome = arquivo.string();
    if (!std::filesystem::exists(arquivo)) {
        erro = "a rede que lê as faixas (\"" + nome + "\") não existe";
        return nullptr;
    }
    try {
        cv::dnn::Net rede = cv::dnn::readNetFromONNX(nome);
        rede.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        rede.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        std::shared_ptr<RedeFaixas> carregada(new RedeFaixas(std::move(rede)));
        // A file that loads but answers in another shape (each network's classes for each sample,
        // one network after another) is another network.
        const std::array<int, 4> forma{1, 6, Atraves, AoLongo};
        carregada->rede_.setInput(cv::Mat(4, forma.data(), CV_32F, cv::Scalar(0)));
        const cv::Mat prova = carregada->rede_.forward();
        if (prova.dims != 3 || prova.size[1] != Classes || prova.size[2] != AoLongo)
            CV_Error(cv::Error::StsBadSize, "a saída tem outra forma");
        return carregada;
    } catch (const cv::Exception &e) {
        erro = "a rede que lê as faixas (\"" + nome + "\") não pôde ser carregada: " + e.msg;
        return nullptr;
    }
}

std::vector<std::vector<FaixaNaFoto>> RedeFaixas::FaixasDeCada(const cv::Mat &bgr,
                                                               cv::Point2f inicio, cv::Point2f fim,
                                                               double grossura) const
{
    const cv::Mat tira = Tira(bgr, inicio, fim, grossura);
    if (tira.empty())
        return {};
    const cv::Mat entrada = Entrada(tira);
    cv::Mat saida;
    {
        const std::lock_guard trava(trava_);
        rede_.setInput(entrada);
        saida = rede_.forward().clone();
    }
    std::vector<std::vector<FaixaNaFoto>> deCada;
    for (int membro = 0; membro < saida.size[0]; ++membro)
        deCada.push_back(FaixasDaSaida(saida.ptr<float>(membro)));
    return deCada;
}

std::optional<CandidatoFoto> RedeFaixas::Le(const cv::Mat &bgr, const ResistorAchado &achado,
                                            const ValoresComuns &comuns) const
{
    const double grossura = std::min(achado.corpo.size.width, achado.corpo.size.height);
    return LeituraDasRedes(FaixasDeCada(bgr, achado.inicio, achado.fim, grossura), comuns);
}

} // namespace bandoro
