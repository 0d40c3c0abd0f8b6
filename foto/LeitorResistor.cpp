// The road of a photo through the reader:
//   1. a copy LadoDeteccao pixels on its longer side is split into body candidates: the
//      pixels of a body's colour (beige), the pixels unlike the photo's commonest colour (a
//      body of any colour on a plain background), the pixels unlike the background around
//      them (a background lit unevenly; only blobs clear of the image's edges), and the pixels
//      like the commonest colour (a close-up whose body is the commonest colour), each mask
//      closed over the bands and opened to cut the leads away; elongated, solid blobs may be
//      bodies, even running from edge to edge (a close-up cuts the leads off). Each is read
//      (steps 2 to 4) and kept if its stretches between bands are of one colour; of places
//      that overlap, the most uniform. With none, the blobs of another hue than the background
//      (a body whose shadow joined it in those masks) are read; with none still, the reader
//      guesses: the image (or the region) read as a tight crop of one body, along its longer
//      side, then through its centre in other directions (a close-up at an angle), then the
//      places less even than a body, each a resistor only where the band network confirms it;
//   2. at full resolution, a strip across the middle of each body is sampled along its axis,
//      the brightest part of every cross-section left out (highlights);
//   3. the body's own colour, the most common along the axis, gives the light: each channel is
//      scaled so that the body takes the colour model's body colour (white balance and
//      exposure in one);
//   4. the stretches that differ from the body by more than the model's threshold are the
//      bands, the one at either end left out when the others then read more like a code (a cap
//      or its shading taken for a band), and each band's colour, compared with the model, gives
//      its probabilities.
#include "foto/LeitorResistor.h"

