#include "UIDValor.h"

#include "Controles.h"
#include "Copia.h"
#include "Forma.h"
#include "RotuloValor.h"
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
constexpr int LarguraColuna = 87;      // from one swatch to the next
constexpr int LarguraLista = 50;       // from one digit's list to the next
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

const DescricaoControle TfrIDValor::ExtrasCinco[] = {
    {.tipo = TipoControle::Amostra, .nome = "shCor5", .membro = Em<&TfrIDValor::shCor_, 4>,
     .geometria = {355, 172, 73, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor5", .membro = Em<&TfrIDValor::lbCor_, 4>,
     .geometria = {355, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Lista, .nome = "cbTerceiroDigito", .membro = Em<&TfrIDValor::cbTerceiroDigito_>,
     .geometria = {108, 29, 49, 0}, .fonte = FonteListas},
};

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
    : JanelaFaixas(pai, BANDORO_NOME_E_VERSAO " - Por Valor", {348, 366}, LarguraColuna)
{
    IniciaModo();
}

void TfrIDValor::ConstroiModo(int faixas)
{
    shCor_ = {};
    lbCor_ = {};
    shRCor_ = {};
    cbBanda_ = {};
    cbTerceiroDigito_ = cbCoeficiente_ = nullptr;
    listaDaBanda_ = {};
    calculadora_ = CalculadoraValor();
    calculadoraFaixas_.reset();
    if (faixas != Listas)
        calculadoraFaixas_.emplace(faixas);

    // Three digits move the multiplier and tolerance lists one list to the right, and the
    // tolerance list widens for the two-decimal tolerances.
    const bool tresAlgarismos = faixas > Listas;
    std::vector<DescricaoControle> controles(std::begin(Controles), std::end(Controles));
    for (DescricaoControle &d : controles) {
        if (d.tipo == TipoControle::Desenho)
            d.faixas = faixas;
        if (d.membro.recebe == Em<&TfrIDValor::bnFechar_>.recebe)
            d.geometria.translate(std::max(0, faixas - Listas) * LarguraColuna, 0);
        if (!tresAlgarismos)
            continue;
        for (const MembroJanela &movida :
             {Em<&TfrIDValor::cbBanda_, 2>, Em<&TfrIDValor::cbBanda_, 3>,
              Em<&TfrIDValor::lbTolerancia_>})
            if (d.membro.recebe == movida.recebe)
                d.geometria.translate(LarguraLista, 0);
        if (d.membro.recebe == Em<&TfrIDValor::cbBanda_, 3>.recebe)
            d.geometria.setWidth(LarguraTolerancia);
    }
    if (faixas >= 5)
        controles.insert(controles.end(), std::begin(ExtrasCinco), std::end(ExtrasCinco));
    if (faixas >= 6)
        controles.insert(controles.end(), std::begin(ExtrasSeis), std::end(ExtrasSeis));
    ConstroiControles(this, controles);

    constexpr std::size_t Tolerancia = Listas - 1;
    if (faixas < Listas) {
        for (QWidget *controle : std::initializer_list<QWidget *>{
                 cbBanda_[Tolerancia], lbTolerancia_, shCor_[Tolerancia], lbCor_[Tolerancia]})
            delete controle;
        cbBanda_[Tolerancia] = nullptr;
        lbTolerancia_ = lbCor_[Tolerancia] = nullptr;
        shCor_[Tolerancia] = nullptr;
    }
    listaDaBanda_ = {cbBanda_[0], cbBanda_[1], cbBanda_[2], cbBanda_[3]};
    if (tresAlgarismos)
        listaDaBanda_ = {cbBanda_[0], cbBanda_[1], cbTerceiroDigito_,
                         cbBanda_[2], cbBanda_[3], cbCoeficiente_};

    if (calculadoraFaixas_) {
        QList<QWidget *> ordem{bnFechar_};
        ordem.append(QList<QWidget *>(listaDaBanda_.begin(), listaDaBanda_.begin() + faixas));
        DefineOrdemTabulacao(ordem);
    } else {
        DefineOrdemTabulacao({bnFechar_, cbBanda_[0], cbBanda_[2], cbBanda_[1], cbBanda_[3]});
    }

    for (int banda = 1; banda <= faixas; ++banda) {
        const std::size_t i = std::size_t(banda - 1);
        bandas_[i] = {shCor_[i], lbCor_[i], shRCor_[i], PapelDaBanda(banda, faixas)};
        QComboBox *cb = listaDaBanda_[i];
        cb->setAccessibleName(bandas_[i].papel);
        std::vector<std::string_view> itens;
        if (calculadoraFaixas_)
            for (const Significado &s : calculadoraFaixas_->PosicoesDa(banda))
                itens.push_back(s.texto);
        else
            itens.assign(CalculadoraValor::Itens(banda).begin(),
                         CalculadoraValor::Itens(banda).end());
        for (std::string_view item : itens) {
            cb->addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
            cb->setItemData(cb->count() - 1, QSize(0, AlturaItem), Qt::SizeHintRole);
            if (item.empty())
                cb->setItemData(cb->count() - 1, QStringLiteral("em branco"),
                                Qt::AccessibleTextRole);
        }
        cb->resize(cb->width(), cb->sizeHint().height());
        // Only the user's picks count as changes; selections made here do not.
        connect(cb, &QComboBox::activated, this, [this, banda] { cbBandaChange(banda); });
    }
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    PoeCopiaNoMenu(AcaoCopiar(), {lbValorCalculado_, lbValoresTolerados_});

    FormCreate();
}

void TfrIDValor::FormCreate()
{
    for (int banda = 1; banda <= Faixas(); ++banda)
        listaDaBanda_[std::size_t(banda - 1)]->setCurrentIndex(
            calculadoraFaixas_ ? calculadoraFaixas_->Posicao(banda) : calculadora_.Item(banda));
    cbBandaChange(1);
}

Leitura TfrIDValor::LeituraAtual() const
{
    return calculadoraFaixas_ ? calculadoraFaixas_->Atual() : LeCores(calculadora_.IndicesCor());
}

void TfrIDValor::cbBandaChange(int banda)
{
    Ocupada ocupada(*this);
    const int escolha = listaDaBanda_[std::size_t(banda - 1)]->currentIndex();
    std::string valor;
    if (calculadoraFaixas_) {
        calculadoraFaixas_->DefinePosicao(banda, escolha);
        valor = calculadoraFaixas_->lbValorCalculado();
    } else {
        calculadora_.Seleciona(banda, escolha);
        QComboBox *multiplicador = cbBanda_[CalculadoraValor::ListaMultiplicador - 1];
        multiplicador->setCurrentIndex(calculadora_.Item(CalculadoraValor::ListaMultiplicador));
        multiplicador->setEnabled(calculadora_.MultiplicadorHabilitado());
        valor = calculadora_.lbValorCalculado();
    }
    lbValorCalculado_->DefineValor(QString::fromStdString(valor));
    const Leitura leitura = LeituraAtual();
    lbValorCalculado_->setToolTip(DicaDaLeitura(leitura, Faixas()));

    for (std::size_t i = 0; i < leitura.cores.size(); ++i)
        MostraBanda(bandas_[i], leitura.cores[i], [this] { CalculaFaixaTolerada(); });
}

void TfrIDValor::CalculaFaixaTolerada()
{
    std::string tolerados;
    if (calculadoraFaixas_) {
        tolerados = calculadoraFaixas_->lbValoresTolerados();
    } else {
        calculadora_.CalculaFaixaTolerada();
        tolerados = calculadora_.lbValoresTolerados();
    }
    lbValoresTolerados_->DefineValor(QString::fromStdString(tolerados));
}

} // namespace bandoro
