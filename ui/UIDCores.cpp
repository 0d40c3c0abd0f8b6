#include "UIDCores.h"

#include "ControleSobeDesce.h"
#include "Controles.h"
#include "Copia.h"
#include "DesenhoResistor.h"
#include "Forma.h"
#include "RotuloValor.h"
#include "TextoResultado.h"
#include "Versao.h"

#include <QLabel>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial20{"Arial", 20};
const Fonte Arial27{"Arial", 27};
constexpr int LarguraColuna = 120;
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
    : JanelaFaixas(pai, BANDORO_NOME_E_VERSAO " - Por Cor", {475, 299}, LarguraColuna)
{
    IniciaModo();
}

void TfrIDCores::ConstroiModo(int faixas)
{
    lbCabecalho_ = {};
    shCor_ = {};
    lbCor_ = {};
    shRCor_ = {};
    udCor_ = {};
    lbVal_ = {};
    calculadora_ = CalculadoraCores();
    calculadoraFaixas_.reset();
    if (faixas != CalculadoraCores::NumeroBandas)
        calculadoraFaixas_.emplace(faixas);

    const int colunasExtras = std::max(0, faixas - CalculadoraCores::NumeroBandas);
    std::vector<DescricaoControle> controles(std::begin(Controles), std::end(Controles));
    for (DescricaoControle &d : controles) {
        if (d.tipo == TipoControle::Desenho)
            d.faixas = faixas;
        if (d.membro.recebe == Em<&TfrIDCores::bnFechar_>.recebe)
            d.geometria.translate(colunasExtras * LarguraColuna, 0);
    }
    const std::span<const DescricaoControle> extras(ColunasExtras);
    controles.insert(controles.end(), extras.begin(),
                     extras.begin() + colunasExtras * ControlesPorColuna);
    ConstroiControles(this, controles);
    if (faixas < CalculadoraCores::NumeroBandas) {
        const std::size_t ultima = CalculadoraCores::NumeroBandas - 1;
        for (QWidget *controle :
             std::initializer_list<QWidget *>{lbCabecalho_[ultima], shCor_[ultima], lbCor_[ultima],
                                              lbVal_[ultima], udCor_[ultima]})
            delete controle;
        lbCabecalho_[ultima] = lbCor_[ultima] = lbVal_[ultima] = nullptr;
        shCor_[ultima] = nullptr;
        udCor_[ultima] = nullptr;
    }

    QList<QWidget *> ordem(udCor_.begin(), udCor_.begin() + faixas);
    DefineOrdemTabulacao(ordem << bnFechar_);
    for (int banda = 1; banda <= faixas; ++banda) {
        const std::size_t i = std::size_t(banda - 1);
        bandas_[i] = {shCor_[i], lbCor_[i], shRCor_[i], PapelDaBanda(banda, faixas)};
        udCor_[i]->setAccessibleName(bandas_[i].papel);
        lbVal_[i]->setAccessibleDescription(bandas_[i].papel);
        connect(udCor_[i], &ControleSobeDesce::Passou, this, [this, banda] { udCorClick(banda); });
        if (calculadoraFaixas_) {
            // Named by column: the designed names say the four-band roles.
            lbCabecalho_[i]->setObjectName(QStringLiteral("lbBanda%1").arg(banda));
            MostraTexto(lbCabecalho_[i],
                        CabecalhoDaBanda(calculadoraFaixas_->PapelDa(banda), banda));
            udCor_[i]->DefineMaximo(int(calculadoraFaixas_->PosicoesDa(banda).size()) - 1);
            udCor_[i]->DefinePosicao(calculadoraFaixas_->Posicao(banda));
            MostraTexto(lbVal_[i], QString::fromUtf8(calculadoraFaixas_->TextoBanda(banda)));
        }
    }
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    PoeCopiaNoMenu(AcaoCopiar(), {lbFinal_, lbValoresTolerados_});

    FormCreate();
}

void TfrIDCores::FormCreate()
{
    Ocupada ocupada(*this);
    const Leitura leitura = LeituraAtual();
    for (std::size_t i = 0; i < leitura.cores.size(); ++i)
        MostraBanda(bandas_[i], leitura.cores[i], [this] { CalculaValor(); });
}

void TfrIDCores::udCorClick(int banda)
{
    Ocupada ocupada(*this);
    const std::size_t i = std::size_t(banda - 1);
    const int posicao = udCor_[i]->Posicao();
    TIndiceCor cor = 0;
    QString texto;
    if (calculadoraFaixas_) {
        calculadoraFaixas_->DefinePosicao(banda, posicao);
        cor = calculadoraFaixas_->IndiceCor(banda);
        texto = QString::fromUtf8(calculadoraFaixas_->TextoBanda(banda));
    } else {
        cor = calculadora_.DefineBanda(banda, posicao);
        texto = QString::fromStdString(calculadora_.lbVal(banda));
    }
    MostraTexto(lbVal_[i], texto);
    MostraBanda(bandas_[i], cor, [this] { CalculaValor(); });
}

Leitura TfrIDCores::LeituraAtual() const
{
    return calculadoraFaixas_ ? calculadoraFaixas_->Atual() : LeCores(calculadora_.IndicesCor());
}

void TfrIDCores::CalculaValor()
{
    std::string final, tolerados, margem;
    if (calculadoraFaixas_) {
        final = calculadoraFaixas_->lbFinal();
        tolerados = calculadoraFaixas_->lbValoresTolerados();
        margem = calculadoraFaixas_->lbMargem();
    } else {
        calculadora_.CalculaValor();
        final = calculadora_.lbFinal();
        tolerados = calculadora_.lbValoresTolerados();
        margem = calculadora_.lbMargem();
    }
    lbFinal_->DefineValor(QString::fromStdString(final));
    lbFinal_->setToolTip(DicaDaLeitura(LeituraAtual(), Faixas()));
    lbValoresTolerados_->DefineValor(QString::fromStdString(tolerados));
    MostraTexto(lbMargem_, QString::fromStdString(margem));
}

} // namespace bandoro