#include "core/CodigoFaixas.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace bandoro {
namespace {

// The reduced copy's longer side: a quarter-watt body in a phone photo keeps about 10 pixels
// of thickness there.
constexpr int LadoDeteccao = 480;
// Smaller than this on a side, an image holds no readable resistor.
constexpr int LadoMinimo = 12;
// Samples along the axis and across the strip.
constexpr int AmostrasMaximas = 400;
constexpr int AmostrasTransversais = 9;
// A body is at least this long compared with its thickness (a dog-bone resistor is about 2.5
// to 4 times as long), and at most this.
constexpr double AlongamentoMinimo = 1.6;
constexpr double AlongamentoMaximo = 8;
// The places tried as bodies in one image, at most.
constexpr int CorposTentados = 16;
// Between its bands a body is of one colour: a place whose stretches between bands differ
// from its commonest colour by more than this on average (CIE76) is a patch of background.
constexpr float IrregularidadeMaxima = 10;
// A place less even than that, up to this, may still be a body lit unevenly (a highlight along
// it, a washed-out paint): where nothing even is found at all, it is a resistor only where the
// band network reads a code along it too.
constexpr float IrregularidadeComARede = 16;
// Stretches between bands this close to the body's colour on average (CIE76: about the least
// difference an eye sees) are as even as any: among overlapping places that even, the longest
// is the body, and the others parts of it.
constexpr double IrregularidadeInvisivel = 2.3;
// A body is about this many times as long as it is thick: a line drawn along one gives its
// thickness.
constexpr float ProporcaoDoCorpo = 3.5f;
// A pixel this near the background's colour (BGR, 0-255) is background.
constexpr float DistanciaFundo = 40;
// A close-up frames its body at any angle: where read along its longer side it shows no body,
// the image is read through its centre in this many directions, evenly spread over a half-turn.
constexpr int DirecoesDoRecorte = 12;

bool Cancelado(const std::atomic<bool> *cancelado)
{
    return cancelado != nullptr && cancelado->load(std::memory_order_relaxed);
}

// The image's most common colour, the background's when the body does not fill the image: the
// mean of the pixels in the fullest cell of a coarse grid over the colours.
cv::Vec3b CorDominante(const cv::Mat &imagem)
{
    constexpr int Passo = 16; // 16 × 16 × 16 cells
    std::vector<int> contagem(Passo * Passo * Passo, 0);
    const auto celula = [](const cv::Vec3b &pixel) {
        return (pixel[0] / Passo * Passo + pixel[1] / Passo) * Passo + pixel[2] / Passo;
    };
    // Plain loops: cv::Mat::forEach runs in parallel, and these count into shared totals.
    for (auto pixel = imagem.begin<cv::Vec3b>(); pixel != imagem.end<cv::Vec3b>(); ++pixel)
        ++contagem[size_t(celula(*pixel))];
    const int cheia = int(std::max_element(contagem.begin(), contagem.end()) - contagem.begin());
    cv::Vec3d soma(0, 0, 0);
    int quantos = 0;
    for (auto pixel = imagem.begin<cv::Vec3b>(); pixel != imagem.end<cv::Vec3b>(); ++pixel) {
        if (celula(*pixel) == cheia) {
            soma += cv::Vec3d((*pixel)[0], (*pixel)[1], (*pixel)[2]);
            ++quantos;
        }
    }
    soma /= std::max(quantos, 1);
    return cv::Vec3b(cv::saturate_cast<uchar>(soma[0]), cv::saturate_cast<uchar>(soma[1]),
                     cv::saturate_cast<uchar>(soma[2]));
}

// The pixels of a resistor body's usual colour, on OpenCV's 8-bit Lab (L scaled to 0-255, a
// and b offset by 128): light, slightly red and yellow, clearly yellower than the background
// (under a cold light a body is barely yellow, and so is its bluish background).
cv::Mat MascaraBege(const cv::Mat &lab, const cv::Vec3b &fundo)
{
    const cv::Scalar ate(255, 128 + 30, 128 + 60);
    const auto de = [](int amareloMinimo) { return cv::Scalar(90, 128 - 6, 128 + amareloMinimo); };
    // Where the commonest colour is itself beige, the body fills much of the image (a close
    // crop): then the body is only told from what is bluer than beige.
    const cv::Mat comum(1, 1, CV_8UC3, cv::Scalar(fundo[0], fundo[1], fundo[2]));
    cv::Mat comumBege;
    cv::inRange(comum, de(1), ate, comumBege);
    const int amareloMinimo =
        comumBege.at<uchar>(0) != 0 ? 1 : std::clamp(fundo[2] - 128 + 15, 1, 8);
    cv::Mat mascara;
    cv::inRange(lab, de(amareloMinimo), ate, mascara);
    return mascara;
}

// How far a pixel is from the background: its difference in a and b, beside its difference in
// lightness times this (a body is told by its hue and its lightness, or by its hue alone).
struct DistanciaDoFundo {
    float pesoDaClaridade;
    float limiar; // the pixels further than this, on OpenCV's 8-bit Lab
};
// About 12 CIELAB units.
constexpr DistanciaDoFundo LongeDoFundo{0.4f, 16};
// About 10 CIELAB units in a and b, whatever the lightness: the pixels of another hue than the
// background's, a body of any colour without the shadow it casts, which is the background's
// colour darkened and joins the body in the masks that weigh lightness.
constexpr DistanciaDoFundo DeOutraCor{0, 10};

// The pixels further than `distancia` from the background: `fundo` one colour, or one for
// every pixel.
cv::Mat MascaraLongeDo(const cv::Mat &lab, cv::InputArray fundo, const DistanciaDoFundo &distancia)
{
    cv::Mat diferenca;
    cv::absdiff(lab, fundo, diferenca);
    cv::Mat pesada;
    cv::transform(diferenca, pesada, cv::Matx13f(distancia.pesoDaClaridade, 1, 1));
    cv::Mat mascara;
    cv::threshold(pesada, mascara, distancia.limiar, 255, cv::THRESH_BINARY);
    return mascara;
}

// The pixels further than `distancia` from the background's colour.
cv::Mat MascaraForaDoFundo(const cv::Mat &lab, const cv::Vec3b &fundo,
                           const DistanciaDoFundo &distancia = LongeDoFundo)
{
    return MascaraLongeDo(lab, cv::Scalar(fundo[0], fundo[1], fundo[2]), distancia);
}

// The pixels far from the background around them, the background taken as the median over a
// coarse grid: where the light falls off across a sheet of paper, most of the sheet is far from
// its commonest colour, and a small body joins it as one blob.
cv::Mat MascaraForaDoFundoLocal(const cv::Mat &lab)
{
    // Cells of about a twenty-fourth of the image, the median over five by five of them: wider
    // than all but the largest bodies, which the other masks find.
    constexpr int Celulas = 24;
    constexpr int Mediana = 5;
    cv::Mat grade;
    cv::resize(lab, grade, cv::Size(Celulas, Celulas), 0, 0, cv::INTER_AREA);
    cv::medianBlur(grade, grade, Mediana);
    cv::Mat fundo;
    cv::resize(grade, fundo, lab.size(), 0, 0, cv::INTER_LINEAR);
    return MascaraLongeDo(lab, fundo, LongeDoFundo);
}

// An image's size times `escala`, never without a row or a column: a photo may be far longer
// than it is wide.
cv::Size TamanhoEscalado(const cv::Mat &imagem, double escala)
{
    return {std::max(1, int(std::lround(imagem.cols * escala))),
            std::max(1, int(std::lround(imagem.rows * escala)))};
}

struct Corpo {
    cv::RotatedRect retangulo;
    // The area, less for a blob that fills its rectangle badly.
    double pontos = 0;
};

float Comprimento(const cv::RotatedRect &retangulo)
{
    return std::max(retangulo.size.width, retangulo.size.height);
}

// Whether a blob's enclosing box reaches the edge of an image of `tamanho`.
bool TocaABorda(const cv::Rect &caixa, cv::Size tamanho)
{
    return caixa.x <= 0 || caixa.y <= 0 || caixa.br().x >= tamanho.width ||
           caixa.br().y >= tamanho.height;
}

// The elongated, solid blobs of a mask, at five sizes of body (the largest a close-up's), since
// neither a body's thickness nor its leads' is known: closed over the bands (up to half the
// thickness wide), then opened to cut away the leads (up to a third of it thick) and the noise.
// With `longeDaBorda`, only blobs clear of the image's edges: a mask of what differs from the
// background around it sees the edge of a table or a light box as such a blob.
void AchaCorpos(const cv::Mat &mascara, bool longeDaBorda, std::vector<Corpo> &corpos)
{
    const int lado = std::max(mascara.cols, mascara.rows);
    // Each size is looked for on a copy where such a body is about this thick, so that the
    // closing and opening stay small and fast.
    constexpr int GrossuraDeTrabalho = 15;
    for (const int grossura : {lado / 32, lado / 16, lado / 8, lado / 4, lado * 2 / 5}) {
        const double escala = std::min(1.0, double(GrossuraDeTrabalho) / std::max(grossura, 1));
        cv::Mat limpa;
        cv::resize(mascara, limpa, TamanhoEscalado(mascara, escala), 0, 0, cv::INTER_AREA);
        cv::threshold(limpa, limpa, 127, 255, cv::THRESH_BINARY);
        const int fecho = std::max(3, int(grossura * escala) / 2) | 1;
        const int abertura = std::max(3, int(grossura * escala) / 3) | 1;
        cv::morphologyEx(limpa, limpa, cv::MORPH_CLOSE,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, {fecho, fecho}));
        cv::morphologyEx(limpa, limpa, cv::MORPH_OPEN,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, {abertura, abertura}));
        const double areaImagem = double(limpa.cols) * limpa.rows;
        std::vector<std::vector<cv::Point>> contornos;
        cv::findContours(limpa, contornos, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        for (const std::vector<cv::Point> &contorno : contornos) {
            const double area = cv::contourArea(contorno);
            if (area < areaImagem * 0.001 || area > areaImagem * 0.85)
                continue;
            if (longeDaBorda && TocaABorda(cv::boundingRect(contorno), limpa.size()))
                continue;
            const cv::RotatedRect retangulo = cv::minAreaRect(contorno);
            const float comprido = Comprimento(retangulo);
            const float grosso = std::min(retangulo.size.width, retangulo.size.height);
            // Thinner than the opening: what is left of a lead.
            if (grosso < abertura * 1.5f || comprido < grosso * AlongamentoMinimo ||
                comprido > grosso * AlongamentoMaximo)
                continue;
            const double cheio = area / (double(comprido) * grosso);
            if (cheio < 0.6)
                continue;
            const float ampliacao = float(1 / escala);
            corpos.push_back({cv::RotatedRect(retangulo.center * ampliacao,
                                              retangulo.size * ampliacao, retangulo.angle),
                              area * cheio * cheio / (escala * escala)});
        }
    }
}

