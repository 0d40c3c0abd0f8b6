#include "UIDValor.h"

#include "Controles.h"
#include "Copia.h"
#include "RotuloValor.h"
#include "SeriesE.h"
#include "TextoResultado.h"

#include <QComboBox>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial16{"Arial", 16};
const Fonte Listas{"Arial", 27, true};
const ValorCor Marrom = CoresBanda[1];
constexpr int AlturaItem = 32;

// Lists have no height of their own: it follows from their font.
// clang-format off
const DescricaoControle Controles[] = {
    {.tipo = TipoControle::RotuloValor, .nome = "lbValorCalculado", .geometria = {8, 76, 46, 44},
     .texto = "0W", .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::Desenho, .geometria = {89, 237, 0, 0}},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .geometria = {8, 125, 66, 20}, .texto = "0W ~ 0W", .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {89, 237, 0, 0}},
    {.tipo = TipoControle::Rotulo, .nome = "lbValor", .geometria = {8, 8, 37, 18},
     .texto = "Valor", .fonte = Arial16},
    {.tipo = TipoControle::Rotulo, .nome = "lbTolerancia", .geometria = {260, 8, 73, 18},
     .texto = "Tolerância", .fonte = Arial16},
    {.tipo = TipoControle::Amostra, .nome = "shCor1", .geometria = {8, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor2", .geometria = {94, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor3", .geometria = {181, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor4", .geometria = {268, 172, 73, 40},
     .preenchimento = Marrom},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor1", .geometria = {8, 150, 31, 16},
     .texto = "Preto", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor2", .geometria = {94, 150, 31, 16},
     .texto = "Preto", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor3", .geometria = {181, 150, 31, 16},
     .texto = "Preto", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor4", .geometria = {268, 150, 44, 16},
     .texto = "Marrom", .fonte = Arial13},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .geometria = {266, 336, 75, 25},
     .texto = "&Fechar", .fonte = {"MS Sans Serif", 11}, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
    {.tipo = TipoControle::Lista, .nome = "cbBanda1", .geometria = {8, 29, 49, 0},
     .fonte = Listas},
    {.tipo = TipoControle::Lista, .nome = "cbBanda3", .geometria = {108, 29, 151, 0},
     .fonte = Listas},
    {.tipo = TipoControle::Lista, .nome = "cbBanda2", .geometria = {58, 29, 49, 0},
     .fonte = Listas},
    {.tipo = TipoControle::Lista, .nome = "cbBanda4", .geometria = {260, 29, 81, 0},
     .fonte = Listas},
};
// clang-format on

} // namespace

TfrIDValor::TfrIDValor(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    PreparaFormulario(this, QStringLiteral("Bandoro 3.1 - Por Valor"), {348, 366});
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao(this, {"bnFechar", "cbBanda1", "cbBanda3", "cbBanda2", "cbBanda4"});

    for (int lista = 1; lista <= CalculadoraValor::NumeroListas; ++lista) {
        bandas_[lista - 1] = ExibicaoBanda::Encontra(this, lista);
        QComboBox *cb = findChild<QComboBox *>(QStringLiteral("cbBanda%1").arg(lista));
        cbBanda_[lista - 1] = cb;
        cb->setAccessibleName(bandas_[lista - 1].papel);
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
    lbValorCalculado_ = findChild<RotuloValor *>(QStringLiteral("lbValorCalculado"));
    lbValoresTolerados_ = findChild<RotuloValor *>(QStringLiteral("lbValoresTolerados"));
    connect(findChild<QPushButton *>(QStringLiteral("bnFechar")), &QPushButton::clicked, this,
            &QDialog::accept);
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
    lbValorCalculado_->setToolTip(QString::fromStdString(
        DicaSerieE(LeValorArmazenado(calculadora_.lbValorCalculado()))));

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
