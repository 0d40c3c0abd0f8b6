/*
 * Works out what each drawer label says and where it is printed. ValoresDaSerie or
 * LeListaDeValores supplies the values; PlanejaEtiquetas then makes a label of each through
 * EtiquetaDoValor and places it on the sheet, moving to a new sheet when one is full. The constant
 * table Folhas holds the sheet measures, and a plan points to its sheet instead of copying it. Bad
 * input throws ErroCodigo, and one value without a label stops the whole plan.
 */
#include "core/Etiquetas.h"

#include "core/CodigoSMD.h"
#include "core/SeriesE.h"
#include "core/TextoResultado.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace bandoro {

namespace {

// The two sheets are Pimaco's, the labels most sold in Brazil, as Pimaco's own templates
// give them (label size, top and side margins, and the pitch from one label to the next):
// A4256, 33 labels of 63,5 × 25,4 mm on A4; 6180, 30 labels of 66,7 × 25,4 mm on Carta
// (the same layout as Avery's 5160). The plain grid cuts A4 into 30 labels inside 10 mm
// margins, as most printers reach.
// clang-format off
constexpr std::array<FolhaEtiquetas, 3> Folhas{{
    {"pimaco-a4256", "Pimaco A4256 (A4, 33 etiquetas de 63,5 × 25,4 mm)",
     210, 297, 7.2, 8.8, 63.5, 25.4, 66.0, 25.4, 3, 11, false},
    {"pimaco-6180", "Pimaco 6180 (Carta, 30 etiquetas de 66,7 × 25,4 mm)",
     215.9, 279.4, 4.8, 12.7, 66.7, 25.4, 69.8, 25.4, 3, 10, false},
    {"a4", "A4 comum (30 etiquetas de 63 × 27 mm, com linhas de corte)",
     210, 297, 10.5, 13.5, 63, 27, 63, 27, 3, 10, true},
}};
// clang-format on

constexpr std::string_view SeriesComDoisAlgarismos[] = {"E6", "E12", "E24"};

constexpr ValorExato Tolerancia4Faixas{5, 0};
constexpr ValorExato Tolerancia5Faixas{1, 0};

// "e12" as "E12".
std::string NomeDaSerie(std::string_view serie)
{
    std::string nome(serie);
    // std::toupper is undefined for negative values, which accented bytes can be in a plain char;
    // hence the unsigned char.
    std::ranges::transform(nome, nome.begin(), [](unsigned char c) { return std::toupper(c); });
    return nome;
}

std::string Citado(std::string_view texto)
{
    return '"' + std::string(texto) + '"';
}

// The power of ten of the value's leading digit: 4700 -> 3, 0,47 -> -1.
int Decada(ValorExato v)
{
    v = Normalizado(v);
    int digitos = 0;
    for (std::int64_t s = v.significando; s > 0; s /= 10)
        ++digitos;
    return v.expoente + digitos - 1;
}

// Expects i inside the text. A comma before a digit belongs to the value, so "4,7k" stays in one
// piece.
bool Separa(std::string_view texto, std::size_t i)
{
    const char c = texto[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';')
        return true;
    // A comma separates when nothing or a space follows it.
    return c == ',' && (i + 1 == texto.size() || texto[i + 1] == ' ' || texto[i + 1] == '\t' ||
                        texto[i + 1] == '\n' || texto[i + 1] == '\r');
}

} // namespace

std::span<const FolhaEtiquetas> FolhasEtiquetas()
{
    return Folhas;
}

// The reference points into the constant table and stays valid for the whole run, so a plan may
// keep its address.
const FolhaEtiquetas &FolhaDoId(std::string_view id)
{
    for (const FolhaEtiquetas &folha : Folhas)
        if (folha.id == id)
            return folha;
    std::string ids;
    for (std::size_t i = 0; i < Folhas.size(); ++i)
        ids += (i == 0 ? "" : i + 1 == Folhas.size() ? " ou " : ", ") + std::string(Folhas[i].id);
    throw ErroCodigo(Citado(id) + " não é uma folha de etiquetas: use " + ids);
}

std::vector<ValorExato> ValoresDaSerie(std::string_view nome, ValorExato de, ValorExato ate)
{
    const std::string serie = NomeDaSerie(nome);
    const std::span<const int> digitos = DigitosDaSerie(serie);
    if (digitos.empty())
        throw ErroCodigo(Citado(nome) + " não é uma série: use E6, E12, E24, E48, E96 ou E192");
    // Zero has no leading digit for Decada to find, so it is refused before the loop below.
    if (de <= ValorExato{})
        throw ErroCodigo("o intervalo deve começar acima de 0 Ω");
    if (ate < de)
        throw ErroCodigo("o intervalo vai de " + TextoComPrefixo(de) + " a " +
                         TextoComPrefixo(ate) + ": o primeiro valor deve ser o menor");
    std::vector<ValorExato> valores;
    // Each series value has three digits, 100 to 976: the decade's leading digit sits two
    // places above the last one.
    for (int decada = Decada(de); decada <= Decada(ate); ++decada)
        for (int d : digitos) {
            // The end decades are walked whole, so the range test trims them. E12 from 4,7 kΩ to
            // 10 kΩ covers decades 3 and 4: 470 × 10^1 and 100 × 10^2 stay, 390 × 10^1 and 120 ×
            // 10^2 go.
            const ValorExato valor = Normalizado({d, decada - 2});
            if (valor >= de && valor <= ate)
                valores.push_back(valor);
        }
    if (valores.empty())
        throw ErroCodigo("a série " + serie + " não tem valores de " + TextoComPrefixo(de) + " a " +
                         TextoComPrefixo(ate));
    return valores;
}