// The likeliest of `corpos` (the largest, solidest blobs), at most CorposTentados, first.
std::vector<Corpo> AsMaisProvaveis(std::vector<Corpo> corpos)
{
    std::sort(corpos.begin(), corpos.end(),
              [](const Corpo &a, const Corpo &b) { return a.pontos > b.pontos; });
    if (corpos.size() > size_t(CorposTentados))
        corpos.resize(size_t(CorposTentados));
    return corpos;
}

// The places that may be bodies in the reduced image, likeliest first.
std::vector<Corpo> CorposNaImagem(const cv::Mat &lab, const cv::Vec3b &fundo)
{
    std::vector<Corpo> corpos;
    AchaCorpos(MascaraBege(lab, fundo), false, corpos);
    const cv::Mat foraDoFundo = MascaraForaDoFundo(lab, fundo);
    AchaCorpos(foraDoFundo, false, corpos);
    AchaCorpos(MascaraForaDoFundoLocal(lab), true, corpos);
    // In a close-up on a busy table the body's colour may be the commonest.
    cv::Mat noFundo;
    cv::bitwise_not(foraDoFundo, noFundo);
    AchaCorpos(noFundo, false, corpos);
    return AsMaisProvaveis(std::move(corpos));
}

// Where those give no body, the places of another hue than the background: a body whose shadow
// joined it in every mask that weighs lightness (a blue body under a warm lamp), which this one
// cuts in two where a dark band is wide. Only then, since a body found whole reads better.
std::vector<Corpo> CorposDeOutraCor(const cv::Mat &lab, const cv::Vec3b &fundo)
{
    std::vector<Corpo> corpos;
    AchaCorpos(MascaraForaDoFundo(lab, fundo, DeOutraCor), false, corpos);
    return AsMaisProvaveis(std::move(corpos));
}

bool Sobrepostos(const cv::RotatedRect &a, const cv::RotatedRect &b)
{
    std::vector<cv::Point2f> cruzamento;
    return cv::rotatedRectangleIntersection(a, b, cruzamento) != cv::INTERSECT_NONE;
}

// The axis of a rectangle: its ends along the longer side, the first end the left one (the
// upper one when it stands upright), and its thickness.
struct Eixo {
    cv::Point2f inicio;
    cv::Point2f fim;
    float grossura = 0;
};

Eixo EixoDe(const cv::RotatedRect &retangulo)
{
    cv::Point2f cantos[4];
    retangulo.points(cantos);
    const cv::Point2f lado1 = cantos[1] - cantos[0];
    const cv::Point2f lado2 = cantos[2] - cantos[1];
    const bool primeiroMaior = cv::norm(lado1) >= cv::norm(lado2);
    const cv::Point2f ao_longo = primeiroMaior ? lado1 : lado2;
    Eixo eixo;
    eixo.grossura = float(cv::norm(primeiroMaior ? lado2 : lado1));
    eixo.inicio = retangulo.center - ao_longo * 0.5f;
    eixo.fim = retangulo.center + ao_longo * 0.5f;
    const cv::Point2f d = eixo.fim - eixo.inicio;
    if (d.x < 0 || (std::abs(d.x) < 1e-3f && d.y < 0))
        std::swap(eixo.inicio, eixo.fim);
    return eixo;
}

// Converts BGR colours (0-255, each channel scaled by `ganho`) to CIELAB (L 0-100).
std::vector<cv::Vec3f> ParaLab(const std::vector<cv::Vec3f> &bgr, const cv::Vec3f &ganho)
{
    cv::Mat cores(int(bgr.size()), 1, CV_32FC3);
    for (size_t i = 0; i < bgr.size(); ++i) {
        cv::Vec3f &cor = cores.at<cv::Vec3f>(int(i));
        for (int c = 0; c < 3; ++c)
            cor[c] = std::clamp(bgr[i][c] * ganho[c] / 255.f, 0.f, 1.f);
    }
    cv::Mat lab;
    cv::cvtColor(cores, lab, cv::COLOR_BGR2Lab);
    return {lab.begin<cv::Vec3f>(), lab.end<cv::Vec3f>()};
}

cv::Vec3f LabParaBgr(const cv::Vec3f &lab)
{
    const cv::Mat cor(1, 1, CV_32FC3, cv::Scalar(lab[0], lab[1], lab[2]));
    cv::Mat bgr;
    cv::cvtColor(cor, bgr, cv::COLOR_Lab2BGR);
    return bgr.at<cv::Vec3f>(0) * 255.f;
}

float Distancia(const cv::Vec3f &a, const cv::Vec3f &b)
{
    return float(cv::norm(a - b));
}

// A colour's channels over their sum: what is left of it when it is darkened or lit.
cv::Vec3f Cromaticidade(const cv::Vec3f &bgr)
{
    return bgr / std::max(bgr[0] + bgr[1] + bgr[2], 1.f);
}

// The strip along the axis: the colour of each cross-section, from the pixels of the middle
// half of the thickness with the brightest third left out (highlights run along the body),
// and the share of its pixels that have the background's colour (past the body's ends, where
// only a lead crosses the strip).
struct Perfil {
    std::vector<cv::Vec3f> cores;
    std::vector<float> fundo;
};

