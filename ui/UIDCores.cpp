#include "UIDCores.h"

#include "ControleSobeDesce.h"
#include "Controles.h"
#include "Copia.h"
#include "DesenhoResistor.h"
#include "RotuloValor.h"
#include "SeriesE.h"
#include "TextoResultado.h"

#include <QLabel>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial20{"Arial", 20};
const Fonte Arial27{"Arial", 27};
const ValorCor Marrom = CoresBanda[1];

// clang-format off
const DescricaoControle Controles[] = {
    {.tipo = TipoControle::Amostra, .nome = "shCor1", .geometria = {6, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor1", .geometria = {6, 73, 48, 23},
     .texto = "Preto", .fonte = Arial20},
    {.tipo = TipoControle::Amostra, .nome = "shCor2", .geometria = {126, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor2", .geometria = {126, 73, 48, 23},
     .texto = "Preto", .fonte = Arial20},
    {.tipo = TipoControle::Amostra, .nome = "shCor3", .geometria = {246, 31, 90, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor3", .geometria = {246, 73, 48, 23},
     .texto = "Preto", .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal1", .geometria = {6, 97, 15, 32},
     .texto = "0", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal2", .geometria = {126, 97, 15, 32},
     .texto = "0", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal3", .geometria = {246, 97, 8, 32},
     .texto = " ", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda1", .geometria = {6, 9, 52, 16},
     .texto = "1ª Banda", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda2", .geometria = {126, 9, 52, 16},
     .texto = "2ª Banda", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbMultiplicador", .geometria = {246, 9, 73, 16},
     .texto = "Multiplicador", .fonte = Arial13},
    {.tipo = TipoControle::RotuloValor, .nome = "lbFinal", .geometria = {236, 164, 46, 44},
     .texto = "0W", .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::Amostra, .nome = "shCor4", .geometria = {366, 31, 90, 40},
     .preenchimento = Marrom},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor4", .geometria = {366, 73, 69, 23},
     .texto = "Marrom", .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal4", .geometria = {366, 97, 39, 32},
     .texto = "1%", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbTolerancia", .geometria = {366, 9, 59, 16},
     .texto = "Tolerância", .fonte = Arial13},
    {.tipo = TipoControle::Desenho, .geometria = {32, 153, 0, 0}},
    {.tipo = TipoControle::Rotulo, .nome = "lbIdeal", .geometria = {236, 149, 27, 16},
     .texto = "Ideal", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbMargem", .geometria = {236, 222, 131, 16},
     .texto = "Valores Tolerados: 1%", .fonte = Arial13},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .geometria = {238, 245, 66, 20}, .texto = "0W ~ 0W", .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {32, 153, 0, 0}},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor1", .geometria = {97, 31, 13, 40},
     .maximo = 9},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor2", .geometria = {217, 31, 13, 40},
     .maximo = 9},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor3", .geometria = {337, 31, 13, 40},
     .maximo = 9},
    {.tipo = TipoControle::SobeDesce, .nome = "udCor4", .geometria = {457, 31, 13, 40},
     .maximo = 5},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .geometria = {395, 269, 75, 25},
     .texto = "&Fechar", .fonte = {"MS Sans Serif", 11}, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
};
// clang-format on

} // namespace

TfrIDCores::TfrIDCores(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    PreparaFormulario(this, QStringLiteral("Bandoro 3.1 - Por Cor"), {475, 299});
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao(this, {"udCor1", "udCor2", "udCor3", "udCor4", "bnFechar"});

    for (int banda = 1; banda <= CalculadoraCores::NumeroBandas; ++banda) {
        bandas_[banda - 1] = ExibicaoBanda::Encontra(this, banda);
        lbVal_[banda - 1] = findChild<QLabel *>(QStringLiteral("lbVal%1").arg(banda));
        udCor_[banda - 1] = findChild<ControleSobeDesce *>(QStringLiteral("udCor%1").arg(banda));
        udCor_[banda - 1]->setAccessibleName(bandas_[banda - 1].papel);
        lbVal_[banda - 1]->setAccessibleDescription(bandas_[banda - 1].papel);
        connect(udCor_[banda - 1], &ControleSobeDesce::Passou, this,
                [this, banda] { udCorClick(banda); });
    }
    lbFinal_ = findChild<RotuloValor *>(QStringLiteral("lbFinal"));
    lbValoresTolerados_ = findChild<RotuloValor *>(QStringLiteral("lbValoresTolerados"));
    lbMargem_ = findChild<QLabel *>(QStringLiteral("lbMargem"));
    connect(findChild<QPushButton *>(QStringLiteral("bnFechar")), &QPushButton::clicked, this,
            &QDialog::accept);
    OfereceCopia(this, {lbFinal_, lbValoresTolerados_}, [this] {
        return QString::fromStdString(
            TextoResultado(calculadora_.lbFinal(),
                           calculadora_.lbVal(CalculadoraCores::NumeroBandas),
                           calculadora_.IndicesCor()));
    });

    FormCreate();
}

void TfrIDCores::FormCreate()
{
    for (int banda = 1; banda <= CalculadoraCores::NumeroBandas; ++banda) {
        MostraBanda(bandas_[banda - 1], calculadora_.IndiceCor(banda), [this] { CalculaValor(); });
    }
}

void TfrIDCores::udCorClick(int banda)
{
    const TIndiceCor cor = calculadora_.DefineBanda(banda, udCor_[banda - 1]->Posicao());
    MostraTexto(lbVal_[banda - 1], QString::fromStdString(calculadora_.lbVal(banda)));
    MostraBanda(bandas_[banda - 1], cor, [this] { CalculaValor(); });
}

void TfrIDCores::CalculaValor()
{
    calculadora_.CalculaValor();
    lbFinal_->DefineValor(QString::fromStdString(calculadora_.lbFinal()));
    lbFinal_->setToolTip(
        QString::fromStdString(DicaSerieE(LeValorArmazenado(calculadora_.lbFinal()))));
    lbValoresTolerados_->DefineValor(QString::fromStdString(calculadora_.lbValoresTolerados()));
    MostraTexto(lbMargem_, QString::fromStdString(calculadora_.lbMargem()));
}

} // namespace bandoro