std::vector<ValorExato> LeListaDeValores(std::string_view texto)
{
    std::vector<ValorExato> valores;
    std::size_t inicio = 0;
    // Runs one step past the end so that the last value is closed too. Separators in a row leave
    // empty pieces, which are skipped: in "10, 220" the comma closes "10" and the space closes
    // nothing. Repeated values are kept, one label each.
    for (std::size_t i = 0; i <= texto.size(); ++i) {
        if (i < texto.size() && !Separa(texto, i))
            continue;
        if (i > inicio)
            valores.push_back(LeResistencia(texto.substr(inicio, i - inicio)));
        inicio = i + 1;
    }
    if (valores.empty())
        throw ErroCodigo("a lista de valores está vazia");
    return valores;
}

int FaixasDoValor(ValorExato valor)
{
    const std::vector<std::string_view> series = SeriesQueContem(ParaDouble(valor));
    // Both tests are needed: 140 Ω has two significant digits but is not in E24, so it gets five
    // bands; 4,7 kΩ passes both and gets four.
    return AlgarismosSignificativos(valor) <= 2 && std::ranges::find(series, "E24") != series.end()
               ? 4
               : 5;
}

// Any name outside the table gives five, an unknown one included; ValoresDaSerie is what refuses
// those.
int FaixasDaSerie(std::string_view serie)
{
    return std::ranges::find(SeriesComDoisAlgarismos, NomeDaSerie(serie)) !=
                   std::end(SeriesComDoisAlgarismos)
               ? 4
               : 5;
}

Etiqueta EtiquetaDoValor(ValorExato valor, int faixas)
{
    Etiqueta etiqueta;
    try {
        etiqueta.leitura =
            CoresDoValor(valor, faixas, faixas == 4 ? Tolerancia4Faixas : Tolerancia5Faixas);
    } catch (const ErroCodigo &) {
        // Five bands reach a decade further at each end than four.
        if (faixas != 4)
            throw;
        // 2,2 GΩ would need 22 × 10^8, past violet, but five bands show it as 220 × 10^7. The
        // label then says ±1 %, not ±5 %.
        etiqueta.leitura = CoresDoValor(valor, 5, Tolerancia5Faixas);
    }
    etiqueta.valor = TextoComPrefixo(valor);
    etiqueta.letras = CodigoLetras(valor);
    for (TIndiceCor cor : etiqueta.leitura.cores)
        etiqueta.cores += (etiqueta.cores.empty() ? "" : ", ") + std::string(NomeDoIndice(cor));
    if (etiqueta.leitura.tolerancia)
        etiqueta.tolerancia = "±" + FormataExato(*etiqueta.leitura.tolerancia) + " %";
    const MarcacoesSMD marcacoes = MarcacoesDoValor(valor);
    for (const std::optional<std::string> &m :
         {marcacoes.tresDigitos, marcacoes.quatroDigitos, marcacoes.eia96})
        if (m)
            etiqueta.marcacoes += (etiqueta.marcacoes.empty() ? "" : " · ") + *m;
    return etiqueta;
}

PlanoEtiquetas PlanejaEtiquetas(std::span<const ValorExato> valores, std::optional<int> faixas,
                                const FolhaEtiquetas &folha, int primeiraLivre)
{
    if (valores.empty())
        throw ErroCodigo("a lista de valores está vazia");
    if (primeiraLivre < 1 || primeiraLivre > folha.PorFolha())
        throw ErroCodigo("a primeira etiqueta livre vai de 1 a " +
                         std::to_string(folha.PorFolha()) + " nesta folha");
    PlanoEtiquetas plano;
    // Only the address is kept: the caller's sheet must outlive the plan.
    plano.folha = &folha;
    // Counts from 0 and runs on across sheets. On a sheet of 33 in 3 columns, first free label 32
    // starts at 31: sheet 0, column 1, row 10. Two labels later 33 gives sheet 1, top-left corner.
    int posicao = primeiraLivre - 1;
    for (ValorExato valor : valores) {
        Etiqueta etiqueta = EtiquetaDoValor(valor, faixas ? *faixas : FaixasDoValor(valor));
        etiqueta.folha = posicao / folha.PorFolha();
        const int naFolha = posicao % folha.PorFolha();
        etiqueta.xMm = folha.margemEsquerdaMm + (naFolha % folha.colunas) * folha.passoHorizontalMm;
        etiqueta.yMm = folha.margemSuperiorMm + (naFolha / folha.colunas) * folha.passoVerticalMm;
        plano.etiquetas.push_back(std::move(etiqueta));
        ++posicao;
    }
    // Positions only grow, so the last label is on the last sheet; the empty-list check above
    // makes back() valid.
    plano.folhas = plano.etiquetas.back().folha + 1;
    return plano;
}

std::string TextoContagem(const PlanoEtiquetas &plano)
{
    const auto etiquetas = std::int64_t(plano.etiquetas.size());
    return FormataExato({etiquetas, 0}) + (etiquetas == 1 ? " etiqueta" : " etiquetas") + " em " +
           FormataExato({plano.folhas, 0}) + (plano.folhas == 1 ? " folha" : " folhas");
}

} // namespace bandoro