Perfil PerfilAoLongo(const cv::Mat &bgr, const Eixo &eixo, const cv::Vec3f *fundo)
{
    const cv::Point2f ao_longo = eixo.fim - eixo.inicio;
    const float comprimento = float(cv::norm(ao_longo));
    const int amostras = std::clamp(int(comprimento), 1, AmostrasMaximas);
    const cv::Point2f u = ao_longo / comprimento;
    const cv::Point2f v(-u.y, u.x);

    Perfil perfil{std::vector<cv::Vec3f>(size_t(amostras)), std::vector<float>(size_t(amostras))};
    std::array<cv::Vec3f, AmostrasTransversais> secao;
    for (int i = 0; i < amostras; ++i) {
        const cv::Point2f p = eixo.inicio + ao_longo * ((i + 0.5f) / amostras);
        int tomadas = 0;
        for (int j = 0; j < AmostrasTransversais; ++j) {
            const float desvio = (-0.25f + 0.5f * j / (AmostrasTransversais - 1)) * eixo.grossura;
            const cv::Point q(cvRound(p.x + v.x * desvio), cvRound(p.y + v.y * desvio));
            if (q.x < 0 || q.y < 0 || q.x >= bgr.cols || q.y >= bgr.rows)
                continue;
            const cv::Vec3b &pixel = bgr.at<cv::Vec3b>(q);
            secao[size_t(tomadas++)] = cv::Vec3f(pixel[0], pixel[1], pixel[2]);
        }
        if (tomadas == 0)
            continue;
        if (fundo != nullptr) {
            const auto noFundo =
                std::count_if(secao.begin(), secao.begin() + tomadas, [&](const cv::Vec3f &cor) {
                    return Distancia(cor, *fundo) < DistanciaFundo;
                });
            perfil.fundo[size_t(i)] = float(noFundo) / float(tomadas);
        }
        std::sort(secao.begin(), secao.begin() + tomadas,
                  [](const cv::Vec3f &a, const cv::Vec3f &b) {
                      return a[0] + a[1] + a[2] < b[0] + b[1] + b[2];
                  });
        const int usadas = std::max(1, tomadas - tomadas / 3);
        cv::Vec3f soma(0, 0, 0);
        for (int j = 0; j < usadas; ++j)
            soma += secao[size_t(j)];
        perfil.cores[size_t(i)] = soma / float(usadas);
    }
    return perfil;
}

// The body's colour: the most common along the axis, found by starting at the median and
// keeping, twice, the samples near it.
cv::Vec3f CorDoCorpo(const std::vector<cv::Vec3f> &perfil)
{
    cv::Vec3f centro;
    for (int c = 0; c < 3; ++c) {
        std::vector<float> canal;
        for (const cv::Vec3f &cor : perfil)
            canal.push_back(cor[c]);
        auto meio = canal.begin() + std::ptrdiff_t(canal.size() / 2);
        std::nth_element(canal.begin(), meio, canal.end());
        centro[c] = *meio;
    }
    for (int volta = 0; volta < 2; ++volta) {
        cv::Vec3f soma(0, 0, 0);
        int perto = 0;
        for (const cv::Vec3f &cor : perfil) {
            if (Distancia(cor, centro) < 30) {
                soma += cor;
                ++perto;
            }
        }
        if (perto > 0)
            centro = soma / float(perto);
    }
    return centro;
}

double LogVerossimilhanca(const cv::Vec3f &lab, const CorLab &cor)
{
    const double zL = (lab[0] - cor.L) / cor.dL;
    const double za = (lab[1] - cor.a) / cor.da;
    const double zb = (lab[2] - cor.b) / cor.db;
    return -0.5 * (zL * zL + za * za + zb * zb) - std::log(cor.dL * cor.da * cor.db);
}

// How a camera renders colours beyond its light: the contrast of its tone curve (how much darker
// than the body a dark paint comes out) and how colourful it makes them. The body's colour
// alone cannot tell these, so that after the correction against the body one paint is darker
// and greyer in one camera than in the next (a red read as brown, a brown as black); the bands
// of one body tell them together, since each has to look like some paint.
struct Contraste {
    double claridade = 1; // the bands' lightness difference from the body's, times this
    double croma = 1;     // their a and b, times this
};

// A colour as a camera of contraste 1 would give it, on a body of lightness `claridadeDoCorpo`.
cv::Vec3f Aplica(const Contraste &contraste, const cv::Vec3f &lab, double claridadeDoCorpo)
{
    return {float(claridadeDoCorpo + (lab[0] - claridadeDoCorpo) * contraste.claridade),
            float(lab[1] * contraste.croma), float(lab[2] * contraste.croma)};
}

// The contrast under which the bands `cores` look most like paints (each like its likeliest
// colour), with cameras of contrast 1 the likeliest: each factor's logarithm weighs as a normal
// of spread DesvioDoContraste, searched over ±FaixaDoContraste.
Contraste ContrasteDasFaixas(const std::vector<cv::Vec3f> &cores, double claridadeDoCorpo,
                             const ModeloCores &modelo)
{
    // Measured cameras differ by a factor of about 0.7 to 1.4 in each (e.g. one camera's red
    // has a chroma of 41 and another's of 63).
    constexpr double DesvioDoContraste = 0.3;
    constexpr double FaixaDoContraste = 0.5;
    constexpr int Passos = 10; // on either side of 1
    const auto verossimilhanca = [&](const Contraste &contraste) {
        double soma = 0;
        for (const cv::Vec3f &cor : cores) {
            const cv::Vec3f vista = Aplica(contraste, cor, claridadeDoCorpo);
            double melhor = -1e300;
            for (const ReferenciaCor &referencia : modelo.referencias)
                melhor = std::max(melhor, LogVerossimilhanca(vista, referencia.lab));
            soma += melhor;
        }
        const double zc = std::log(contraste.claridade) / DesvioDoContraste;
        const double zk = std::log(contraste.croma) / DesvioDoContraste;
        return soma - 0.5 * (zc * zc + zk * zk);
    };
    Contraste escolhido;
    double melhor = verossimilhanca(escolhido);
    for (int i = -Passos; i <= Passos; ++i) {
        for (int j = -Passos; j <= Passos; ++j) {
            const Contraste contraste{std::exp(FaixaDoContraste * i / Passos),
                                      std::exp(FaixaDoContraste * j / Passos)};
            const double v = verossimilhanca(contraste);
            if (v > melhor) {
                melhor = v;
                escolhido = contraste;
            }
        }
    }
    return escolhido;
}

} // namespace

