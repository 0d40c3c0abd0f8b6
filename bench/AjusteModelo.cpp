// How the model is fitted. First the band threshold, then the caps' shading threshold, with the
// hand-set colours: of a few, the one under which the most photos show as many bands as their
// labels give. Then passes over the photos, each read with the model of the pass before (the
// first with the hand-set one):
//   - where the reader finds as many bands as the resistor has (the label's bands, and the
//     tolerance band where the label leaves it out), the bands the label states are taken in
//     the reading direction whose colours the model finds likelier, and each labelled colour
//     collects the bands' corrected CIELAB colours, from every source together. One reference
//     a colour: a reference per source beside it (one source's red is another's brown) read
//     the sources it was fitted on better and a source it never saw worse (README, Benchmarks);
//   - each resistor weighs the same however many photos it has (a scene of one source has 10
//     to 30 near-identical frames);
//   - per colour, the weighted mean and spread after leaving out what lies beyond three
//     spreads; then one spread for all, the mean of the fitted ones. A colour no photo shows
//     keeps its hand-set reference;
//   - the temperature of the probabilities is the one that gives the labelled colours the best
//     log-likelihood;
//   - how far apart two bands of one paint on one body lie, from the bands labelled alike in
//     each photo, in the source where they lie furthest apart (DesvioDaTinta).
// How common a value of each kind is (ValoresComuns) is counted from the labels alone, after
// the colours: the fit never ranks readings, so the colours do not depend on it.
// The confidence is fitted apart (AjustaLeitura), on readings of sources the colours were not
// fitted on (LeiturasDeixandoFora): on its own sources a model is surer than it has a right to
// be anywhere else. So are how sure the band network must be to decide the first reading (the
// network, too, read those sources without having seen them), and what a cut that leaves out an
// end band weighs: the fit cuts by the shading alone (ModeloCores::cortePeloCodigo), and the
// weight ranks whole readings.
#include "bench/AjusteModelo.h"

#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"
#include "core/SeriesE.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>

