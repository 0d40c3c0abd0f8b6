/*
 * Keeps the four-band window by colour as parallel arrays of positions, colours and texts, and
 * works the value out from the texts. DefinePosicao writes one slot of the three arrays; Calcula
 * then joins the digit texts with the multiplier suffix, reads the number back and writes the
 * value, range and margin. Those three texts stay at the previous step until Calcula runs, while
 * LeituraAtual decodes the colours and is current at once.
 */
#include "core/CalculadoraCores.h"

#include "core/TextosValor.h"

#include <stdexcept>

namespace bandoro {

namespace {

constexpr int BandaMultiplicador = 3;
constexpr int BandaTolerancia = 4;
// Positions of gold and silver in the multiplier list. Their suffixes "/10" and "/100" cannot be
// read back as digits, so Calcula divides for these two.
constexpr int DivideDez = 8;
constexpr int DivideCem = 9;

// The zeros the multiplier appends to the two digits, or the division it stands for.
constexpr std::array<std::string_view, PosicoesMultiplicador> SufixosMultiplicador{
    "", "0", "00", "000", "0000", "00000", "000000", "0000000", "/10", "/100",
};

} // namespace

std::size_t CalculadoraCores::Indice(int banda)
{
    if (banda < 1 || banda > NumeroBandas)
        throw std::out_of_range("banda inexistente: " + std::to_string(banda));
    return static_cast<std::size_t>(banda - 1);
}

std::vector<std::string_view> CalculadoraCores::Itens(int banda) const
{
    switch (Indice(banda) + 1) {
    case BandaMultiplicador:
        return {SufixosMultiplicador.begin(), SufixosMultiplicador.end()};
    case BandaTolerancia:
        return TextosDe(ToleranciasProjetadas);
    default:
        return TextosDe(DigitosDoCodigo);
    }
}

void CalculadoraCores::DefinePosicao(int banda, int posicao)
{
    // Everything that can throw comes before the three arrays are written, so a refused band or
    // position changes nothing. The colour lookup also checks the position before the suffix table
    // is indexed with it.
    const std::size_t i = Indice(banda);
    TIndiceCor cor = 0;
    std::string texto;
    switch (banda) {
    case BandaMultiplicador:
        cor = IndiceCorMultiplicador(posicao);
        texto = SufixosMultiplicador[posicao];
        break;
    case BandaTolerancia:
        cor = IndiceCorTolerancia(posicao);
        texto = TextoTolerancia(posicao);
        break;
    default:
        cor = IndiceCorDigito(posicao);
        texto = std::to_string(posicao);
        break;
    }
    posicoes_[i] = posicao;
    indicesCor_[i] = cor;
    textosBanda_[i] = std::move(texto);
}

void CalculadoraCores::Calcula()
{
    // With digits "4" and "7", position 3 reads "47000", while position 8 divides 47 by 10 to give
    // 4,7.
    const std::string digitos = textosBanda_[0] + textosBanda_[1];
    const int multiplicador = posicoes_[BandaMultiplicador - 1];
    if (multiplicador == DivideDez)
        valor_ = TextoGeral(LeInteiro(digitos) / 10.0);
    else if (multiplicador == DivideCem)
        valor_ = TextoGeral(LeInteiro(digitos) / 100.0);
    else if (multiplicador == 0)
        valor_ = TextoGeral(LeInteiro(digitos)); // the suffix is still " " right after opening
    else
        valor_ = TextoGeral(LeInteiro(digitos + textosBanda_[BandaMultiplicador - 1]));
    valor_ += SinalOhm;

    // A zero value goes through the same road and shows "0W ~ 0W" with the current margin,
    // so that no range of an earlier value stays on screen.
    const std::string &tolerancia = textosBanda_[BandaTolerancia - 1];
    // Dropping the last character takes off the ohm sign here and the percent sign below, leaving
    // plain numbers to read.
    const double v = LeNumero(std::string_view(valor_).substr(0, valor_.size() - 1));
    const int t = LeInteiro(std::string_view(tolerancia).substr(0, tolerancia.size() - 1));
    valoresTolerados_ = TextoFaixaTolerada(v, t);
    margem_ = "Valores Tolerados: " + tolerancia;
    valor_ = FormataNumero(v, Padrao::P4) + SinalOhm;
}

Leitura CalculadoraCores::LeituraAtual() const
{
    return LeCores(indicesCor_);
}

std::string CalculadoraCores::ValorComTolerancia() const
{
    return valor_ + ' ' + textosBanda_[BandaTolerancia - 1];
}

} // namespace bandoro
