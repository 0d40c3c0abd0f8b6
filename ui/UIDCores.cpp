/*
 * Builds the window that works out a resistor's value from band colours picked with up/down
 * controls. One table describes the designed four columns, another the columns added for a fifth
 * and a sixth band; ControlesDoModo joins what a band count needs, and PreparaModo then fits those
 * controls to the calculator. After that a step on a control goes through udCorClick, which moves
 * the band's position in the calculator, refreshes the band and hands CalculaValor to MostraBanda
 * to bring the result up to date. The calculator holds the positions that the controls mirror, so
 * MostraCores sets both when a whole set of colours arrives.
 */
#include "ui/UIDCores.h"

#include "config/Versao.h"
#include "ui/ControleSobeDesce.h"
#include "ui/Controles.h"
#include "ui/Copia.h"
#include "ui/DesenhoResistor.h"
#include "ui/Forma.h"
#include "ui/RotuloValor.h"

#include <QLabel>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial20{"Arial", 20};
const Fonte Arial27{"Arial", 27};
// The distance between columns in both tables: swatches start at x = 6, 126, 246, 366, then 486
// and 606. Moving a column in a table without the others breaks this step.
constexpr int LarguraColuna = 120;
// How many rows of ColunasExtras make one column. ControlesDoModo cuts the table by this number,
// so a control added to one extra column must be added to the other and counted here.
constexpr std::ptrdiff_t ControlesPorColuna = 5;

} // namespace

// clang-format off
const DescricaoControle TfrIDCores::Controles[] = {
    {.tipo = TipoControle::Amostra, .nome = "shCor1", .membro = Em<&TfrIDCores::shCor_, 0>,
     .geometria = {6, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor1", .membro = Em<&TfrIDCores::lbCor_, 0>,
     .geometria = {6, 73, 48, 23}, .texto = "Preto", .fonte = Arial20},
    {.tipo = TipoControle::Amostra, .nome = "shCor2", .membro = Em<&TfrIDCores::shCor_, 1>,
     .geometria = {126, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor2", .membro = Em<&TfrIDCores::lbCor_, 1>,
     .geometria = {126, 73, 48, 23}, .texto = "Preto", .fonte = Arial20},
    {.tipo = TipoControle::Amostra, .nome = "shCor3", .membro = Em<&TfrIDCores::shCor_, 2>,
     .geometria = {246, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor3", .membro = Em<&TfrIDCores::lbCor_, 2>,
     .geometria = {246, 73, 48, 23}, .texto = "Preto", .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal1", .membro = Em<&TfrIDCores::lbVal_, 0>,
     .geometria = {6, 97, 15, 32}, .texto = "0", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal2", .membro = Em<&TfrIDCores::lbVal_, 1>,
     .geometria = {126, 97, 15, 32}, .texto = "0", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal3", .membro = Em<&TfrIDCores::lbVal_, 2>,
     .geometria = {246, 97, 8, 32}, .texto = " ", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda1", .membro = Em<&TfrIDCores::lbCabecalho_, 0>,
     .geometria = {6, 9, 52, 16},
     .texto = "1ª Banda", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda2", .membro = Em<&TfrIDCores::lbCabecalho_, 1>,
     .geometria = {126, 9, 52, 16},
     .texto = "2ª Banda", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbMultiplicador", .membro = Em<&TfrIDCores::lbCabecalho_, 2>,
     .geometria = {246, 9, 73, 16},
     .texto = "Multiplicador", .fonte = Arial13},
    {.tipo = TipoControle::RotuloValor, .nome = "lbFinal", .membro = Em<&TfrIDCores::lbFinal_>,
     .geometria = {236, 164, 46, 44}, .texto = "0W", .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::Amostra, .nome = "shCor4", .membro = Em<&TfrIDCores::shCor_, 3>,
     .geometria = {366, 31, 90, 40}, .preenchimento = CoresBanda[Marrom]},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor4", .membro = Em<&TfrIDCores::lbCor_, 3>,
     .geometria = {366, 73, 69, 23}, .texto = "Marrom", .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal4", .membro = Em<&TfrIDCores::lbVal_, 3>,
     .geometria = {366, 97, 39, 32}, .texto = "1%", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbTolerancia", .membro = Em<&TfrIDCores::lbCabecalho_, 3>,
     .geometria = {366, 9, 59, 16},
     .texto = "Tolerância", .fonte = Arial13},
    {.tipo = TipoControle::Desenho, .membro = Em<&TfrIDCores::shRCor_>,
     .geometria = {32, 153, 0, 0}, .dica = DicaDesenho},
    {.tipo = TipoControle::Rotulo, .nome = "lbIdeal", .geometria = {236, 149, 27, 16},
     .texto = "Ideal", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbMargem", .membro = Em<&TfrIDCores::lbMargem_>,
     .geometria = {236, 222, 131, 16}, .texto = "Valores Tolerados: 1%", .fonte = Arial13},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .membro = Em<&TfrIDCores::lbValoresTolerados_>,
     .geometria = {238, 245, 66, 20}, .texto = "0W ~ 0W", .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {32, 153, 0, 0}, .dica = DicaDesenho},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor1", .membro = Em<&TfrIDCores::udCor_, 0>,
     .geometria = {97, 31, 13, 40}, .maximo = 9},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor2", .membro = Em<&TfrIDCores::udCor_, 1>,
     .geometria = {217, 31, 13, 40}, .maximo = 9},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor3", .membro = Em<&TfrIDCores::udCor_, 2>,
     .geometria = {337, 31, 13, 40}, .maximo = 9},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor4", .membro = Em<&TfrIDCores::udCor_, 3>,
     .geometria = {457, 31, 13, 40}, .maximo = 5},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .membro = Em<&TfrIDCores::bnFechar_>,
     .geometria = {395, 269, 75, 25},
     .texto = "&Fechar", .fonte = {"MS Sans Serif", 11}, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
};