namespace bandoro::bench {

namespace {

constexpr int Passos = 2;
constexpr double DesvioMinimoL = 8;
constexpr double DesvioMinimoAB = 6;
// Beyond three spreads on each axis, as a sum of squares.
constexpr double ForaDoAjuste = 3 * 3 * 3;
// The signals the confidence is fitted on: the first reading's share of the scores, and whether
// the band network, a reader built another way, read the same value. Measured on readings of
// sources the model never saw, the share is the one signal of the reader's own that sets right
// readings apart from wrong ones clearly and the same way in every source; the body's signals
// (thickness, sharpness, light, irregularity) and the margin and spacing favour right readings
// in one source and wrong ones in the next, and the direction's clarity, which does not flip,
// adds nothing a new source keeps. Fitted with all of them on five sources, the confidence
// was further from the sixth's share of right readings than with the share alone (README,
// Benchmarks). Where the two readers agree, the value was right in 95 % of the readings of
// sources neither had seen, where they differ in 38 %. The share's weight is one for both:
// where the readers differ, it told right readings from wrong ones one way in one source and
// the other way in the next, and weighing it only where they agree was no better. The other
// weights stay 0; the body's signals still refuse what cannot be read.
constexpr std::array<std::size_t, 2> SinaisAjustados{Sinal::Parte, Sinal::Acordo};

struct Amostra {
    CorCorrigida lab;
    double peso;
};

double Distancia2(const CorCorrigida &lab, const CorLab &cor)
{
    const double zL = (lab[0] - cor.L) / cor.dL, za = (lab[1] - cor.a) / cor.da,
                 zb = (lab[2] - cor.b) / cor.db;
    return zL * zL + za * za + zb * zb;
}

CorLab Estima(const std::vector<Amostra> &amostras)
{
    double soma = 0;
    std::array<double, 3> media{}, quadrados{};
    for (const Amostra &a : amostras) {
        for (std::size_t i = 0; i < 3; ++i)
            media[i] += a.lab[i] * a.peso;
        soma += a.peso;
    }
    for (double &m : media)
        m /= soma;
    for (const Amostra &a : amostras) {
        for (std::size_t i = 0; i < 3; ++i)
            quadrados[i] += (a.lab[i] - media[i]) * (a.lab[i] - media[i]) * a.peso;
    }
    for (double &q : quadrados)
        q /= soma;
    return {media[0],
            media[1],
            media[2],
            std::max(DesvioMinimoL, std::sqrt(quadrados[0])),
            std::max(DesvioMinimoAB, std::sqrt(quadrados[1])),
            std::max(DesvioMinimoAB, std::sqrt(quadrados[2]))};
}

// The reference of one colour in one source, estimated again without the samples far from
// the first estimate (a band misplaced, a direction mistaken).
CorLab Ajusta(const std::vector<Amostra> &amostras)
{
    const CorLab primeira = Estima(amostras);
    std::vector<Amostra> perto;
    std::copy_if(
        amostras.begin(), amostras.end(), std::back_inserter(perto),
        [&primeira](const Amostra &a) { return Distancia2(a.lab, primeira) <= ForaDoAjuste; });
    return Estima(perto.empty() ? amostras : perto);
}

// What one pass over the photos gives.
struct Passo {
    std::map<int, std::vector<Amostra>> amostras; // by colour
    // How far apart each pair of bands of one photo labelled alike (gold and silver left out)
    // lies, with the photo's weight, by source.
    std::map<QString, std::vector<std::pair<double, double>>> distanciasDeUmaTinta;
    int usadas = 0;
    double pesoUsadas = 0; // each resistor weighing the same
};

// Each photo's weight: 1 over the photos of its resistor in its source.
std::vector<double> Pesos(const std::vector<FotoRotulada> &fotos)
{
    std::map<std::pair<QString, ValorExato>, int> fotosDoResistor;
    for (const FotoRotulada &foto : fotos)
        ++fotosDoResistor[{foto.fonte, foto.ohms}];
    std::vector<double> pesos;
    for (const FotoRotulada &foto : fotos)
        pesos.push_back(1.0 / fotosDoResistor[{foto.fonte, foto.ohms}]);
    return pesos;
}

// How common a value of E24 outside E12, and one of no series up to E24, is against one of E12:
// each labelled resistor (a value of a source) counted once, the resistors of each kind spread
// over the values of that kind (12 of E12, E24's other 12, E192's others), and one resistor
// more of each kind, so that a kind no labelled part shows keeps a chance.
ValoresComuns ValoresComunsDe(const std::vector<FotoRotulada> &fotos)
{
    std::set<std::pair<QString, ValorExato>> resistores;
    for (const FotoRotulada &foto : fotos)
        resistores.insert({foto.fonte, foto.ohms});
    std::map<TipoDeValor, double> quantos{
        {TipoDeValor::DaE12, 1}, {TipoDeValor::SoDaE24, 1}, {TipoDeValor::ForaDaE24, 1}};
    for (const auto &[fonte, ohms] : resistores)
        quantos[TipoDoValor(ParaDouble(ohms))] += 1;
    const std::span<const int> e24 = DigitosDaSerie("E24");
    const auto alemDaE24 = std::ranges::count_if(DigitosDaSerie("E192"), [&e24](int digitos) {
        return !std::ranges::binary_search(e24, digitos);
    });
    const double porValorDaE12 = quantos[TipoDeValor::DaE12] / 12;
    return {quantos[TipoDeValor::SoDaE24] / 12 / porValorDaE12,
            quantos[TipoDeValor::ForaDaE24] / double(alemDaE24) / porValorDaE12};
}

// Each photo decoded once: a fit reads every photo eight times, and the leave-out fits read
// them again.
const QImage &Imagem(const LeitorFoto &leitor, const FotoRotulada &foto)
{
    static std::map<QString, QImage> decodificadas;
    const auto [lugar, nova] = decodificadas.try_emplace(foto.caminho);
    if (nova) {
        QString erro;
        lugar->second = leitor.abre(foto.caminho, erro);
    }
    return lugar->second;
}

Passo Le(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos, std::FILE *saida)
{
    const std::vector<double> pesos = Pesos(fotos);
    Passo passo;
    for (std::size_t f = 0; f < fotos.size(); ++f) {
        const FotoRotulada &foto = fotos[f];
        const QImage &imagem = Imagem(leitor, foto);
        if (imagem.isNull())
            continue;
        const double peso = pesos[f];
        const std::vector<ResistorLido> lidos = leitor.le(imagem, QRect(), 1, nullptr).resistores;
        // The references are measured on beige bodies, against which the light's correction is
        // exact by convention. A light-blue body's is as good as its hand-set paint: its bands
        // joining every colour's reference moved them (orange greyer, white darker), and the
        // bodies of other sources read worse. An uneven body's bands moved them as much, and
        // the band threshold and the cut fitted to them with them.
        if (lidos.empty() || lidos.front().azulClaro || lidos.front().desigual)
            continue;

        const std::vector<CorCorrigida> &cores = lidos.front().coresCorrigidas;
        const std::size_t n = cores.size(), rotuladas = foto.faixas.size();
        // The label leaves the tolerance band out where it gives three bands of a four-band
        // code.
        if (n != rotuladas && n != rotuladas + 1)
            continue;
        double melhor = -1e300;
        bool invertido = false;
        for (const bool inverte : {false, true}) {
            double soma = 0;
            for (std::size_t i = 0; i < rotuladas; ++i)
                soma += std::log(
                    leitor.probabilidadesDe(cores[inverte ? n - 1 - i : i])[foto.faixas[i]]);
            if (soma > melhor) {
                melhor = soma;
                invertido = inverte;
            }
        }
        const auto daFaixa = [&](std::size_t i) -> const CorCorrigida & {
            return cores[invertido ? n - 1 - i : i];
        };
        for (std::size_t i = 0; i < rotuladas; ++i) {
            const TIndiceCor rotulo = foto.faixas[i];
            for (std::size_t j = i + 1; j < rotuladas; ++j) {
                if (foto.faixas[j] != rotulo || rotulo == Dourado || rotulo == Prata)
                    continue;
                const CorCorrigida &a = daFaixa(i), &b = daFaixa(j);
                passo.distanciasDeUmaTinta[foto.fonte].push_back(
                    {std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), peso});
            }
            const CorCorrigida &cor = daFaixa(i);
            passo.amostras[rotulo].push_back({cor, peso});
            if (saida != nullptr)
                std::fprintf(saida, "%s\t%s\t%.1f\t%.1f\t%.1f\n",
                             qPrintable(QFileInfo(foto.caminho).fileName()),
                             NomeDoIndice(rotulo).data(), cor[0], cor[1], cor[2]);
        }
        ++passo.usadas;
        passo.pesoUsadas += peso;
    }
    return passo;
}

// The references and the temperature that the pass's samples give.
void AjustaCores(const Passo &passo, ModeloCores &modelo)
{
    const ModeloCores inicial = ModeloInicial();
    modelo.referencias.clear();
    std::array<double, 3> espalhamento{};
    int ajustadas = 0;
    for (int cor = 0; cor < CoresNaFoto; ++cor) {
        const auto amostras = passo.amostras.find(cor);
        if (amostras == passo.amostras.end()) {
            modelo.referencias.push_back(inicial.referencias[std::size_t(cor)]);
            continue;
        }
        const CorLab lab = Ajusta(amostras->second);
        modelo.referencias.push_back({TIndiceCor(cor), lab, "fotos"});
        espalhamento[0] += lab.dL;
        espalhamento[1] += lab.da;
        espalhamento[2] += lab.db;
        ++ajustadas;
    }
    // One spread for every colour, the mean of the fitted ones: a colour seen in more bands
    // has a wider spread, and with it a lower density that would hand its bands to a
    // narrower neighbour (reds lose to brown).
    if (ajustadas > 0) {
        for (ReferenciaCor &r : modelo.referencias) {
            r.lab.dL = espalhamento[0] / ajustadas;
            r.lab.da = espalhamento[1] / ajustadas;
            r.lab.db = espalhamento[2] / ajustadas;
        }
    }

    double melhor = -1e300;
    for (double t = 0.5; t <= 4.0; t += 0.25) {
        double total = 0;
        for (const auto &[cor, amostras] : passo.amostras) {
            for (const Amostra &a : amostras) {
                std::array<double, CoresNaFoto> l;
                l.fill(-1e300);
                for (const ReferenciaCor &r : modelo.referencias)
                    l[r.cor] = std::max(l[r.cor], -0.5 * Distancia2(a.lab, r.lab) / t);
                const double maximo = *std::max_element(l.begin(), l.end());
                double normal = 0;
                for (double v : l)
                    normal += std::exp(v - maximo);
                total += a.peso * (l[std::size_t(cor)] - maximo - std::log(normal));
            }
        }
        if (total > melhor) {
            melhor = total;
            modelo.temperatura = t;
        }
    }
}

// The spread of one paint's bands on one body along each axis, in the source where they lie
// furthest apart: a setup not seen may be as uneven as the most uneven seen (phone photos of
// small parts spread one paint over two and a half times as far as a light box). In each source,
// from the weighted median distance between bands labelled alike in one photo, as a normal of that
// spread on each axis gives it (the difference of two such bands has √2 times the spread, and
// its length's median is 1.5382 times that: a chi of three degrees); the median, since a few
// pairs labelled alike are not one paint as the reader measured them (a band misplaced). A
// source with fewer than ten such pairs says too little; 0 when none has them.
double DesvioDaTinta(const std::map<QString, std::vector<std::pair<double, double>>> &porFonte)
{
    constexpr double MedianaChi3 = 1.5382;
    constexpr std::size_t ParesMinimos = 10;
    double maior = 0;
    for (auto distancias : porFonte | std::views::values) {
        if (distancias.size() < ParesMinimos)
            continue;
        std::sort(distancias.begin(), distancias.end());
        double total = 0;
        for (const auto &[distancia, peso] : distancias)
            total += peso;
        double acumulado = 0;
        for (const auto &[distancia, peso] : distancias) {
            acumulado += peso;
            if (acumulado >= total / 2) {
                maior = std::max(maior, distancia / (std::sqrt(2.0) * MedianaChi3));
                break;
            }
        }
    }
    return maior;
}

// A threshold of the band finder, `limiar` in `modelo`: of `candidatos`, the one under which
// the most photos (each resistor weighing the same) show as many bands as their labels give.
// The colours hardly matter here: a band is what differs from the body, whatever its colour.
double AjustaLimiar(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos,
                    ModeloCores modelo, double ModeloCores::*limiar,
                    std::initializer_list<double> candidatos)
{
    double escolhido = modelo.*limiar, melhor = -1;
    for (const double candidato : candidatos) {
        modelo.*limiar = candidato;
        leitor.usaModelo(modelo);
        const double contadas = Le(leitor, fotos, nullptr).pesoUsadas;
        if (contadas > melhor) {
            melhor = contadas;
            escolhido = candidato;
        }
    }
    return escolhido;
}

QString &PastaDosAjustes()
{
    static QString pasta;
    return pasta;
}

// Where UsaRedesDe looks for the band networks, and every source they are named against.
struct Redes {
    QString pasta;
    std::set<QString> todas;
};
Redes &RedesEmUso()
{
    static Redes redes;
    return redes;
}

// The reader reads from now on with the band network trained on `fontes`, when UsaRedesDe gave
// the networks' folder.
void UsaRedeDe(const LeitorFoto &leitor, const std::set<QString> &fontes)
{
    const Redes &redes = RedesEmUso();
    if (redes.pasta.isEmpty())
        return;
    std::set<QString> deixadas;
    std::set_difference(redes.todas.begin(), redes.todas.end(), fontes.begin(), fontes.end(),
                        std::inserter(deixadas, deixadas.end()));
    const QString arquivo =
        QDir(redes.pasta).filePath(NomeDaRede(deixadas) + QStringLiteral(".onnx"));
    std::string erro;
    if (!leitor.usaRedeFaixas(arquivo.toStdU16String(), erro)) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        std::exit(1);
    }
}