ProbabilidadesCor ProbabilidadesDe(const cv::Vec3f &lab, const ModeloCores &modelo)
{
    // Each colour's likelihood is that of its nearest reference (the references of one colour
    // are how it looks under different lights, not parts of one distribution), softened by
    // the model's temperature.
    std::array<double, CoresNaFoto> logaritmos;
    logaritmos.fill(-1e300);
    for (const ReferenciaCor &referencia : modelo.referencias) {
        double &daCor = logaritmos[size_t(referencia.cor)];
        daCor = std::max(daCor, LogVerossimilhanca(lab, referencia.lab) / modelo.temperatura);
    }
    const double maximo = *std::max_element(logaritmos.begin(), logaritmos.end());
    ProbabilidadesCor probabilidades{};
    double total = 0;
    for (size_t cor = 0; cor < size_t(CoresNaFoto); ++cor) {
        probabilidades[cor] = std::exp(logaritmos[cor] - maximo) + 1e-6;
        total += probabilidades[cor];
    }
    for (double &p : probabilidades)
        p /= total;
    return probabilidades;
}

namespace {

struct Trecho {
    int inicio;
    int fim; // one past the last sample
};

// The stretches that differ from the body by more than `limiar`, joined across gaps of one
// sample and kept when at least `minimo` samples long.
std::vector<Trecho> TrechosAcima(const std::vector<float> &diferenca, float limiar, int minimo)
{
    std::vector<Trecho> trechos;
    const int n = int(diferenca.size());
    for (int i = 0; i < n;) {
        if (diferenca[size_t(i)] <= limiar) {
            ++i;
            continue;
        }
        int fim = i;
        while (fim < n && (diferenca[size_t(fim)] > limiar ||
                           (fim + 1 < n && diferenca[size_t(fim + 1)] > limiar)))
            ++fim;
        if (fim - i >= minimo)
            trechos.push_back({i, fim});
        i = fim;
    }
    return trechos;
}

// The sharpest step in colour along the body over the largest difference from its colour,
// with the body resampled to AmostrasNitidez samples, so that the blur is measured against
// the body's size and not the photo's.
double NitidezDoPerfil(const std::vector<cv::Vec3f> &lab, int primeiro, int ultimo,
                       const cv::Vec3f &labCorpo)
{
    constexpr int AmostrasNitidez = 128;
    std::array<cv::Vec3f, AmostrasNitidez> amostras;
    const double passo = double(ultimo - 1 - primeiro) / (AmostrasNitidez - 1);
    for (int i = 0; i < AmostrasNitidez; ++i) {
        const double x = primeiro + i * passo;
        const int a = std::min(int(x), ultimo - 2);
        const float t = float(x - a);
        amostras[size_t(i)] = lab[size_t(a)] * (1 - t) + lab[size_t(a + 1)] * t;
    }
    float degrau = 0, contraste = 0;
    for (int i = 0; i < AmostrasNitidez; ++i) {
        contraste = std::max(contraste, Distancia(amostras[size_t(i)], labCorpo));
        if (i > 0)
            degrau = std::max(degrau, Distancia(amostras[size_t(i)], amostras[size_t(i - 1)]));
    }
    return contraste > 0 ? std::min(1.0, double(degrau / contraste)) : 0;
}

// A pair of bands named alike that does not look like one paint keeps this share of its weight
// rather than none: a highlight on one, or a band half found, may still be that paint.
constexpr double PesoDeOutraTinta = 0.1;

// For each band of colours `cores`, the weight of naming it and each band alike
// (FaixaNaFoto::comoMesmaTinta): how much likelier their difference is for one paint on one body
// (ModeloCores::desvioDaTinta on each axis) than for two bands each drawn from a colour's
// reference, as the probabilities take them (their spread, softened by the temperature), never
// above 1: that bands look alike already counts in their probabilities.
std::vector<std::vector<double>> ComoMesmaTinta(const std::vector<cv::Vec3f> &cores,
                                                const ModeloCores &modelo)
{
    std::array<double, 3> espalhamento{};
    for (const ReferenciaCor &referencia : modelo.referencias) {
        espalhamento[0] += referencia.lab.dL;
        espalhamento[1] += referencia.lab.da;
        espalhamento[2] += referencia.lab.db;
    }
    // The variances of the difference of two bands along each axis, for one paint and for two
    // colours' references.
    const double umaTinta = 2 * modelo.desvioDaTinta * modelo.desvioDaTinta;
    std::array<double, 3> duasCores;
    for (size_t eixo = 0; eixo < 3; ++eixo) {
        const double desvio = espalhamento[eixo] / double(modelo.referencias.size());
        duasCores[eixo] = 2 * desvio * desvio * modelo.temperatura;
    }
    const size_t n = cores.size();
    std::vector<std::vector<double>> pesos(n, std::vector<double>(n, 1.0));
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            double logRazao = 0;
            for (int eixo = 0; eixo < 3; ++eixo) {
                const double diferenca = double(cores[i][eixo] - cores[j][eixo]);
                logRazao +=
                    -0.5 * diferenca * diferenca * (1 / umaTinta - 1 / duasCores[size_t(eixo)]) -
                    0.5 * std::log(umaTinta / duasCores[size_t(eixo)]);
            }
            pesos[i][j] = pesos[j][i] =
                std::min(1.0, (1 - PesoDeOutraTinta) * std::exp(std::min(logRazao, 50.0)) +
                                  PesoDeOutraTinta);
        }
    }
    return pesos;
}

// One way of cutting a body into bands, read: each band's colour under the contrast in which
// they look most like paints, its probabilities and its place along the body (`comprimento`
// samples of the profile `lab` from `primeiro`, on a body of lightness `claridadeDoCorpo` once
// the light is corrected).
struct Corte {
    std::vector<Trecho> trechos;
    std::vector<cv::Vec3f> cores;
    std::vector<FaixaNaFoto> faixas;
};

