/*
 * Builds the lists, swatches and labels for a band count, then turns each pick into a computed
 * reading. ControlesDoModo decides which controls a count gets and where they stand, and
 * PreparaModo maps the lists to bands and fills them. From then on the calculator holds the state:
 * cbBandaChange hands it a position, then reads positions, enabled state and texts back into the
 * widgets. listaDaBanda_ is the bridge between a one-based band number and its list, so it must be
 * set before the handlers or FormCreate use it.
 */
#include "ui/UIDValor.h"

#include "config/Versao.h"
#include "ui/Controles.h"
#include "ui/Copia.h"
#include "ui/Forma.h"
#include "ui/RotuloValor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial16{"Arial", 16};
const Fonte FonteListas{"Arial", 27, true};
constexpr int AlturaItem = 32;
constexpr int LarguraColuna = 87;      // from one swatch to the next
// The two digit lists start at 8 and 58, so a third one fits at 108, where the multiplier list
// stands with four bands.
constexpr int LarguraLista = 50;       // from one digit's list to the next
// Moved one list to the right, the tolerance list starts at 260 + 50 = 310 and, at this width,
// ends at 411, where the coefficient list begins.
constexpr int LarguraTolerancia = 101; // "0,05%" and its arrow

} // namespace

// Lists have no height of their own: it follows from their font.
// clang-format off
const DescricaoControle TfrIDValor::Controles[] = {
    {.tipo = TipoControle::RotuloValor, .nome = "lbValorCalculado",
     .membro = Em<&TfrIDValor::lbValorCalculado_>, .geometria = {8, 76, 46, 44},
     .texto = "0W", .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::Desenho, .membro = Em<&TfrIDValor::shRCor_>,
     .geometria = {89, 237, 0, 0}, .dica = DicaDesenho},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .membro = Em<&TfrIDValor::lbValoresTolerados_>,
     .geometria = {8, 125, 66, 20}, .texto = "0W ~ 0W", .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {89, 237, 0, 0}, .dica = DicaDesenho},
    {.tipo = TipoControle::Rotulo, .nome = "lbValor", .geometria = {8, 8, 37, 18},
     .texto = "Valor", .fonte = Arial16},
    {.tipo = TipoControle::Rotulo, .nome = "lbTolerancia", .membro = Em<&TfrIDValor::lbTolerancia_>,
     .geometria = {260, 8, 73, 18},
     .texto = "Tolerância", .fonte = Arial16},
    {.tipo = TipoControle::Amostra, .nome = "shCor1", .membro = Em<&TfrIDValor::shCor_, 0>,
     .geometria = {8, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor2", .membro = Em<&TfrIDValor::shCor_, 1>,
     .geometria = {94, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor3", .membro = Em<&TfrIDValor::shCor_, 2>,
     .geometria = {181, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor4", .membro = Em<&TfrIDValor::shCor_, 3>,
     .geometria = {268, 172, 73, 40}, .preenchimento = CoresBanda[Marrom]},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor1", .membro = Em<&TfrIDValor::lbCor_, 0>,
     .geometria = {8, 150, 31, 16}, .texto = "Preto", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor2", .membro = Em<&TfrIDValor::lbCor_, 1>,
     .geometria = {94, 150, 31, 16}, .texto = "Preto", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor3", .membro = Em<&TfrIDValor::lbCor_, 2>,
     .geometria = {181, 150, 31, 16}, .texto = "Preto", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor4", .membro = Em<&TfrIDValor::lbCor_, 3>,
     .geometria = {268, 150, 44, 16}, .texto = "Marrom", .fonte = Arial13},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .membro = Em<&TfrIDValor::bnFechar_>,
     .geometria = {266, 336, 75, 25},
     .texto = "&Fechar", .fonte = {"MS Sans Serif", 11}, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
    {.tipo = TipoControle::Lista, .nome = "cbBanda1", .membro = Em<&TfrIDValor::cbBanda_, 0>,
     .geometria = {8, 29, 49, 0}, .fonte = FonteListas},
    {.tipo = TipoControle::Lista, .nome = "cbBanda3", .membro = Em<&TfrIDValor::cbBanda_, 2>,
     .geometria = {108, 29, 151, 0}, .fonte = FonteListas},
    {.tipo = TipoControle::Lista, .nome = "cbBanda2", .membro = Em<&TfrIDValor::cbBanda_, 1>,
     .geometria = {58, 29, 49, 0}, .fonte = FonteListas},
    {.tipo = TipoControle::Lista, .nome = "cbBanda4", .membro = Em<&TfrIDValor::cbBanda_, 3>,
     .geometria = {260, 29, 81, 0}, .fonte = FonteListas},
};

// The third digit's list takes the very place of the four-band multiplier list, x = 108, so this
// table only fits together with the shift made in ControlesDoModo.
const DescricaoControle TfrIDValor::ExtrasCinco[] = {
    {.tipo = TipoControle::Amostra, .nome = "shCor5", .membro = Em<&TfrIDValor::shCor_, 4>,
     .geometria = {355, 172, 73, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor5", .membro = Em<&TfrIDValor::lbCor_, 4>,
     .geometria = {355, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Lista, .nome = "cbTerceiroDigito", .membro = Em<&TfrIDValor::cbTerceiroDigito_>,
     .geometria = {108, 29, 49, 0}, .fonte = FonteListas},
};

// Added on top of ExtrasCinco, not in its place: six bands need the controls of both tables.
const DescricaoControle TfrIDValor::ExtrasSeis[] = {
    {.tipo = TipoControle::Amostra, .nome = "shCor6", .membro = Em<&TfrIDValor::shCor_, 5>,
     .geometria = {442, 172, 73, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor6", .membro = Em<&TfrIDValor::lbCor_, 5>,
     .geometria = {442, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCoeficiente", .geometria = {411, 8, 73, 18},
     .texto = "Coef. (ppm/K)", .fonte = Arial16},
    {.tipo = TipoControle::Lista, .nome = "cbCoeficiente", .membro = Em<&TfrIDValor::cbCoeficiente_>,
     .geometria = {411, 29, 81, 0}, .fonte = FonteListas},
};
// clang-format on

TfrIDValor::TfrIDValor(QWidget *pai)
    : JanelaFaixas(pai, BANDORO_NOME_E_VERSAO " - Por Valor", {348, 366}, LarguraColuna,
                   &CalculadoraPorValor)
{
    // Called from this constructor's body because virtual calls made while the base class is still
    // being built would not reach the overrides below.
    IniciaModo();
}

// Works on a copy of the designed four-band table: it shifts and widens entries for larger counts
// and appends the extra ones. Fewer than four bands get the four-band table unchanged, and
// PreparaModo removes what is too many.
std::vector<DescricaoControle> TfrIDValor::ControlesDoModo(int faixas)
{
    // The tables of a smaller count do not fill every one of these pointers, so without the reset
    // one could keep a value from an earlier mode.
    cbBanda_ = {};
    cbTerceiroDigito_ = cbCoeficiente_ = nullptr;
    listaDaBanda_ = {};

    // Three digits move the multiplier and tolerance lists one list to the right, and the
    // tolerance list widens for the two-decimal tolerances.
    std::vector<DescricaoControle> controles(std::begin(Controles), std::end(Controles));
    // With five bands the multiplier list goes from x = 108 to 158, and the tolerance list and its
    // heading from 260 to 310.
    if (faixas > Listas) {
        for (DescricaoControle &d : controles) {
            for (const MembroJanela &movida :
                 {Em<&TfrIDValor::cbBanda_, 2>, Em<&TfrIDValor::cbBanda_, 3>,
                  Em<&TfrIDValor::lbTolerancia_>})
                if (d.membro.recebe == movida.recebe)
                    d.geometria.translate(LarguraLista, 0);
            // Widens the list alone, from 81 to 101; its heading keeps its width.
            if (d.membro.recebe == Em<&TfrIDValor::cbBanda_, 3>.recebe)
                d.geometria.setWidth(LarguraTolerancia);
        }
    }
    // The two tests are not exclusive: six bands pass both and get both tables, in this order.
    if (faixas >= 5)
        controles.insert(controles.end(), std::begin(ExtrasCinco), std::end(ExtrasCinco));
    if (faixas >= 6)
        controles.insert(controles.end(), std::begin(ExtrasSeis), std::end(ExtrasSeis));
    return controles;
}

// Needs the controls already built, since it works through the member pointers that their
// descriptions fill.
void TfrIDValor::PreparaModo(int faixas)
{
    constexpr std::size_t Tolerancia = Listas - 1;
    if (faixas < Listas) {
        // Three bands have no tolerance. The pointer becomes null as the widget is deleted, and
        // this must come before listaDaBanda_ copies it, or the map would hold a dangling pointer.
        delete std::exchange(cbBanda_[Tolerancia], nullptr);
        delete std::exchange(lbTolerancia_, nullptr);
    }
    listaDaBanda_ = {cbBanda_[0], cbBanda_[1], cbBanda_[2], cbBanda_[3]};
    // From five bands on, the third digit comes between the second digit and the multiplier. With
    // five, the sixth entry is null, which is harmless because the loops stop at the band count.
    if (faixas > Listas)
        listaDaBanda_ = {cbBanda_[0], cbBanda_[1], cbTerceiroDigito_,
                         cbBanda_[2], cbBanda_[3], cbCoeficiente_};

    // As designed, the lists take the tab in the order they were drawn.
    if (faixas == Listas) {
        DefineOrdemTabulacao({bnFechar_, cbBanda_[0], cbBanda_[2], cbBanda_[1], cbBanda_[3]});
    } else {
        // Takes only the first entries, as many as there are bands, so a null one never enters the
        // tab order.
        QList<QWidget *> ordem{bnFechar_};
        ordem.append(QList<QWidget *>(listaDaBanda_.begin(), listaDaBanda_.begin() + faixas));
        DefineOrdemTabulacao(ordem);
    }

    for (int banda = 1; banda <= faixas; ++banda) {
        QComboBox *cb = listaDaBanda_[std::size_t(banda - 1)];
        cb->setAccessibleName(bandas_[std::size_t(banda - 1)].papel);
        // An item's index in the list is the position the calculator uses for that band, so the
        // items must keep the calculator's order, with none skipped.
        for (std::string_view item : calculadora_->Itens(banda)) {
            cb->addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
            cb->setItemData(cb->count() - 1, QSize(0, AlturaItem), Qt::SizeHintRole);
            // A blank row has no text to be read aloud, so it gets a spoken one.
            if (item.empty())
                cb->setItemData(cb->count() - 1, QStringLiteral("em branco"),
                                Qt::AccessibleTextRole);
        }
        // Done after filling, so that the height hint takes the items into account; the width
        // stays the designed one.
        cb->resize(cb->width(), cb->sizeHint().height());
        // Only the user's picks count as changes; selections made here do not.
        connect(cb, &QComboBox::activated, this, [this, banda] { cbBandaChange(banda); });
    }
    PoeCopiaNoMenu(AcaoCopiar(), {lbValorCalculado_, lbValoresTolerados_});
}

// The lists must show the calculator's positions before the handler runs, because the handler
// writes band 1's list index back to the calculator. A freshly filled list stands at index 0 and
// would overwrite a different starting position.
void TfrIDValor::FormCreate()
{
    for (int banda = 1; banda <= Faixas(); ++banda)
        listaDaBanda_[std::size_t(banda - 1)]->setCurrentIndex(calculadora_->Posicao(banda));
    cbBandaChange(1);
}

// Sends one pick to the calculator and then refreshes the whole window from it, so the lists never
// hold a state of their own. Setting an index here does not call the handler again, as only
// activated is connected.
void TfrIDValor::cbBandaChange(int banda)
{
    // Lives until the handler returns, so it also spans the painting of the bands at the end.
    Ocupada ocupada(*this);
    calculadora_->DefinePosicao(banda, listaDaBanda_[std::size_t(banda - 1)]->currentIndex());
    // A pick may move or lock another list: the multiplier waits for a first digit.
    for (int outra = 1; outra <= Faixas(); ++outra) {
        // Includes the band just picked, so its list too ends up at the position the calculator
        // holds.
        QComboBox *lista = listaDaBanda_[std::size_t(outra - 1)];
        lista->setCurrentIndex(calculadora_->Posicao(outra));
        lista->setEnabled(calculadora_->Habilitada(outra));
    }
    lbValorCalculado_->DefineValor(QString::fromStdString(calculadora_->ValorComTolerancia()));
    // Taken after DefinePosicao, so the tooltip and the colours below belong to the new pick.
    const Leitura leitura = LeituraAtual();
    lbValorCalculado_->setToolTip(DicaDaLeitura(leitura, Faixas()));

    // Goes by the colours of the reading, first band to last; the callback refreshes the tolerated
    // range as part of showing a band.
    for (std::size_t i = 0; i < leitura.cores.size(); ++i)
        MostraBanda(bandas_[i], leitura.cores[i], [this] { CalculaFaixaTolerada(); });
}

// Calcula must come first: the text shown next is the one the calculator holds after computing.
void TfrIDValor::CalculaFaixaTolerada()
{
    calculadora_->Calcula();
    lbValoresTolerados_->DefineValor(QString::fromStdString(calculadora_->ValoresTolerados()));
}

} // namespace bandoro
