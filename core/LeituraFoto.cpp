#include "core/LeituraFoto.h"

#include "core/CodigoFaixas.h"
#include "core/SeriesE.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <numeric>

namespace bandoro {
namespace {

// Set by hand and checked on the tuning photos only (bench/precisao_foto): how much the wider
// gap before the tolerance band and the first band's nearness to its end say about the
// direction, and the weight of a gold or silver band at the end or in the middle and of a
// value outside its tolerance's series.
constexpr double PesoFolga = 1.5;
constexpr double PesoPonta = 1.0;
constexpr double FatorMetalNoFim = 3.0;
constexpr double FatorMetalNoMeio = 0.3;
constexpr double FatorForaDaSerie = 0.2;
// The colours tried for each band, its likeliest first: the others together rarely carry a
// thousandth of the probability.
constexpr int CoresPorFaixa = 4;
// A margin (a log of odds) this wide is as sure as any.
constexpr double MargemMaxima = 10;
// Under these, a body cannot be read: its bands are three or four pixels wide; a blur spreads
// each band edge over most of a band; the body is so dark that noise outweighs colour. Set by
// hand on the MIT-licensed microscope photos blurred, shrunk and darkened step by step (where
// readings turned wrong), and below every labelled photo of the development set.
constexpr double GrossuraMinima = 16;
constexpr double NitidezMinima = 0.17;
constexpr double LuzMinima = 0.12;
// Under these, an unsure reading is best settled by coming closer or by more light; above
// them, by marking the body (most labelled photos read right are above both).
constexpr double GrossuraFolgada = 40;
constexpr double LuzFolgada = 0.25;

bool Metal(TIndiceCor cor)
{
    return cor == Dourado || cor == Prata;
}

// How much the bands' places along the body favour reading them in this order: the
// tolerance band (the last of four or five, the fifth of six) set apart by a wider gap, and
// the first band nearer its end of the body than the last is to the other.
double PesoDaPosicao(const std::vector<double> &posicoes)
{
    const size_t n = posicoes.size();
    const double folgaMedia = (posicoes.back() - posicoes.front()) / double(n - 1);
    if (folgaMedia <= 0)
        return 1;
    double expoente = PesoPonta * ((1 - posicoes.back()) - posicoes.front()) / folgaMedia;
    if (n >= 4) {
        const size_t tolerancia = n == 6 ? 4 : n - 1;
        const double folgaDaTolerancia = posicoes[tolerancia] - posicoes[tolerancia - 1];
        const double primeiraFolga = posicoes[1] - posicoes[0];
        expoente += PesoFolga * (folgaDaTolerancia - primeiraFolga) / folgaMedia;
    }
    return std::exp(std::clamp(expoente, -20.0, 20.0));
}

bool Contem(const std::vector<std::string_view> &series, std::string_view serie)
{
    return std::find(series.begin(), series.end(), serie) != series.end();
}

// The kind of a value that the series `series` hold (SeriesQueContem).
TipoDeValor TipoDasSeries(const std::vector<std::string_view> &series)
{
    return Contem(series, "E12")   ? TipoDeValor::DaE12
           : Contem(series, "E24") ? TipoDeValor::SoDaE24
                                   : TipoDeValor::ForaDaE24;
}

// How likely a value the series `series` hold is against one of E12.
double PesoDoValor(const std::vector<std::string_view> &series, const ValoresComuns &comuns)
{
    const TipoDeValor tipo = TipoDasSeries(series);
    return tipo == TipoDeValor::DaE12     ? 1
           : tipo == TipoDeValor::SoDaE24 ? comuns.soDaE24
                                          : comuns.foraDaE24;
}

// What the code makes of the colours beyond their probabilities: a weight, or none when they
// are no valid code.
std::optional<double> PesoDoCodigo(const std::vector<TIndiceCor> &cores,
                                   const ValoresComuns &comuns)
{
    // Cheap refusals before the code's own: a first band that is black or a metal.
    if (cores.front() == Preto || Metal(cores.front()))
        return std::nullopt;
    Leitura leitura;
    try {
        leitura = LeCores(cores);
    } catch (const ErroCodigo &) {
        return std::nullopt;
    }
    double peso = 1;
    const size_t n = cores.size();
    if (n >= 4 && Metal(cores.back()))
        peso *= FatorMetalNoFim;
    for (size_t i = 1; i + 1 < n; ++i) {
        if (Metal(cores[i]))
            peso *= FatorMetalNoMeio;
    }
    const double tolerancia = ParaDouble(leitura.tolerancia.value_or(ToleranciaSemFaixa));
    const std::vector<std::string_view> series = SeriesQueContem(ParaDouble(leitura.valor));
    // Parts finer than E24's tolerance are sold in E24's values too (a 1 % 220 Ω is as common
    // as a 1 % 221 Ω), not only in their own series'.
    const std::string_view serie = SerieDaTolerancia(tolerancia);
    const bool finaDaE24 = serie != "E6" && serie != "E12" && serie != "E24";
    if (!Contem(series, serie) && !(finaDaE24 && Contem(series, "E24")))
        peso *= FatorForaDaSerie;
    return peso * PesoDoValor(series, comuns);
}

struct Opcao {
    TIndiceCor cor;
    double probabilidade;
};

// The colours tried for a band: the corrected one alone, or the likeliest few.
std::vector<Opcao> OpcoesDaFaixa(const FaixaNaFoto &faixa)
{
    if (faixa.corrigida)
        return {{*faixa.corrigida, 1.0}};
    std::vector<Opcao> opcoes;
    for (int cor = 0; cor < CoresNaFoto; ++cor)
        opcoes.push_back({TIndiceCor(cor), faixa.probabilidades[size_t(cor)]});
    std::partial_sort(
        opcoes.begin(), opcoes.begin() + CoresPorFaixa, opcoes.end(),
        [](const Opcao &a, const Opcao &b) { return a.probabilidade > b.probabilidade; });
    opcoes.resize(CoresPorFaixa);
    return opcoes;
}

// The weight of naming band `faixa` (of `ordem`, the bands in reading order) `cores[faixa]`
// given the colours named before it: each earlier band named alike that does not look like the
// same paint lowers it. Gold and silver are left out: their glitter varies along one band.
double ComoMesmaTinta(const std::vector<FaixaNaFoto> &ordem, const std::vector<TIndiceCor> &cores,
                      size_t faixa, bool invertido)
{
    const std::vector<double> &pares = ordem[faixa].comoMesmaTinta;
    if (pares.size() != ordem.size() || Metal(cores[faixa]))
        return 1;
    double peso = 1;
    for (size_t outra = 0; outra < faixa; ++outra) {
        if (cores[outra] == cores[faixa])
            peso *= pares[invertido ? ordem.size() - 1 - outra : outra];
    }
    return peso;
}

// Every valid reading of the bands in one order, with its score; returns the weight the bands'
// places gave that order, a factor of every score.
double Enumera(const std::vector<FaixaNaFoto> &faixas, bool invertido, const ValoresComuns &comuns,
               std::vector<CandidatoFoto> &candidatos)
{
    std::vector<FaixaNaFoto> ordem = faixas;
    std::vector<double> posicoes;
    if (invertido)
        std::reverse(ordem.begin(), ordem.end());
    for (const FaixaNaFoto &faixa : ordem)
        posicoes.push_back(invertido ? 1 - faixa.posicao : faixa.posicao);
    const double pesoPosicao = PesoDaPosicao(posicoes);

    std::vector<std::vector<Opcao>> opcoes;
    for (const FaixaNaFoto &faixa : ordem)
        opcoes.push_back(OpcoesDaFaixa(faixa));

    std::vector<TIndiceCor> cores(ordem.size());
    const std::function<void(size_t, double)> escolhe = [&](size_t faixa, double produto) {
        if (faixa == ordem.size()) {
            if (const std::optional<double> peso = PesoDoCodigo(cores, comuns))
                candidatos.push_back({cores, invertido, produto * *peso * pesoPosicao});
            return;
        }
        for (const Opcao &opcao : opcoes[faixa]) {
            cores[faixa] = opcao.cor;
            escolhe(faixa + 1,
                    produto * opcao.probabilidade * ComoMesmaTinta(ordem, cores, faixa, invertido));
        }
    };
    escolhe(0, 1.0);
    return pesoPosicao;
}

double Logit(double p)
{
    const double q = std::clamp(p, 1e-4, 1 - 1e-4);
    return std::log(q / (1 - q));
}

// The signals of the first reading, `primeira`, which has `parte` of the scores and whose
// direction has `doSentido` of them against `doOutro`.
VetorCerteza VetorDaLeitura(const std::vector<FaixaNaFoto> &faixas, const SinaisDoCorpo &corpo,
                            const CandidatoFoto &primeira, double parte, double doSentido,
                            double doOutro)
{
    // The least sure band; a band the user named is sure.
    double margem = MargemMaxima;
    for (const FaixaNaFoto &faixa : faixas) {
        if (faixa.corrigida)
            continue;
        ProbabilidadesCor p = faixa.probabilidades;
        std::partial_sort(p.begin(), p.begin() + 2, p.end(), std::greater<>());
        margem = std::min(margem, std::log(std::max(p[0], 1e-9) / std::max(p[1], 1e-9)));
    }
    // The gaps between neighbouring bands, less the widest where a tolerance band may stand
    // apart, as their spread over their mean.
    std::vector<double> folgas;
    for (std::size_t i = 1; i < faixas.size(); ++i)
        folgas.push_back(std::abs(faixas[i].posicao - faixas[i - 1].posicao));
    if (folgas.size() >= 3)
        folgas.erase(std::max_element(folgas.begin(), folgas.end()));
    const double media = std::accumulate(folgas.begin(), folgas.end(), 0.0) / double(folgas.size());
    double variancia = 0;
    for (double folga : folgas)
        variancia += (folga - media) * (folga - media);
    variancia /= double(folgas.size());
    const double espacamento = media > 0 ? std::sqrt(variancia) / media : 1;

    VetorCerteza v{};
    v[Sinal::Constante] = 1;
    v[Sinal::Parte] = Logit(parte * corpo.parteDoCorte);
    v[Sinal::Margem] = margem;
    v[Sinal::SentidoClaro] =
        doOutro > 0 ? std::min(MargemMaxima, std::log(doSentido / doOutro)) : MargemMaxima;
    v[Sinal::Espacamento] = espacamento;
    v[Sinal::QuantasFaixas] = double(faixas.size());
    v[Sinal::Grossura] = std::log(std::max(corpo.grossura, 1.0));
    v[Sinal::Nitidez] = std::log(std::clamp(corpo.nitidez, 1e-3, 1.0));
    v[Sinal::Luz] = std::log(std::clamp(corpo.luz, 1e-3, 1.0));
    v[Sinal::Irregularidade] = corpo.irregularidade;
    v[Sinal::Acordo] = ValorDaRede(corpo) == LeCores(primeira.cores).valor ? 1 : 0;
    return v;
}

} // namespace

TipoDeValor TipoDoValor(double valor)
{
    return TipoDasSeries(SeriesQueContem(valor));
}

std::optional<ValorExato> ValorDaRede(const SinaisDoCorpo &corpo)
{
    return corpo.daRede ? std::optional(LeCores(corpo.daRede->cores).valor) : std::nullopt;
}

double Confianca(const VetorCerteza &sinais, const CalibracaoConfianca &calibracao)
{
    double soma = 0;
    for (std::size_t i = 0; i < sinais.size(); ++i)
        soma += calibracao.pesos[i] * sinais[i];
    return 1 / (1 + std::exp(-std::clamp(soma, -40.0, 40.0)));
}

std::optional<Recusa> RecusaDoCorpo(const SinaisDoCorpo &corpo)
{
    const int grossura = int(std::lround(corpo.grossura));
    if (LuzFraca(corpo.luz))
        return Recusa{MotivoRecusa::Escura, grossura};
    if (corpo.grossura < GrossuraMinima)
        return Recusa{MotivoRecusa::Pequena, grossura};
    if (corpo.nitidez < NitidezMinima)
        return Recusa{MotivoRecusa::Desfocada, grossura};
    return std::nullopt;
}

bool LuzFraca(double luz)
{
    return luz < LuzMinima;
}

std::string TextoRecusa(const Recusa &recusa)
{
    switch (recusa.motivo) {
    case MotivoRecusa::Desfocada:
        return "A foto está desfocada: segure a câmera parada, a um palmo do resistor, e toque "
               "nele para focar.";
    case MotivoRecusa::Pequena:
        return "O resistor está pequeno demais na foto (" + std::to_string(recusa.grossura) +
               (recusa.grossura == 1 ? " pixel" : " pixels") +
               " de espessura); aproxime a câmera até ele ocupar metade da foto.";
    case MotivoRecusa::Escura:
        return "Luz fraca demais: ilumine o resistor com luz branca, de uma lâmpada ou da "
               "lanterna do celular.";
    }
    return {};
}

std::string TextoIncerta(const SinaisDoCorpo &corpo, bool marcado)
{
    const char *conselho =
        corpo.grossura < GrossuraFolgada ? "tire a foto mais de perto, com o resistor ocupando "
                                           "metade dela."
        : corpo.luz < LuzFolgada         ? "ilumine o resistor com luz branca."
        : marcado ? "tire outra foto, mais de perto e com luz branca difusa, ou clique em cada "
                    "faixa para conferir a cor."
                  : "marque o corpo: arraste um retângulo em volta dele ou, com Shift, uma linha "
                    "de uma ponta à outra.";
    return std::string("Leitura incerta: confira as faixas antes de usar o valor. Para ter "
                       "certeza, ") +
           conselho;
}

std::vector<CandidatoFoto> Candidatos(const std::vector<FaixaNaFoto> &faixas, Sentido sentido,
                                      int quantos, const SinaisDoCorpo &corpo,
                                      const CalibracaoConfianca &calibracao, VetorCerteza *sinais)
{
    if (quantos <= 0 || faixas.size() < 3 || faixas.size() > size_t(MaximoFaixas))
        return {};
    std::vector<CandidatoFoto> candidatos;
    if (sentido != Sentido::DoUltimo)
        Enumera(faixas, false, calibracao.comuns, candidatos);
    if (sentido != Sentido::DoPrimeiro)
        Enumera(faixas, true, calibracao.comuns, candidatos);
    std::array<double, 2> porSentido{};
    for (const CandidatoFoto &candidato : candidatos)
        porSentido[candidato.invertido] += candidato.confianca;

    // Bands that read the same both ways (a palindrome) are one reading: the likelier
    // direction keeps it, with both scores.
    std::map<std::uint64_t, size_t> vistos;
    std::vector<CandidatoFoto> unicos;
    for (CandidatoFoto &candidato : candidatos) {
        // The colours as the digits of one number (fewer than 16 colours, at most 6 bands).
        std::uint64_t chave = 0;
        for (TIndiceCor cor : candidato.cores)
            chave = chave * 16 + cor;
        const auto [visto, novo] = vistos.try_emplace(chave, unicos.size());
        if (novo) {
            unicos.push_back(std::move(candidato));
            continue;
        }
        CandidatoFoto &primeiro = unicos[visto->second];
        if (candidato.confianca > primeiro.confianca)
            primeiro.invertido = candidato.invertido;
        primeiro.confianca += candidato.confianca;
    }
    candidatos = std::move(unicos);

    double soma = 0;
    for (const CandidatoFoto &candidato : candidatos)
        soma += candidato.confianca;
    if (soma <= 0)
        return {};
    std::stable_sort(
        candidatos.begin(), candidatos.end(),
        [](const CandidatoFoto &a, const CandidatoFoto &b) { return a.confianca > b.confianca; });
    const std::optional<ValorExato> valorDaRede = ValorDaRede(corpo);
    const auto daRede = [&](const CandidatoFoto &candidato) {
        return valorDaRede && LeCores(candidato.cores).valor == valorDaRede;
    };
    // The network's own reading, as it read its own bands, is one the bands' scores cannot
    // give; it stands for its value only where the user has contradicted neither its colours
    // (named a band) nor its direction.
    const bool corrigida = std::any_of(faixas.begin(), faixas.end(),
                                       [](const FaixaNaFoto &f) { return bool(f.corrigida); });
    const bool propriaPossivel = corpo.daRede && !corrigida &&
                                 (sentido == Sentido::QualquerUm ||
                                  (sentido == Sentido::DoUltimo) == corpo.daRede->invertido);
    const auto propria = [&](double confianca) {
        CandidatoFoto leitura = *corpo.daRede;
        leitura.confianca = confianca;
        return leitura;
    };
    // On readings of sources neither reader had seen, where the network was that sure, or the
    // bands' first reading that unsure, and the two differed, the network was the one right more
    // often (README, Benchmarks). Not where it names the same colours from the other end: on the
    // colours it then agrees, and its direction, from its own bands' places, is no surer.
    double primeira = candidatos.front().confianca / soma;
    const auto outroSentido = [](const CandidatoFoto &a, const CandidatoFoto &b) {
        return std::equal(a.cores.rbegin(), a.cores.rend(), b.cores.begin(), b.cores.end());
    };
    if (corpo.daRede && !daRede(candidatos.front()) &&
        !outroSentido(*corpo.daRede, candidatos.front()) &&
        (corpo.daRede->confianca >= calibracao.parteQueDecide ||
         primeira * corpo.parteDoCorte < calibracao.parteQueCede)) {
        const auto lugar = std::find_if(candidatos.begin(), candidatos.end(), daRede);
        if (lugar != candidatos.end())
            std::rotate(candidatos.begin(), lugar, lugar + 1);
        else if (propriaPossivel)
            candidatos.insert(candidatos.begin(), propria(0));
        primeira = candidatos.front().confianca / soma;
    }
    // The first reading's confidence from its share and the signals; the others keep their
    // shares of what is left, none above the first.
    const bool invertido = candidatos.front().invertido;
    const VetorCerteza vetor = VetorDaLeitura(faixas, corpo, candidatos.front(), primeira,
                                              porSentido[invertido], porSentido[!invertido]);
    if (sinais != nullptr)
        *sinais = vetor;
    const double calibrada = Confianca(vetor, calibracao);
    const double resto = primeira < 1 ? (1 - calibrada) / (1 - primeira) : 0;
    for (CandidatoFoto &candidato : candidatos)
        candidato.confianca = std::min(calibrada, candidato.confianca / soma * resto);
    candidatos.front().confianca = calibrada;
    // The second reader's value is one of the readings shown: in the last place, when the bands'
    // own scores put it further down; when they cannot read as it, as that reader read its own
    // bands.
    const std::size_t mostrados = std::min(candidatos.size(), std::size_t(quantos));
    if (valorDaRede && quantos >= 2 &&
        std::none_of(candidatos.begin(), candidatos.begin() + std::ptrdiff_t(mostrados), daRede)) {
        const std::size_t ultimo = mostrados == std::size_t(quantos) ? mostrados - 1 : mostrados;
        const auto abaixo =
            std::find_if(candidatos.begin() + std::ptrdiff_t(mostrados), candidatos.end(), daRede);
        if (abaixo != candidatos.end()) {
            std::rotate(candidatos.begin() + std::ptrdiff_t(ultimo), abaixo, abaixo + 1);
        } else if (propriaPossivel) {
            // Its chance, as the bands' readings below the first have theirs: its share of what
            // the first leaves, no more than the reading before it.
            candidatos.insert(candidatos.begin() + std::ptrdiff_t(ultimo),
                              propria(std::min(candidatos[ultimo - 1].confianca,
                                               (1 - calibrada) * corpo.daRede->confianca)));
        }
    }
    if (candidatos.size() > size_t(quantos))
        candidatos.resize(size_t(quantos));
    return candidatos;
}

std::optional<CandidatoFoto> LeituraDasRedes(const std::vector<std::vector<FaixaNaFoto>> &deCada,
                                             const ValoresComuns &comuns)
{
    // Every reading of each reader votes for its value.
    constexpr int Votadas = std::numeric_limits<int>::max();
    CalibracaoConfianca semCalibracao = SemCalibracao;
    semCalibracao.comuns = comuns;
    struct Voto {
        ValorExato valor;
        double peso = 0;
        CandidatoFoto melhor; // the value's surest reading, in any of the readers
    };
    std::vector<Voto> votos;
    for (const std::vector<FaixaNaFoto> &faixas : deCada) {
        std::vector<ValorExato> vistos;
        // Uncalibrated, each reading's confidence is its share.
        for (const CandidatoFoto &candidato :
             Candidatos(faixas, Sentido::QualquerUm, Votadas, SinaisDoCorpo{}, semCalibracao)) {
            const ValorExato valor = LeCores(candidato.cores).valor;
            if (std::find(vistos.begin(), vistos.end(), valor) != vistos.end())
                continue;
            vistos.push_back(valor);
            auto voto = std::find_if(votos.begin(), votos.end(),
                                     [&](const Voto &v) { return v.valor == valor; });
            if (voto == votos.end())
                voto = votos.insert(votos.end(), Voto{valor, 0, candidato});
            else if (candidato.confianca > voto->melhor.confianca)
                voto->melhor = candidato;
            voto->peso += candidato.confianca / double(deCada.size());
        }
    }
    // The first counted wins a tie: one reader alone gives its first reading.
    const auto vencedor = std::max_element(
        votos.begin(), votos.end(), [](const Voto &a, const Voto &b) { return a.peso < b.peso; });
    if (vencedor == votos.end())
        return std::nullopt;
    CandidatoFoto leitura = vencedor->melhor;
    leitura.confianca = vencedor->peso;
    return leitura;
}

double PesoDasFaixas(const std::vector<FaixaNaFoto> &faixas, const ValoresComuns &comuns)
{
    if (faixas.size() < 3 || faixas.size() > size_t(MaximoFaixas))
        return 0;
    std::vector<CandidatoFoto> candidatos;
    const double pesos =
        Enumera(faixas, false, comuns, candidatos) + Enumera(faixas, true, comuns, candidatos);
    double total = 0;
    for (const CandidatoFoto &candidato : candidatos)
        total += candidato.confianca;
    return pesos > 0 ? total / pesos : 0;
}

std::vector<std::optional<TIndiceCor>> CoresAoLongoDoCorpo(const std::vector<FaixaNaFoto> &faixas,
                                                           const CandidatoFoto *leitura)
{
    std::vector<std::optional<TIndiceCor>> cores;
    const bool daLeitura = leitura && leitura->cores.size() == faixas.size();
    for (std::size_t i = 0; i < faixas.size(); ++i) {
        if (daLeitura)
            cores.push_back(leitura->cores[leitura->invertido ? faixas.size() - 1 - i : i]);
        else
            cores.push_back(faixas[i].corrigida);
    }
    return cores;
}

} // namespace bandoro