Corte LeCorte(const std::vector<cv::Vec3f> &lab, std::vector<Trecho> trechos, int primeiro,
              double comprimento, double claridadeDoCorpo, const ModeloCores &modelo)
{
    Corte corte{std::move(trechos), {}, {}};
    for (const Trecho &trecho : corte.trechos) {
        // The band's middle half: its edges blend with the body.
        const int largura = trecho.fim - trecho.inicio;
        const int de = trecho.inicio + largura / 4;
        const int ate = std::max(de + 1, trecho.fim - largura / 4);
        cv::Vec3f soma(0, 0, 0);
        for (int i = de; i < ate; ++i)
            soma += lab[size_t(i)];
        corte.cores.push_back(soma / float(ate - de));
    }
    const Contraste contraste = ContrasteDasFaixas(corte.cores, claridadeDoCorpo, modelo);
    for (size_t i = 0; i < corte.trechos.size(); ++i) {
        cv::Vec3f &cor = corte.cores[i];
        cor = Aplica(contraste, cor, claridadeDoCorpo);
        FaixaNaFoto faixa;
        faixa.probabilidades = ProbabilidadesDe(cor, modelo);
        const double meio = (corte.trechos[i].inicio + corte.trechos[i].fim) / 2.0;
        faixa.posicao = (meio - primeiro) / comprimento;
        corte.faixas.push_back(faixa);
    }
    if (modelo.desvioDaTinta > 0) {
        std::vector<std::vector<double>> pesos = ComoMesmaTinta(corte.cores, modelo);
        for (size_t i = 0; i < corte.faixas.size(); ++i)
            corte.faixas[i].comoMesmaTinta = std::move(pesos[i]);
    }
    return corte;
}

// Whether a body of colour `corpo` (BGR, as the photo gives it) is taken for light-blue paint, its
// light corrected against that paint (ModeloCores::corpoAzulClaro) instead of beige. Brought to
// beige, a light-blue body's red channel, a few levels in a dim close-up, is scaled many times over
// with its noise and every band comes out redder (brown as orange, black as red). Set by hand
// between the labelled photos' bodies: a light-blue one's blue channel is 2.4 to 6.3 times its red,
// a beige one's at most about 1.1 under every light, and a teal one's under a flash 1.8 (brought to
// beige, its bands read right; to light blue, its brown read as violet).
bool AzulClaro(const cv::Vec3f &corpo)
{
    constexpr float AzulSobreVermelho = 2;
    return corpo[0] > AzulSobreVermelho * corpo[2];
}

// Reads one body: its profile, the light, the bands, and what says how readable it is (among
// that, how far its stretches between bands are from its colour). No bands when fewer than
// three are found, nor when its stretches between bands are further than `irregularidadeMaxima`
// from its colour (a patch of background, not a resistor): that is known before its bands are
// read, and the body's evenness is then all it gives.
ResistorAchado LeCorpo(const cv::Mat &bgr, const Eixo &eixo, const cv::RotatedRect &retangulo,
                       const cv::Vec3f *fundo, const ModeloCores &modelo,
                       float irregularidadeMaxima)
{
    ResistorAchado achado;
    achado.corpo = retangulo;
    achado.inicio = eixo.inicio;
    achado.fim = eixo.fim;

    const Perfil tira = PerfilAoLongo(bgr, eixo, fundo);
    const std::vector<cv::Vec3f> &perfil = tira.cores;
    const int n = int(perfil.size());
    if (n < 16)
        return achado;

    // The ends of the rectangle may reach past the body's caps into the background.
    int primeiro = 0;
    int ultimo = n;
    const auto foraDoCorpo = [&](int i) { return tira.fundo[size_t(i)] >= 0.5f; };
    while (primeiro < ultimo && foraDoCorpo(primeiro))
        ++primeiro;
    while (ultimo > primeiro && foraDoCorpo(ultimo - 1))
        --ultimo;
    if (ultimo - primeiro < 16)
        return achado;
    const cv::Vec3f corpo =
        CorDoCorpo(std::vector<cv::Vec3f>(perfil.begin() + primeiro, perfil.begin() + ultimo));

    achado.azulClaro = AzulClaro(corpo);
    const CorLab &pintura = achado.azulClaro ? modelo.corpoAzulClaro : modelo.corpo;
    const cv::Vec3f referencia = LabParaBgr({float(pintura.L), float(pintura.a), float(pintura.b)});
    cv::Vec3f ganho;
    for (int c = 0; c < 3; ++c)
        ganho[c] = referencia[c] / std::max(corpo[c], 1.f);
    const std::vector<cv::Vec3f> lab = ParaLab(perfil, ganho);
    const cv::Vec3f labCorpo = ParaLab({corpo}, ganho)[0];

    std::vector<float> diferenca(size_t(n), 0.f);
    for (int i = primeiro + 1; i + 1 < ultimo; ++i) {
        // Three samples smoothed: a single noisy sample is no band.
        const cv::Vec3f media = (lab[size_t(i - 1)] + lab[size_t(i)] + lab[size_t(i + 1)]) / 3.f;
        diferenca[size_t(i)] = Distancia(media, labCorpo);
    }
    const int minimo = std::max(2, (ultimo - primeiro) / 60);
    // The caps' shading at either end is no band: a band lies clear of the ends.
    const int margem = std::max(1, (ultimo - primeiro) / 20);
    const auto faixasAcima = [&](float limiar) {
        std::vector<Trecho> trechos = TrechosAcima(diferenca, limiar, minimo);
        std::erase_if(trechos, [&](const Trecho &trecho) {
            return trecho.inicio <= primeiro + margem || trecho.fim >= ultimo - margem;
        });
        return trechos;
    };
    float limiar = float(modelo.limiarFaixa);
    std::vector<Trecho> trechos = faixasAcima(limiar);
    // More than six: the threshold was below the body's own shading.
    while (trechos.size() > size_t(MaximoFaixas)) {
        limiar *= 1.15f;
        trechos = faixasAcima(limiar);
    }
    // The shading where the body narrows to its caps is darker body of its own colour.
    const auto sombra = [&](const Trecho &trecho) {
        cv::Vec3f soma(0, 0, 0);
        for (int i = trecho.inicio; i < trecho.fim; ++i)
            soma += perfil[size_t(i)];
        const cv::Vec3f cor = soma / float(trecho.fim - trecho.inicio);
        return cor[0] + cor[1] + cor[2] < corpo[0] + corpo[1] + corpo[2] &&
               Distancia(Cromaticidade(cor), Cromaticidade(corpo)) < modelo.limiarSombra;
    };
    if (trechos.size() < 3)
        return achado;
    // The bands from `deSombra` to `ateSombra` are clear of the shading (while three are left);
    // the shading is no unevenness of the body: the stretches between bands are measured inside
    // it.
    size_t deSombra = 0, ateSombra = trechos.size();
    while (ateSombra - deSombra > 3 && sombra(trechos[deSombra]))
        ++deSombra;
    while (ateSombra - deSombra > 3 && sombra(trechos[ateSombra - 1]))
        --ateSombra;
    const int deDentro =
        deSombra > 0 ? std::max(primeiro + margem, trechos[deSombra - 1].fim) : primeiro + margem;
    const int ateDentro = ateSombra < trechos.size()
                              ? std::min(ultimo - margem, trechos[ateSombra].inicio)
                              : ultimo - margem;
    double irregularidade = 0;
    int entreFaixas = 0;
    for (int i = deDentro, t = 0; i < ateDentro; ++i) {
        while (t < int(trechos.size()) && trechos[size_t(t)].fim <= i)
            ++t;
        if (t < int(trechos.size()) && trechos[size_t(t)].inicio <= i)
            continue;
        irregularidade += Distancia(lab[size_t(i)], labCorpo);
        ++entreFaixas;
    }
    if (entreFaixas == 0)
        return achado;
    irregularidade /= entreFaixas;
    achado.sinais.irregularidade = irregularidade;
    if (irregularidade > irregularidadeMaxima)
        return achado;

    achado.sinais.grossura = eixo.grossura;
    achado.sinais.nitidez = NitidezDoPerfil(lab, primeiro, ultimo, labCorpo);
    achado.sinais.luz = double(corpo[0] + corpo[1] + corpo[2]) / (3 * 255);

    const double comprimento = ultimo - primeiro;
    const auto le = [&](std::vector<Trecho> cortados) {
        return LeCorte(lab, std::move(cortados), primeiro, comprimento, pintura.L, modelo);
    };
    // The band at either end may be a cap (its shading, or a cap of another colour): the body is
    // read without it too, and the cut whose bands read most like a code is kept. While a model
    // is fitted, only the shading is left out (ModeloCores::cortePeloCodigo).
    Corte corte = le(modelo.cortePeloCodigo
                         ? trechos
                         : std::vector<Trecho>(trechos.begin() + std::ptrdiff_t(deSombra),
                                               trechos.begin() + std::ptrdiff_t(ateSombra)));
    if (modelo.cortePeloCodigo) {
        double melhor = PesoDasFaixas(corte.faixas, modelo.calibracao.comuns), total = melhor;
        for (const auto &[semPrimeira, semUltima] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
            if (int(trechos.size()) - semPrimeira - semUltima < 3)
                continue;
            Corte outro = le({trechos.begin() + semPrimeira, trechos.end() - semUltima});
            const double peso = PesoDasFaixas(outro.faixas, modelo.calibracao.comuns) *
                                std::pow(modelo.pesoSemPonta, semPrimeira + semUltima);
            total += peso;
            if (peso > melhor) {
                melhor = peso;
                corte = std::move(outro);
            }
        }
        if (total > 0)
            achado.sinais.parteDoCorte = melhor / total;
    }
    const cv::Point2f ao_longo = eixo.fim - eixo.inicio;
    achado.coresLab = std::move(corte.cores);
    achado.faixas = std::move(corte.faixas);
    for (const Trecho &trecho : corte.trechos)
        achado.centros.push_back(eixo.inicio +
                                 ao_longo * float((trecho.inicio + trecho.fim) / 2.0 / n));
    achado.inicio = eixo.inicio + ao_longo * float(double(primeiro) / n);
    achado.fim = eixo.inicio + ao_longo * float(double(ultimo) / n);
    return achado;
}