// Rows must stay grouped by column, the fifth band's five before the sixth's, because a five-band
// window takes only the first group. Texts and maximums are left out here since they depend on the
// mode; PreparaModo sets the header, the value and the range.
const DescricaoControle TfrIDCores::ColunasExtras[] = {
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda5", .membro = Em<&TfrIDCores::lbCabecalho_, 4>,
     .geometria = {486, 9, 52, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Amostra, .nome = "shCor5", .membro = Em<&TfrIDCores::shCor_, 4>,
     .geometria = {486, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor5", .membro = Em<&TfrIDCores::lbCor_, 4>,
     .geometria = {486, 73, 48, 23}, .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal5", .membro = Em<&TfrIDCores::lbVal_, 4>,
     .geometria = {486, 97, 15, 32}, .fonte = Arial27},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor5", .membro = Em<&TfrIDCores::udCor_, 4>,
     .geometria = {577, 31, 13, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda6", .membro = Em<&TfrIDCores::lbCabecalho_, 5>,
     .geometria = {606, 9, 52, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Amostra, .nome = "shCor6", .membro = Em<&TfrIDCores::shCor_, 5>,
     .geometria = {606, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor6", .membro = Em<&TfrIDCores::lbCor_, 5>,
     .geometria = {606, 73, 48, 23}, .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal6", .membro = Em<&TfrIDCores::lbVal_, 5>,
     .geometria = {606, 97, 15, 32}, .fonte = Arial27},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor6", .membro = Em<&TfrIDCores::udCor_, 5>,
     .geometria = {697, 31, 13, 40}},
};
// clang-format on

TfrIDCores::TfrIDCores(QWidget *pai)
    : JanelaFaixas(pai, BANDORO_NOME_E_VERSAO " - Por Cor", {475, 299}, LarguraColuna,
                   &CalculadoraPorCor)
{
    // Called from this body because a virtual call made in the base's constructor would not reach
    // this class's overrides, and its member arrays would not exist yet.
    IniciaModo();
}

// Returns the designed controls followed by the extra columns the band count asks for. The extra
// table has two columns, so `faixas` must not exceed the designed count by more than two, or the
// copy would run past its end.
std::vector<DescricaoControle> TfrIDCores::ControlesDoModo(int faixas)
{
    // Forgets the previous mode's pointers without deleting anything. Otherwise, going from six
    // bands to four would leave entries 4 and 5 pointing at controls that the new list does not
    // describe.
    lbCabecalho_ = {};
    udCor_ = {};
    lbVal_ = {};
    std::vector<DescricaoControle> controles(std::begin(Controles), std::end(Controles));
    const std::span<const DescricaoControle> extras(ColunasExtras);
    // Five bands give 1 extra column and 5 rows, six give 2 and 10. With three the difference is
    // -1, and the floor of 0 keeps the end of the copied range from falling before its start.
    const std::ptrdiff_t colunasExtras = std::max(0, faixas - FaixasProjetadas);
    controles.insert(controles.end(), extras.begin(),
                     extras.begin() + colunasExtras * ControlesPorColuna);
    return controles;
}

void TfrIDCores::PreparaModo(int faixas)
{
    // Runs only with fewer bands than designed: for three, it removes the header, value and
    // up/down control at index 3. The exchange leaves null in the array, so no entry points at a
    // deleted control.
    for (std::size_t i = std::size_t(faixas); i < std::size_t(FaixasProjetadas); ++i) {
        delete std::exchange(lbCabecalho_[i], nullptr);
        delete std::exchange(lbVal_[i], nullptr);
        delete std::exchange(udCor_[i], nullptr);
    }

    // Takes only the bands in use, since entries beyond them can be null, and puts the close
    // button last.
    QList<QWidget *> ordem(udCor_.begin(), udCor_.begin() + faixas);
    DefineOrdemTabulacao(ordem << bnFechar_);
    for (int banda = 1; banda <= faixas; ++banda) {
        const std::size_t i = std::size_t(banda - 1);
        udCor_[i]->setAccessibleName(bandas_[i].papel);
        lbVal_[i]->setAccessibleDescription(bandas_[i].papel);
        // `banda` is captured by value because the loop variable is gone by the time the control
        // is stepped.
        connect(udCor_[i], &ControleSobeDesce::Passou, this, [this, banda] { udCorClick(banda); });
        // Named by column: the designed names say the four-band roles.
        if (faixas != FaixasProjetadas)
            lbCabecalho_[i]->setObjectName(QStringLiteral("lbBanda%1").arg(banda));
        // The header follows the band's role in this mode, not its column: the third band is the
        // multiplier with four bands but a digit with five.
        MostraTexto(lbCabecalho_[i], CabecalhoDaBanda(calculadora_->PapelDa(banda), banda));
        // Positions count from 0, so ten items give a maximum of 9. This replaces whatever maximum
        // the table gave, and the position then comes from the calculator.
        udCor_[i]->DefineMaximo(int(calculadora_->Itens(banda).size()) - 1);
        udCor_[i]->DefinePosicao(calculadora_->Posicao(banda));
        MostraTexto(lbVal_[i], QString::fromStdString(calculadora_->TextoBanda(banda)));
    }
    PoeCopiaNoMenu(AcaoCopiar(), {lbFinal_, lbValoresTolerados_});
}

// Fills the bands from the calculator's current reading, leaving its positions as they are.
void TfrIDCores::FormCreate()
{
    Ocupada ocupada(*this);
    const Leitura leitura = LeituraAtual();
    for (std::size_t i = 0; i < leitura.cores.size(); ++i)
        MostraBanda(bandas_[i], leitura.cores[i], [this] { CalculaValor(); });
}

// Shows a given set of colours, first band first; how many there are decides the window's mode.
void TfrIDCores::MostraCores(std::span<const TIndiceCor> cores)
{
    // Has to come before the loop, which indexes the controls and asks for items by the new band
    // count.
    MudaFaixas(int(cores.size()));
    for (int banda = 1; banda <= int(cores.size()); ++banda) {
        const int itens = int(calculadora_->Itens(banda).size());
        // A position is not a colour index, and bands differ in how many they offer: the designed
        // fourth column has six positions, the first ten. So each position is tried in the
        // calculator until its colour matches.
        for (int posicao = 0; posicao < itens; ++posicao) {
            calculadora_->DefinePosicao(banda, posicao);
            if (calculadora_->IndiceCor(banda) == cores[std::size_t(banda - 1)]) {
                udCor_[std::size_t(banda - 1)]->DefinePosicao(posicao);
                break;
            }
        }
        // Settles the band from its control, found or not. When no position has the colour, the
        // search leaves the calculator on the last one tried, and this puts it back to where the
        // control still stands.
        udCorClick(banda);
    }
}

// Carries one band, counted from 1, from its control to the calculator and then to the screen.
void TfrIDCores::udCorClick(int banda)
{
    Ocupada ocupada(*this);
    const std::size_t i = std::size_t(banda - 1);
    // Must precede the two calls below, which read the text and colour of the position just set.
    calculadora_->DefinePosicao(banda, udCor_[i]->Posicao());
    MostraTexto(lbVal_[i], QString::fromStdString(calculadora_->TextoBanda(banda)));
    MostraBanda(bandas_[i], calculadora_->IndiceCor(banda), [this] { CalculaValor(); });
}

void TfrIDCores::CalculaValor()
{
    // Comes first because the value, the tolerated range and the margin shown below are read from
    // the calculator's result.
    calculadora_->Calcula();
    lbFinal_->DefineValor(QString::fromStdString(calculadora_->Valor()));
    // Renewed with each calculation so that the tooltip describes the same reading as the value it
    // sits on.
    lbFinal_->setToolTip(DicaDaLeitura(LeituraAtual(), Faixas()));
    lbValoresTolerados_->DefineValor(QString::fromStdString(calculadora_->ValoresTolerados()));
    MostraTexto(lbMargem_, QString::fromStdString(calculadora_->Margem()));
}

} // namespace bandoro
