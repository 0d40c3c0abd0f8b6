/*
 * Turns the colour model into a tab-separated text table and back, and builds a hand-set model to
 * start from. Reading and writing share one list, Parametros, which ties each parameter's name to
 * the address of its field, so the two cannot disagree on a name. LeArquivoDeModelo opens the
 * table and passes it to LeModelo, which takes it line by line, then checks that nothing is
 * missing and that ranges hold. A model comes back only when all of that passes; otherwise the
 * reason is left in `erro`.
 */
#include "core/ModeloCores.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>

namespace bandoro {

namespace {

// The table's names of the colours, in the order of their indices.
constexpr std::array<std::string_view, CoresNaFoto> NomesNaTabela{
    "preto", "marrom",  "vermelho", "laranja", "amarelo", "verde",
    "azul",  "violeta", "cinza",    "branco",  "dourado", "prata"};

// These names are the table's format: LeModelo refuses a parameter it does not know and a table
// that lacks one, so a name changed here makes tables already written unreadable.
constexpr std::string_view Corpo = "corpo";
constexpr std::string_view CorpoAzulClaro = "corpoAzulClaro";
constexpr std::string_view LimiarFaixa = "limiarFaixa";
constexpr std::string_view LimiarSombra = "limiarSombra";
constexpr std::string_view Temperatura = "temperatura";
constexpr std::string_view DesvioDaTinta = "desvioDaTinta";
constexpr std::string_view PesoSemPonta = "pesoSemPonta";
// Each weight of the confidence is "certeza." and its signal's name.
constexpr std::string_view PrefixoCerteza = "certeza.";
constexpr std::string_view ParteQueDecide = "parteQueDecide";
constexpr std::string_view ParteQueCede = "parteQueCede";
constexpr std::string_view ValorSoDaE24 = "valorSoDaE24";
constexpr std::string_view ValorForaDaE24 = "valorForaDaE24";

// The parameters' names, in the order the table gives them, and where each goes.
std::vector<std::pair<std::string, double *>> Parametros(ModeloCores &modelo)
{
    // The pointers lead into `modelo` itself, so the list is good only while that very object
    // lives; a copy of the model needs a list of its own.
    std::vector<std::pair<std::string, double *>> parametros{
        {std::string(LimiarFaixa), &modelo.limiarFaixa},
        {std::string(LimiarSombra), &modelo.limiarSombra},
        {std::string(Temperatura), &modelo.temperatura},
        {std::string(DesvioDaTinta), &modelo.desvioDaTinta},
        {std::string(PesoSemPonta), &modelo.pesoSemPonta}};
    // The position in NomesSinaisCerteza is the index into the weights, so its order must follow
    // the Sinal enumeration: "certeza.parte" sets weight 1, Sinal::Parte. A signal added there
    // becomes a parameter that every table must give.
    for (std::size_t i = 0; i < NomesSinaisCerteza.size(); ++i)
        parametros.emplace_back(std::string(PrefixoCerteza) + NomesSinaisCerteza[i],
                                &modelo.calibracao.pesos[i]);
    parametros.emplace_back(std::string(ParteQueDecide), &modelo.calibracao.parteQueDecide);
    parametros.emplace_back(std::string(ParteQueCede), &modelo.calibracao.parteQueCede);
    parametros.emplace_back(std::string(ValorSoDaE24), &modelo.calibracao.comuns.soDaE24);
    parametros.emplace_back(std::string(ValorForaDaE24), &modelo.calibracao.comuns.foraDaE24);
    return parametros;
}

// Gives at least one field, even for empty text, and keeps empty ones: a tab at the end adds an
// empty last field. The fields are views into `linha` and last no longer than its text.
std::vector<std::string_view> Campos(std::string_view linha)
{
    std::vector<std::string_view> campos;
    for (std::size_t inicio = 0;;) {
        const std::size_t tab = linha.find('\t', inicio);
        // In the last field `tab` is npos and the length comes out huge; substr cuts it to what
        // remains.
        campos.push_back(linha.substr(inicio, tab - inicio));
        if (tab == std::string_view::npos)
            return campos;
        inicio = tab + 1;
    }
}

// Takes the number only when it fills the whole text: "1,5", "14 " and an empty field are refused.
// from_chars also accepts "inf" and "nan", hence the isfinite test, which lets the range checks in
// LeModelo do without a NaN case.
std::optional<double> Numero(std::string_view texto)
{
    double valor = 0;
    const auto [fim, falha] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (falha != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// Written the same in every locale: the program's own runs in the user's.
std::string Texto(double valor, int casas = -1)
{
    std::array<char, 64> texto{};
    // Without `casas`, to_chars writes the shortest text that reads back as the same double.
    const auto resultado = casas < 0
                               ? std::to_chars(texto.data(), texto.data() + texto.size(), valor)
                               : std::to_chars(texto.data(), texto.data() + texto.size(), valor,
                                               std::chars_format::fixed, casas);
    return {texto.data(), resultado.ptr};
}

// Writes the eight fields LeModelo expects of a colour. `fonte` must hold no tab or line break,
// which would change that count. With one decimal, a value read back may differ by up to 0.05.
void EscreveCor(std::ostream &saida, std::string_view nome, const CorLab &cor,
                std::string_view fonte)
{
    saida << nome;
    for (double valor : {cor.L, cor.a, cor.b, cor.dL, cor.da, cor.db})
        saida << '\t' << Texto(valor, 1);
    saida << '\t' << fonte << '\n';
}

} // namespace

// With SemCalibracao the only weight is 1, on the logit of the first reading's share, so the
// confidence is that share: 0.8 has logit 1.386, and σ(1.386) is 0.8 again.
ModeloCores ModeloInicial()
{
    // Typical band colours once the body is brought to the body colour below.
    constexpr std::array<CorLab, CoresNaFoto> Tipicas{{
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
    // The light-blue paint is the renderer's typical light-blue body (58, -9, -24) in the light
    // that brings its typical beige (62, 6, 24) to the beige here, each sRGB channel scaled
    // alike: both were chosen by eye on the development photos.
    ModeloCores modelo{{75, 5, 25, 6, 4, 6}, {71, -9, -33, 6, 4, 6}, {}, 14, 0, 1, 0,
                       SemCalibracao};
    // The row's position becomes the colour's index, so the rows above must keep the order of
    // NomesNaTabela.
    for (int cor = 0; cor < CoresNaFoto; ++cor)
        modelo.referencias.push_back({TIndiceCor(cor), Tipicas[std::size_t(cor)], "à mão"});
    return modelo;
}

// The lines may come in any order, since what is missing is looked for only after the last one.
std::optional<ModeloCores> LeModelo(std::istream &entrada, std::string &erro)
{
    ModeloCores modelo{};
    std::optional<CorLab> corpo, corpoAzulClaro;
    const std::vector<std::pair<std::string, double *>> nomes = Parametros(modelo);
    // Tells a parameter that was read from one still at its initial value, and catches a repeated
    // one.
    std::vector<bool> lidos(nomes.size(), false);
    const auto falha = [&erro](int numero, const std::string &motivo) {
        erro = "linha " + std::to_string(numero) + ": " + motivo;
        return std::nullopt;
    };
    std::string linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        // A table saved with CRLF leaves the '\r' on the line, where it would spoil the last field
        // ("14\r" is no number) and keep a blank line from looking empty.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.empty() || linha.front() == '#')
            continue;
        const std::vector<std::string_view> campos = Campos(linha);
        const std::string nome(campos.front());
        // The two heading rows; "parametro" has two fields and would otherwise be refused as an
        // unknown parameter.
        if (nome == "cor" || nome == "parametro")
            continue;
        // The number of fields alone decides the kind of line: two for a parameter, eight for a
        // colour.
        if (campos.size() == 2) {
            const auto parametro = std::find_if(nomes.begin(), nomes.end(),
                                                [&](const auto &p) { return p.first == nome; });
            if (parametro == nomes.end())
                return falha(numero, "parâmetro desconhecido «" + nome + "»");
            const std::size_t indice = std::size_t(parametro - nomes.begin());
            if (lidos[indice])
                return falha(numero, "«" + nome + "» repetido");
            const std::optional<double> valor = Numero(campos[1]);
            if (!valor)
                return falha(numero, "«" + nome + "» não é um número");
            *parametro->second = *valor;
            lidos[indice] = true;
            continue;
        }
        if (campos.size() != 8)
            return falha(numero, std::to_string(campos.size()) + " campos, em vez de 8 ou 2");
        std::array<double, 6> valores{};
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const std::optional<double> valor = Numero(campos[i + 1]);
            if (!valor)
                return falha(numero, "«" + std::string(campos[i + 1]) + "» não é um número");
            valores[i] = *valor;
        }
        const CorLab cor{valores[0], valores[1], valores[2], valores[3], valores[4], valores[5]};
        if (cor.dL <= 0 || cor.da <= 0 || cor.db <= 0)
            return falha(numero, "espalhamento que não é positivo");
        // A body given twice keeps its last line, unlike a parameter, which may not repeat.
        if (nome == Corpo || nome == CorpoAzulClaro) {
            (nome == Corpo ? corpo : corpoAzulClaro) = cor;
            continue;
        }
        const auto indice = std::find(NomesNaTabela.begin(), NomesNaTabela.end(), nome);
        if (indice == NomesNaTabela.end())
            return falha(numero, "nenhuma cor se chama «" + nome + "»");
        // A colour may have several lines, each a reference of its own.
        modelo.referencias.push_back(
            {TIndiceCor(indice - NomesNaTabela.begin()), cor, std::string(campos[7])});
    }
    // getline stops alike at the end and on a read error; only bad() tells a table cut short by
    // the latter.
    if (entrada.bad()) {
        erro = "não foi possível ler a tabela";
        return std::nullopt;
    }
    if (!corpo || !corpoAzulClaro) {
        erro = "falta a linha do corpo" + std::string(corpo ? " azul-claro" : "");
        return std::nullopt;
    }
    for (std::size_t cor = 0; cor < NomesNaTabela.size(); ++cor) {
        if (std::none_of(modelo.referencias.begin(), modelo.referencias.end(),
                         [cor](const ReferenciaCor &r) { return r.cor == cor; })) {
            erro = "falta a cor «" + std::string(NomesNaTabela[cor]) + "»";
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (!lidos[i]) {
            erro = "falta o parâmetro «" + nomes[i].first + "»";
            return std::nullopt;
        }
    }
    if (modelo.temperatura <= 0) {
        erro = "a temperatura precisa ser positiva";
        return std::nullopt;
    }
    if (modelo.desvioDaTinta < 0) {
        erro = "o desvio da tinta não pode ser negativo";
        return std::nullopt;
    }
    if (!(modelo.pesoSemPonta > 0 && modelo.pesoSemPonta <= 1)) {
        erro = "o peso de um corte sem a ponta precisa estar entre 0 e 1";
        return std::nullopt;
    }
    // Parameters without a check here may be any finite number: a `parteQueDecide` of 2, for
    // instance, is valid and means never.
    if (!(modelo.calibracao.comuns.soDaE24 > 0 && modelo.calibracao.comuns.foraDaE24 > 0)) {
        erro = "o peso de um valor fora da E12 precisa ser positivo";
        return std::nullopt;
    }
    modelo.corpo = *corpo;
    modelo.corpoAzulClaro = *corpoAzulClaro;
    return modelo;
}

std::optional<ModeloCores> LeArquivoDeModelo(const std::filesystem::path &arquivo,
                                             std::string &erro)
{
    // The path goes into the message as UTF-8 bytes, whatever the system's own encoding for paths.
    const std::u8string nome = arquivo.u8string();
    const std::string texto = "o modelo de cores \"" + std::string(nome.begin(), nome.end()) + "\"";
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) {
        erro = texto + " não foi encontrado";
        return std::nullopt;
    }
    std::string motivo;
    std::optional<ModeloCores> modelo = LeModelo(entrada, motivo);
    if (!modelo)
        erro = texto + " está corrompido (" + motivo + ")";
    return modelo;
}

void EscreveModelo(std::ostream &saida, const ModeloCores &modelo, std::string_view comentario)
{
    // Each line of the comment needs its own "# ", or LeModelo would take it for data: "a\nb"
    // becomes "# a" and "# b". An empty comment writes nothing.
    for (std::size_t inicio = 0; inicio < comentario.size();) {
        const std::size_t fim = std::min(comentario.find('\n', inicio), comentario.size());
        saida << "# " << comentario.substr(inicio, fim - inicio) << '\n';
        inicio = fim + 1;
    }
    saida << "cor\tL\ta\tb\tdL\tda\tdb\tfonte\n";
    EscreveCor(saida, Corpo, modelo.corpo, "convenção");
    EscreveCor(saida, CorpoAzulClaro, modelo.corpoAzulClaro, "à mão");
    // The index is not checked, so each reference's colour must be one of the twelve in
    // NomesNaTabela.
    for (const ReferenciaCor &referencia : modelo.referencias)
        EscreveCor(saida, NomesNaTabela[referencia.cor], referencia.lab, referencia.fonte);
    saida << "\nparametro\tvalor\n";
    // Parametros wants a model it may change; the copy serves it and must outlive the loop, which
    // reads through pointers into it.
    ModeloCores copia = modelo;
    for (const auto &[nome, valor] : Parametros(copia))
        saida << nome << '\t' << Texto(*valor, nome.starts_with(PrefixoCerteza) ? 4 : -1) << '\n';
}

} // namespace bandoro