// The file of the fit on these sources in PastaDosAjustes: named by a hash of the sources'
// names, which are too long for a file name.
QString ArquivoDoAjuste(const std::set<QString> &fontes)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &fonte : fontes)
        hash.addData((fonte + QLatin1Char('\n')).toUtf8());
    return QDir(PastaDosAjustes())
        .filePath(QString::fromLatin1(hash.result().toHex().left(16)) + QStringLiteral(".tsv"));
}

constexpr std::string_view FotosUsadas = "fotos usadas: ";

std::optional<ModeloAjustado> LeAjuste(const std::string &caminho)
{
    std::ifstream arquivo(caminho);
    std::string primeira, erro;
    if (!std::getline(arquivo, primeira) || !primeira.starts_with("# ") ||
        primeira.substr(2, FotosUsadas.size()) != FotosUsadas)
        return std::nullopt;
    const std::optional<ModeloCores> modelo = LeModelo(arquivo, erro);
    if (!modelo)
        return std::nullopt;
    return ModeloAjustado{*modelo, std::stoi(primeira.substr(2 + FotosUsadas.size()))};
}

// Writes the fit and gives it back as read from its file, so that a run that fits and a run
// that reads the file read with the same model, to the digits the file keeps.
ModeloAjustado GuardaAjuste(const std::set<QString> &fontes, const ModeloAjustado &ajustado)
{
    std::string comentario = std::string(FotosUsadas) + std::to_string(ajustado.fotosUsadas);
    for (const QString &fonte : fontes)
        comentario.append(1, '\n').append(fonte.toStdString());
    // Written aside and renamed: another run reading the folder never sees half a file.
    const std::string caminho = ArquivoDoAjuste(fontes).toStdString();
    const std::string novo = caminho + "." + std::to_string(QCoreApplication::applicationPid());
    {
        std::ofstream arquivo(novo);
        EscreveModelo(arquivo, ajustado.modelo, comentario);
    }
    std::rename(novo.c_str(), caminho.c_str());
    const std::optional<ModeloAjustado> lido = LeAjuste(caminho);
    if (!lido) {
        std::fprintf(stderr, "Não consegui guardar o ajuste em %s\n", caminho.c_str());
        std::exit(1);
    }
    return *lido;
}

} // namespace