// An image that is a tight crop of one body lying at any angle: read through its centre in each
// of DirecoesDoRecorte directions, from edge to edge, as thick as a body that long; of the
// directions that find a body of one colour, the most even (no bands when none does).
ResistorAchado LeRecorteInclinado(const cv::Mat &imagem, const ModeloCores &modelo,
                                  const std::atomic<bool> *cancelado)
{
    const cv::Point2f centro(imagem.cols / 2.f, imagem.rows / 2.f);
    ResistorAchado melhor;
    for (int direcao = 0; direcao < DirecoesDoRecorte && !Cancelado(cancelado); ++direcao) {
        const double angulo = CV_PI * direcao / DirecoesDoRecorte;
        const double dx = std::abs(std::cos(angulo));
        const double dy = std::abs(std::sin(angulo));
        // Half the chord through the centre, a pixel inside the image's edges.
        const double metade = std::min(dx > 1e-9 ? (centro.x - 1) / dx : HUGE_VAL,
                                       dy > 1e-9 ? (centro.y - 1) / dy : HUGE_VAL);
        const float comprimento = float(2 * metade);
        if (comprimento < LadoMinimo)
            continue;
        const cv::RotatedRect retangulo(centro,
                                        cv::Size2f(comprimento, comprimento / ProporcaoDoCorpo),
                                        float(angulo * 180 / CV_PI));
        ResistorAchado achado =
            LeCorpo(imagem, EixoDe(retangulo), retangulo, nullptr, modelo, IrregularidadeMaxima);
        if (!achado.faixas.empty() &&
            (melhor.faixas.empty() || achado.sinais.irregularidade < melhor.sinais.irregularidade))
            melhor = std::move(achado);
    }
    return melhor;
}

