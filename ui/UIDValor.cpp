#include "UIDValor.h"

#include "Controles.h"
#include "Copia.h"
#include "Forma.h"
#include "RotuloValor.h"
#include "SeriesE.h"
#include "TextoResultado.h"
#include "Versao.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial16{"Arial", 16};
const Fonte FonteListas{"Arial", 27, true};
constexpr int AlturaItem = 32;

} // namespace

// Lists have no height of their own: it follows from their font.
// clang-format off
const DescricaoControle TfrIDValor::Controles[] = {
    {.tipo = TipoControle::RotuloValor, .nome = "lbValorCalculado",
     .membro = Em<&TfrIDValor::lbValorCalculado_>, .geometria = {8, 76, 46, 44},
     .texto = "0W", .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::Desenho, .membro = Em<&TfrIDValor::shRCor_>,
     .geometria = {89, 237, 0, 0}},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .membro = Em<&TfrIDValor::lbValoresTolerados_>,
     .geometria = {8, 125, 66, 20}, .texto = "0W ~ 0W", .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {89, 237, 0, 0}},
    {.tipo = TipoControle::Rotulo, .nome = "lbValor", .geometria = {8, 8, 37, 18},
     .texto = "Valor", .fonte = Arial16},
    {.tipo = TipoControle::Rotulo, .nome = "lbTolerancia", .geometria = {260, 8, 73, 18},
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
// clang-format on

TfrIDValor::TfrIDValor(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    PreparaFormulario(this, QStringLiteral(BANDORO_NOME_E_VERSAO " - Por Valor"), {348, 366});
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao({bnFechar_, cbBanda_[0], cbBanda_[2], cbBanda_[1], cbBanda_[3]});

    for (int lista = 1; lista <= Listas; ++lista) {
        const int i = lista - 1;
        bandas_[i] = {shCor_[i], lbCor_[i], shRCor_[i], PapelDaBanda(lista)};
        QComboBox *cb = cbBanda_[i];
        cb->setAccessibleName(bandas_[i].papel);
        for (std::string_view item : CalculadoraValor::Itens(lista)) {
            cb->addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
            cb->setItemData(cb->count() - 1, QSize(0, AlturaItem), Qt::SizeHintRole);
            if (item.empty())
                cb->setItemData(cb->count() - 1, QStringLiteral("em branco"),
                                Qt::AccessibleTextRole);
        }
        cb->resize(cb->width(), cb->sizeHint().height());
        // Only the user's picks count as changes; selections made here do not.
        connect(cb, &QComboBox::activated, this, [this, lista] { cbBandaChange(lista); });
    }
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    OfereceCopia(this, {lbValorCalculado_, lbValoresTolerados_}, [this] {
        constexpr int ListaTolerancia = CalculadoraValor::NumeroListas;
        return QString::fromStdString(TextoResultado(
            calculadora_.lbValorCalculado(),
            CalculadoraValor::Itens(ListaTolerancia)[calculadora_.Item(ListaTolerancia)],
            calculadora_.IndicesCor()));
    });

    FormCreate();
}

void TfrIDValor::FormCreate()
{
    for (int lista = 1; lista <= CalculadoraValor::NumeroListas; ++lista)
        cbBanda_[lista - 1]->setCurrentIndex(calculadora_.Item(lista));
    cbBandaChange(1);
}

void TfrIDValor::cbBandaChange(int lista)
{
    calculadora_.Seleciona(lista, cbBanda_[lista - 1]->currentIndex());

    QComboBox *multiplicador = cbBanda_[CalculadoraValor::ListaMultiplicador - 1];
    multiplicador->setCurrentIndex(calculadora_.Item(CalculadoraValor::ListaMultiplicador));
    multiplicador->setEnabled(calculadora_.MultiplicadorHabilitado());
    lbValorCalculado_->DefineValor(QString::fromStdString(calculadora_.lbValorCalculado()));
    lbValorCalculado_->setToolTip(
        QString::fromStdString(DicaSerieE(LeValorArmazenado(calculadora_.lbValorCalculado()))));

    for (int banda = 1; banda <= CalculadoraValor::NumeroListas; ++banda)
        MostraBanda(bandas_[banda - 1], calculadora_.IndiceCor(banda),
                    [this] { CalculaFaixaTolerada(); });
}

void TfrIDValor::CalculaFaixaTolerada()
{
    calculadora_.CalculaFaixaTolerada();
    lbValoresTolerados_->DefineValor(QString::fromStdString(calculadora_.lbValoresTolerados()));
}

} // namespace bandoro