void GuardaAjustesEm(const QString &pasta)
{
    QDir().mkpath(pasta);
    PastaDosAjustes() = pasta;
}

QString NomeDaRede(const std::set<QString> &deixadas)
{
    QStringList curtos;
    for (const QString &fonte : deixadas)
        curtos.push_back(
            fonte.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char('/'), QLatin1Char('_')));
    curtos.sort();
    return curtos.isEmpty() ? QStringLiteral("todas")
                            : QStringLiteral("sem_") + curtos.join(QLatin1Char('+'));
}

void UsaRedesDe(const QString &pasta, const std::set<QString> &todas)
{
    RedesEmUso() = {pasta, todas};
}

ModeloAjustado AjustaModelo(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos,
                            std::FILE *amostras)
{
    static std::map<std::set<QString>, ModeloAjustado> ajustados;
    const std::set<QString> fontes = FontesDe(fotos);
    UsaRedeDe(leitor, fontes);
    if (const auto feito = ajustados.find(fontes); feito != ajustados.end() && !amostras) {
        leitor.usaModelo(feito->second.modelo);
        return feito->second;
    }
    // Counted from the labels, not fitted by reading: a fit read back from the folder takes it
    // as counted now.
    const ValoresComuns comuns = ValoresComunsDe(fotos);
    if (!PastaDosAjustes().isEmpty() && !amostras) {
        if (std::optional<ModeloAjustado> guardado =
                LeAjuste(ArquivoDoAjuste(fontes).toStdString())) {
            guardado->modelo.calibracao.comuns = comuns;
            leitor.usaModelo(guardado->modelo);
            ajustados[fontes] = *guardado;
            return *guardado;
        }
    }
    ModeloAjustado ajustado{ModeloInicial()};
    ajustado.modelo.cortePeloCodigo = false;
    ajustado.modelo.limiarFaixa = AjustaLimiar(leitor, fotos, ajustado.modelo,
                                               &ModeloCores::limiarFaixa, {9, 11, 14, 17, 21});
    ajustado.modelo.limiarSombra = AjustaLimiar(leitor, fotos, ajustado.modelo,
                                                &ModeloCores::limiarSombra, {0, 0.03, 0.05, 0.08});
    for (int i = 0; i < Passos; ++i) {
        leitor.usaModelo(ajustado.modelo);
        const Passo passo = Le(leitor, fotos, i + 1 == Passos ? amostras : nullptr);
        AjustaCores(passo, ajustado.modelo);
        ajustado.modelo.desvioDaTinta = DesvioDaTinta(passo.distanciasDeUmaTinta);
        ajustado.fotosUsadas = passo.usadas;
    }
    ajustado.modelo.cortePeloCodigo = true;
    ajustado.modelo.calibracao.comuns = comuns;
    if (!PastaDosAjustes().isEmpty())
        ajustado = GuardaAjuste(fontes, ajustado);
    leitor.usaModelo(ajustado.modelo);
    ajustados[fontes] = ajustado;
    return ajustado;
}