// Of places that overlap (one body found in several masks and sizes), the one whose stretches
// between bands are most of one colour: the others lie partly off the body, on a lead, a shadow
// or the background. Of places evenly coloured, the longest. Most even first.
std::vector<ResistorAchado> UmPorLugar(std::vector<ResistorAchado> lidos)
{
    const auto irregularidade = [](const ResistorAchado &achado) {
        return std::max(achado.sinais.irregularidade, IrregularidadeInvisivel);
    };
    std::stable_sort(lidos.begin(), lidos.end(), [&](const auto &a, const auto &b) {
        if (irregularidade(a) != irregularidade(b))
            return irregularidade(a) < irregularidade(b);
        return Comprimento(a.corpo) > Comprimento(b.corpo);
    });
    std::vector<ResistorAchado> umPorLugar;
    for (ResistorAchado &achado : lidos) {
        const bool outroLugar =
            std::none_of(umPorLugar.begin(), umPorLugar.end(), [&](const ResistorAchado &a) {
                return Sobrepostos(a.corpo, achado.corpo);
            });
        if (outroLugar)
            umPorLugar.push_back(std::move(achado));
    }
    return umPorLugar;
}

} // namespace

std::vector<ResistorAchado> AchaResistores(const cv::Mat &bgr, const cv::Rect &regiao,
                                           const ModeloCores &modelo,
                                           const std::atomic<bool> *cancelado)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return {};
    const cv::Rect tudo(0, 0, bgr.cols, bgr.rows);
    const cv::Rect area = regiao.empty() ? tudo : (regiao & tudo);
    if (area.width < LadoMinimo || area.height < LadoMinimo)
        return {};
    const cv::Mat imagem = bgr(area);
    const cv::Point2f deslocamento(float(area.x), float(area.y));

    // A small image is enlarged: the sizes of body looked for are shares of the copy's side.
    const double escala = double(LadoDeteccao) / std::max(imagem.cols, imagem.rows);
    cv::Mat reduzida;
    cv::resize(imagem, reduzida, TamanhoEscalado(imagem, escala), 0, 0, cv::INTER_AREA);
    if (Cancelado(cancelado))
        return {};
    cv::Mat lab;
    cv::cvtColor(reduzida, lab, cv::COLOR_BGR2Lab);
    const cv::Vec3b fundoLab = CorDominante(lab);
    const cv::Vec3b dominante = CorDominante(reduzida);
    const cv::Vec3f fundo(dominante[0], dominante[1], dominante[2]);

    // Each place read, kept where it is of one colour between its bands; the places less even,
    // up to IrregularidadeComARede, are set apart (as far as their evenness, which is all their
    // reading gave), to be read again only where nothing else is found.
    std::vector<ResistorAchado> lidos, desiguais;
    const auto le = [&](const std::vector<Corpo> &corpos) {
        for (const Corpo &corpo : corpos) {
            if (Cancelado(cancelado))
                return;
            const float ampliacao = float(1 / escala);
            const cv::RotatedRect retangulo(corpo.retangulo.center * ampliacao,
                                            corpo.retangulo.size * ampliacao,
                                            corpo.retangulo.angle);
            ResistorAchado achado =
                LeCorpo(imagem, EixoDe(retangulo), retangulo, &fundo, modelo, IrregularidadeMaxima);
            if (!achado.faixas.empty())
                lidos.push_back(std::move(achado));
            else if (achado.sinais.irregularidade > IrregularidadeMaxima &&
                     achado.sinais.irregularidade <= IrregularidadeComARede)
                desiguais.push_back(std::move(achado));
        }
    };
    le(CorposNaImagem(lab, fundoLab));
    if (lidos.empty())
        le(CorposDeOutraCor(lab, fundoLab));
    std::vector<ResistorAchado> achados = UmPorLugar(std::move(lidos));
    std::sort(achados.begin(), achados.end(), [](const ResistorAchado &a, const ResistorAchado &b) {
        return a.corpo.size.area() > b.corpo.size.area();
    });
    // Nothing found as an even body apart from its background. The image may be the body (a
    // close-up), read along its longer side, then through its centre askew; or a place less even
    // than a body may be one. Each of these guesses, in that order, is a resistor only where the
    // band network reads a code along it too, the first so confirmed the one kept; only the
    // image read along its longer side as the region a user marked is taken unconfirmed.
    if (achados.empty() && !Cancelado(cancelado)) {
        const cv::RotatedRect inteira(cv::Point2f(imagem.cols / 2.f, imagem.rows / 2.f),
                                      cv::Size2f(float(imagem.cols), float(imagem.rows)), 0);
        ResistorAchado achado =
            LeCorpo(imagem, EixoDe(inteira), inteira, nullptr, modelo, IrregularidadeMaxima);
        const bool marcada = !regiao.empty();
        if (!achado.faixas.empty()) {
            achado.soComARede = !marcada;
            achados.push_back(std::move(achado));
        }
        if (achados.empty() || !marcada) {
            achado = LeRecorteInclinado(imagem, modelo, cancelado);
            achado.soComARede = true;
            if (!achado.faixas.empty())
                achados.push_back(std::move(achado));
        }
        // Their evenness is known: only the one kept of each place is read whole.
        for (const ResistorAchado &lugar : UmPorLugar(std::move(desiguais))) {
            if (Cancelado(cancelado))
                break;
            achado = LeCorpo(imagem, EixoDe(lugar.corpo), lugar.corpo, &fundo, modelo,
                             IrregularidadeComARede);
            achado.soComARede = true;
            achado.desigual = true;
            if (!achado.faixas.empty())
                achados.push_back(std::move(achado));
        }
    }

    for (ResistorAchado &achado : achados) {
        achado.corpo.center += deslocamento;
        achado.inicio += deslocamento;
        achado.fim += deslocamento;
        for (cv::Point2f &centro : achado.centros)
            centro += deslocamento;
    }
    return achados;
}

ResistorAchado LeAoLongo(const cv::Mat &bgr, cv::Point2f inicio, cv::Point2f fim,
                         const ModeloCores &modelo)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return {};
    const cv::Point2f ao_longo = fim - inicio;
    const float comprimento = float(cv::norm(ao_longo));
    if (comprimento < LadoMinimo)
        return {};
    Eixo eixo{inicio, fim, comprimento / ProporcaoDoCorpo};
    const float angulo = float(std::atan2(ao_longo.y, ao_longo.x) * 180 / CV_PI);
    const cv::RotatedRect retangulo((inicio + fim) * 0.5f, cv::Size2f(comprimento, eixo.grossura),
                                    angulo);
    return LeCorpo(bgr, eixo, retangulo, nullptr, modelo, HUGE_VALF);
}

} // namespace bandoro
