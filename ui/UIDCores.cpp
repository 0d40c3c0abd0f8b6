#include "UIDCores.h"

#include "ControleSobeDesce.h"
#include "Controles.h"
#include "Copia.h"
#include "DesenhoResistor.h"
#include "Forma.h"
#include "RotuloValor.h"
#include "SeriesE.h"
#include "TextoResultado.h"
#include "Versao.h"

#include <QLabel>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial20{"Arial", 20};
const Fonte Arial27{"Arial", 27};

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
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda1", .geometria = {6, 9, 52, 16},
     .texto = "1ª Banda", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbBanda2", .geometria = {126, 9, 52, 16},
     .texto = "2ª Banda", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbMultiplicador", .geometria = {246, 9, 73, 16},
     .texto = "Multiplicador", .fonte = Arial13},
    {.tipo = TipoControle::RotuloValor, .nome = "lbFinal", .membro = Em<&TfrIDCores::lbFinal_>,
     .geometria = {236, 164, 46, 44}, .texto = "0W", .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::Amostra, .nome = "shCor4", .membro = Em<&TfrIDCores::shCor_, 3>,
     .geometria = {366, 31, 90, 40}, .preenchimento = CoresBanda[Marrom]},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor4", .membro = Em<&TfrIDCores::lbCor_, 3>,
     .geometria = {366, 73, 69, 23}, .texto = "Marrom", .fonte = Arial20},
    {.tipo = TipoControle::Rotulo, .nome = "lbVal4", .membro = Em<&TfrIDCores::lbVal_, 3>,
     .geometria = {366, 97, 39, 32}, .texto = "1%", .fonte = Arial27},
    {.tipo = TipoControle::Rotulo, .nome = "lbTolerancia", .geometria = {366, 9, 59, 16},
     .texto = "Tolerância", .fonte = Arial13},
    {.tipo = TipoControle::Desenho, .membro = Em<&TfrIDCores::shRCor_>,
     .geometria = {32, 153, 0, 0}},
    {.tipo = TipoControle::Rotulo, .nome = "lbIdeal", .geometria = {236, 149, 27, 16},
     .texto = "Ideal", .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbMargem", .membro = Em<&TfrIDCores::lbMargem_>,
     .geometria = {236, 222, 131, 16}, .texto = "Valores Tolerados: 1%", .fonte = Arial13},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .membro = Em<&TfrIDCores::lbValoresTolerados_>,
     .geometria = {238, 245, 66, 20}, .texto = "0W ~ 0W", .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {32, 153, 0, 0}},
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
// clang-format on

TfrIDCores::TfrIDCores(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    PreparaFormulario(this, QStringLiteral(BANDORO_NOME_E_VERSAO " - Por Cor"), {475, 299});
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao({udCor_[0], udCor_[1], udCor_[2], udCor_[3], bnFechar_});

    for (int banda = 1; banda <= Bandas; ++banda) {
        const int i = banda - 1;
        bandas_[i] = {shCor_[i], lbCor_[i], shRCor_[i], PapelDaBanda(banda)};
        udCor_[i]->setAccessibleName(bandas_[i].papel);
        lbVal_[i]->setAccessibleDescription(bandas_[i].papel);
        connect(udCor_[i], &ControleSobeDesce::Passou, this, [this, banda] { udCorClick(banda); });
    }
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    OfereceCopia(this, {lbFinal_, lbValoresTolerados_}, [this] {
        return QString::fromStdString(TextoResultado(
            calculadora_.lbFinal(), calculadora_.lbVal(CalculadoraCores::NumeroBandas),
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