std::vector<LeituraRotulada> LeRotuladas(const LeitorFoto &leitor,
                                         const std::vector<FotoRotulada> &fotos)
{
    const std::vector<double> pesos = Pesos(fotos);
    std::vector<LeituraRotulada> leituras;
    for (std::size_t f = 0; f < fotos.size(); ++f) {
        const std::vector<ResistorLido> lidos =
            leitor.le(Imagem(leitor, fotos[f]), QRect(), 1, nullptr).resistores;
        if (lidos.empty())
            continue;
        const ResistorLido &lido = lidos.front();
        LeituraRotulada leitura;
        leitura.lida = {lido.certeza,
                        LeCores(lido.candidatos.front().cores).valor == fotos[f].ohms};
        // A model being fitted ranks by the bands' scores alone (its network never decides):
        // here the same bands, ranked with the network deciding wherever it can.
        CalibracaoConfianca decide = leitor.calibracao();
        decide.parteQueDecide = 0;
        LeituraRotulada::Primeira daRede;
        const std::vector<CandidatoFoto> outra =
            Candidatos(lido.faixas, Sentido::QualquerUm, 1, lido.sinais, decide, &daRede.sinais);
        if (outra.front().cores != lido.candidatos.front().cores) {
            daRede.certa = LeCores(outra.front().cores).valor == fotos[f].ohms;
            leitura.daRede = daRede;
        }
        leitura.parteDaRede = lido.sinais.daRede ? lido.sinais.daRede->confianca : 0;
        leitura.peso = pesos[f];
        leituras.push_back(leitura);
    }
    return leituras;
}

std::vector<LeituraRotulada> LeiturasDeixandoFora(const LeitorFoto &leitor,
                                                  const std::vector<FotoRotulada> &fotos,
                                                  double pesoSemPonta)
{
    std::vector<LeituraRotulada> leituras;
    for (const QString &fonte : FontesDe(fotos)) {
        std::vector<FotoRotulada> outras, dela;
        for (const FotoRotulada &foto : fotos)
            (foto.fonte == fonte ? dela : outras).push_back(foto);
        ModeloCores modelo = AjustaModelo(leitor, outras).modelo;
        modelo.pesoSemPonta = pesoSemPonta;
        leitor.usaModelo(modelo);
        const std::vector<LeituraRotulada> lidas = LeRotuladas(leitor, dela);
        leituras.insert(leituras.end(), lidas.begin(), lidas.end());
    }
    return leituras;
}

namespace {

// The first reading as the reader gives it when the network decides at `parteQueDecide` and the
// bands yield to it under `parteQueCede`.
const LeituraRotulada::Primeira &PrimeiraDecidindo(const LeituraRotulada &leitura,
                                                   double parteQueDecide, double parteQueCede)
{
    // The bands' share of their scores, of every way the body was cut: its logit is a signal.
    const double parteDaLida = 1 / (1 + std::exp(-leitura.lida.sinais[Sinal::Parte]));
    const bool decide = leitura.parteDaRede >= parteQueDecide || parteDaLida < parteQueCede;
    return leitura.daRede && decide ? *leitura.daRede : leitura.lida;
}

// Returns how many readings are then right first, each resistor weighing the same.
double AjustaQuemDecide(const std::vector<LeituraRotulada> &leituras,
                        CalibracaoConfianca &calibracao)
{
    // From the surest network and the least sure bands, so that a tie keeps the network from
    // deciding more readings. Below 0.8 the fits on five sources traded one source's right
    // readings for another's (README, Benchmarks).
    double melhor = -1;
    for (const double decide : {SemCalibracao.parteQueDecide, 0.95, 0.9, 0.85, 0.8}) {
        for (const double cede :
             {SemCalibracao.parteQueCede, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5}) {
            double certas = 0;
            for (const LeituraRotulada &l : leituras)
                certas += PrimeiraDecidindo(l, decide, cede).certa ? l.peso : 0;
            if (certas > melhor + 1e-9) {
                melhor = certas;
                calibracao.parteQueDecide = decide;
                calibracao.parteQueCede = cede;
            }
        }
    }
    return melhor;
}

// The confidence's weights on the first readings `calibracao` gives (who decides them), which
// it returns with them.
CalibracaoConfianca AjustaPesos(const std::vector<LeituraRotulada> &leituras,
                                CalibracaoConfianca calibracao)
{
    // Newton's method on the weighted log-likelihood, less a small penalty on every weight but
    // the constant's, with the signals brought to a mean of 0 and a spread of 1 so that the
    // penalty weighs them alike; the weights are then taken back to the signals as they are.
    constexpr std::size_t N = SinaisAjustados.size() + 1;
    constexpr double Penalidade = 1.0;
    // Each first reading's fitted signals, the constant first, and whether it is right.
    std::vector<cv::Vec<double, N>> xs;
    std::vector<double> certas;
    std::array<double, N> media{}, desvio{};
    double pesoTotal = 0;
    for (const LeituraRotulada &l : leituras) {
        const LeituraRotulada::Primeira &primeira =
            PrimeiraDecidindo(l, calibracao.parteQueDecide, calibracao.parteQueCede);
        cv::Vec<double, N> x;
        x[0] = 1;
        for (std::size_t i = 1; i < N; ++i)
            x[int(i)] = primeira.sinais[SinaisAjustados[i - 1]];
        xs.push_back(x);
        certas.push_back(primeira.certa ? 1 : 0);
        pesoTotal += l.peso;
        for (std::size_t i = 0; i < N; ++i)
            media[i] += l.peso * x[int(i)];
    }
    if (pesoTotal <= 0)
        return {SemCalibracao.pesos, SemCalibracao.parteQueDecide, SemCalibracao.parteQueCede,
                calibracao.comuns};
    for (double &m : media)
        m /= pesoTotal;
    for (std::size_t k = 0; k < leituras.size(); ++k)
        for (std::size_t i = 0; i < N; ++i)
            desvio[i] += leituras[k].peso * (xs[k][int(i)] - media[i]) * (xs[k][int(i)] - media[i]);
    for (double &d : desvio)
        d = std::sqrt(d / pesoTotal);
    for (cv::Vec<double, N> &x : xs)
        for (std::size_t i = 1; i < N; ++i)
            x[int(i)] = desvio[i] > 1e-9 ? (x[int(i)] - media[i]) / desvio[i] : 0;

    cv::Vec<double, N> w;
    for (int iteracao = 0; iteracao < 50; ++iteracao) {
        cv::Vec<double, N> gradiente;
        cv::Matx<double, N, N> hessiana;
        for (std::size_t k = 0; k < leituras.size(); ++k) {
            const LeituraRotulada &l = leituras[k];
            const cv::Vec<double, N> &x = xs[k];
            const double p = 1 / (1 + std::exp(-w.dot(x)));
            gradiente += l.peso * (certas[k] - p) * x;
            hessiana += l.peso * p * (1 - p) * x * x.t();
        }
        for (std::size_t i = 1; i < N; ++i) {
            gradiente[int(i)] -= Penalidade * w[int(i)];
            hessiana(int(i), int(i)) += Penalidade;
        }
        hessiana(0, 0) += 1e-9;
        cv::Vec<double, N> passo;
        cv::solve(hessiana, gradiente, passo, cv::DECOMP_LU);
        w += passo;
        if (cv::norm(passo, cv::NORM_INF) < 1e-8)
            break;
    }
    calibracao.pesos[Sinal::Constante] = w[0];
    for (std::size_t i = 1; i < N; ++i) {
        if (desvio[i] <= 1e-9)
            continue;
        calibracao.pesos[SinaisAjustados[i - 1]] = w[int(i)] / desvio[i];
        calibracao.pesos[Sinal::Constante] -= w[int(i)] * media[i] / desvio[i];
    }
    return calibracao;
}

} // namespace

AjusteDaLeitura AjustaLeitura(const LeitorFoto &leitor, const std::vector<FotoRotulada> &fotos)
{
    AjusteDaLeitura ajuste{ModeloInicial().pesoSemPonta, {}};
    ajuste.calibracao.comuns = ValoresComunsDe(fotos);
    // The hand-set weight first, so that a tie keeps it; the others those screened before it
    // was fitted (README, Benchmarks).
    double melhor = -1;
    std::vector<LeituraRotulada> escolhidas;
    for (const double peso : {ajuste.pesoSemPonta, 0.3, 0.7}) {
        std::vector<LeituraRotulada> leituras = LeiturasDeixandoFora(leitor, fotos, peso);
        CalibracaoConfianca calibracao = ajuste.calibracao;
        const double certas = AjustaQuemDecide(leituras, calibracao);
        if (certas > melhor + 1e-9) {
            melhor = certas;
            ajuste = {peso, calibracao};
            escolhidas = std::move(leituras);
        }
    }
    ajuste.calibracao = AjustaPesos(escolhidas, ajuste.calibracao);
    return ajuste;
}

} // namespace bandoro::bench
