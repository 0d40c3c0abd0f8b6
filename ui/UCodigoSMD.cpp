/*
 * Turns the typed code into a reading and repaints the whole window from it at each change of the
 * field. The constructor builds the widgets from a table, connects the field and runs the first
 * update itself. From then on edCodigoChange is the one place that writes leitura_ and the widgets
 * showing it. It asks the core for the colours, takes a thrown ErroCodigo as a refusal, and sets
 * swatches, drawing and texts from the result, so that they agree with each other and with what is
 * copied.
 */
#include "ui/UCodigoSMD.h"

#include "config/Versao.h"
#include "core/CodigoSMD.h"
#include "core/SeriesE.h"
#include "core/TextoResultado.h"
#include "report/CorQt.h"
#include "ui/Controles.h"
#include "ui/Copia.h"
#include "ui/Forma.h"
#include "ui/RotuloValor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial16{"Arial", 16};
const Fonte FonteCampo{"Arial", 27, true};
// Enforced by the field itself, so a longer text pasted in is cut to eight characters before
// edCodigoChange sees it.
constexpr int MaximoCaracteres = 8;
// The drawing's shapes reach 23 pixels left of its anchor and 88 below it.
constexpr QRect CaixaDesenho{110, 237, 216, 89};
// Moves the drawing right by its 23-pixel reach, so that its leftmost shape starts at x = 0 of the
// box; rows 0 to 88 fill the height of 89. A smaller offset or box would clip it, since a child
// widget is not painted outside its parent.
constexpr QPoint AncoraNaCaixa{23, 0};
// Two lines for the longest hint or reason.
constexpr QRect CaixaDica{8, 356, 419, 32};

// "472" then "4701", "4K7": the markings of the value other than the one typed.
QString OutrasMarcacoes(const std::string &digitado, ValorExato valor)
{
    // The order of the list below is the order shown. A marking the value does not have is an
    // empty optional and is skipped, and one spelled like another already listed is added once.
    // `digitado` must be in upper case, or the typed code itself would be listed as another
    // marking.
    const MarcacoesSMD marcacoes = MarcacoesDoValor(valor);
    QStringList outras;
    for (const std::optional<std::string> &m :
         {marcacoes.tresDigitos, marcacoes.quatroDigitos, marcacoes.eia96,
          std::optional(CodigoLetras(valor))})
        if (m && *m != digitado && !outras.contains(QString::fromStdString(*m)))
            outras << QString::fromStdString(*m);
    // With nothing to add, the empty text leaves the label blank instead of showing the heading
    // alone.
    return outras.isEmpty() ? QString()
                            : QStringLiteral("Também marcado: %1").arg(outras.join(u", "));
}

} // namespace

// clang-format off
const DescricaoControle TfrCodigoSMD::Controles[] = {
    {.tipo = TipoControle::Rotulo, .nome = "lbCodigo", .geometria = {8, 8, 50, 18},
     .texto = "Código", .fonte = Arial16},
    {.tipo = TipoControle::Campo, .nome = "edCodigo", .membro = Em<&TfrCodigoSMD::edCodigo_>,
     .geometria = {8, 29, 120, 40}, .fonte = FonteCampo,
     .dica = "Três ou quatro algarismos (472, 4702), R no lugar da vírgula (4R7) ou EIA-96 (01C)",
     .nomeAcessivel = "Código SMD"},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValor", .membro = Em<&TfrCodigoSMD::lbValor_>,
     .geometria = {8, 76, 46, 44}, .fonte = {"Symbol", 36}, .fundoOpaco = true},
    {.tipo = TipoControle::RotuloValor, .nome = "lbValoresTolerados",
     .membro = Em<&TfrCodigoSMD::lbValoresTolerados_>,
     .geometria = {8, 125, 66, 20}, .fonte = {"Symbol", 16, true}},
    {.tipo = TipoControle::Amostra, .nome = "shCor1", .membro = Em<&TfrCodigoSMD::shCor_, 0>, .geometria = {8, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor2", .membro = Em<&TfrCodigoSMD::shCor_, 1>, .geometria = {94, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor3", .membro = Em<&TfrCodigoSMD::shCor_, 2>, .geometria = {181, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor4", .membro = Em<&TfrCodigoSMD::shCor_, 3>, .geometria = {268, 172, 73, 40}},
    {.tipo = TipoControle::Amostra, .nome = "shCor5", .membro = Em<&TfrCodigoSMD::shCor_, 4>, .geometria = {355, 172, 73, 40}},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor1", .membro = Em<&TfrCodigoSMD::lbCor_, 0>, .geometria = {8, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor2", .membro = Em<&TfrCodigoSMD::lbCor_, 1>, .geometria = {94, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor3", .membro = Em<&TfrCodigoSMD::lbCor_, 2>, .geometria = {181, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor4", .membro = Em<&TfrCodigoSMD::lbCor_, 3>, .geometria = {268, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbCor5", .membro = Em<&TfrCodigoSMD::lbCor_, 4>, .geometria = {355, 150, 31, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Desenho, .membro = Em<&TfrCodigoSMD::listras4_>, .geometria = {AncoraNaCaixa, QSize()},
     .pai = Em<&TfrCodigoSMD::desenho4_>},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {AncoraNaCaixa, QSize()}, .pai = Em<&TfrCodigoSMD::desenho4_>},
    {.tipo = TipoControle::Desenho, .membro = Em<&TfrCodigoSMD::listras5_>, .geometria = {AncoraNaCaixa, QSize()},
     .pai = Em<&TfrCodigoSMD::desenho5_>, .faixas = 5},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {AncoraNaCaixa, QSize()}, .pai = Em<&TfrCodigoSMD::desenho5_>},
    {.tipo = TipoControle::Rotulo, .nome = "lbMarcacoes", .membro = Em<&TfrCodigoSMD::lbMarcacoes_>,
     .geometria = {8, 336, 100, 16}, .fonte = Arial13},
    {.tipo = TipoControle::Rotulo, .nome = "lbDica", .membro = Em<&TfrCodigoSMD::lbDica_>,
     .geometria = CaixaDica, .fonte = Arial13},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .membro = Em<&TfrCodigoSMD::bnFechar_>,
     .geometria = {352, 392, 75, 25},
     .texto = "&Fechar", .fonte = {"MS Sans Serif", 11}, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
};
// clang-format on

TfrCodigoSMD::TfrCodigoSMD(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    // The size is fixed, as the table's coordinates are: moving a control down there may need a
    // taller window here.
    PreparaFormulario(this, QStringLiteral(BANDORO_NOME_E_VERSAO " - Código SMD"), {435, 425});
    // Each drawing in a box of its own, so that one shows while the other hides.
    for (QWidget **desenho : {&desenho4_, &desenho5_}) {
        *desenho = new QWidget(this);
        (*desenho)->setGeometry(CaixaDesenho);
    }
    desenho4_->setObjectName(QStringLiteral("desenho4"));
    desenho5_->setObjectName(QStringLiteral("desenho5"));
    // Needs both boxes to exist, because the table names them as parents of the stripes. It also
    // fills in the member pointers, which are null until this call and are used by every line
    // after it.
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao({edCodigo_, bnFechar_});
    edCodigo_->setMaxLength(MaximoCaracteres);
    // Not sized to its text, as other labels: it wraps in its box.
    lbDica_->setWordWrap(true);
    lbDica_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbDica_->setGeometry(CaixaDica);

    connect(edCodigo_, &QLineEdit::textChanged, this, &TfrCodigoSMD::edCodigoChange);
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    // The text is made when the user copies, from the reading of that moment; while the code is
    // refused there is none and the text is empty.
    OfereceCopia(this, {lbValor_, lbValoresTolerados_}, [this] {
        return leitura_ ? QString::fromStdString(TextoResultado(*leitura_)) : QString();
    });
    // The field is still empty and has sent no signal, so the first update is made by hand: it
    // hides the swatches and shows the prompt.
    edCodigoChange();
}

// Reads the field again from nothing at each change. All that follows the try block depends on
// leitura_ alone, with zero bands standing for a refused code, so no swatch, stripe or text of the
// code before can stay behind.
void TfrCodigoSMD::edCodigoChange()
{
    // " 4k7 " becomes "4K7". The same cleaned text goes to OutrasMarcacoes below, which compares
    // it with markings in capitals.
    const std::string codigo = edCodigo_->text().trimmed().toUpper().toStdString();
    QString motivo;
    // Emptied before the attempt: when the core throws, the assignment does not happen and the old
    // reading would otherwise remain.
    leitura_.reset();
    try {
        leitura_ = CoresDoCodigoSMD(codigo);
    } catch (const ErroCodigo &erro) {
        // A refused empty field is no mistake of the user's, so it gets a prompt in place of the
        // core's reason.
        motivo = codigo.empty() ? QStringLiteral("Digite o código impresso no resistor.")
                                : QString::fromUtf8(erro.what());
    }

    // Zero for a refused code. The loops below compare with it before they touch leitura_, which
    // is what keeps them from reading an empty optional.
    const std::size_t faixas = leitura_ ? leitura_->cores.size() : 0;
    for (std::size_t i = 0; i < shCor_.size(); ++i) {
        const bool usada = i < faixas;
        shCor_[i]->setVisible(usada);
        lbCor_[i]->setVisible(usada);
        if (!usada)
            continue;
        const QString nome = QString::fromUtf8(NomeDoIndice(leitura_->cores[i]));
        shCor_[i]->DefinePreenchimento(CorQt(CorDoIndice(leitura_->cores[i])));
        // Gives screen readers the band's role and colour, as the swatch itself has no text.
        // PapelDaBanda counts bands from 1, hence the i + 1.
        shCor_[i]->setAccessibleName(
            QStringLiteral("%1: %2").arg(PapelDaBanda(int(i) + 1, int(faixas)), nome));
        MostraTexto(lbCor_[i], nome);
    }
    // A refused code leaves the body bare; the zero-ohm link has its one black band.
    const bool cinco = faixas == 5;
    // Any count other than five uses the four-band drawing, including 0 for a refused code and 1
    // for the zero-ohm link.
    desenho4_->setVisible(!cinco);
    desenho5_->setVisible(cinco);
    // Hides the stripes past the last band: with one band, the first of four is painted and the
    // other three disappear. Stripes of the drawing not in use are left as they were, since their
    // box is hidden.
    const auto pinta = [this, faixas](std::span<Forma *const> listras) {
        for (std::size_t i = 0; i < listras.size(); ++i) {
            listras[i]->setVisible(i < faixas);
            if (i < faixas)
                listras[i]->DefinePreenchimento(CorQt(CorDoIndice(leitura_->cores[i])));
        }
    };
    // The two arrays differ in type by their length, so both are turned into spans to give the
    // conditional one type.
    pinta(cinco ? std::span<Forma *const>(listras5_) : std::span<Forma *const>(listras4_));

    // Clears each text that belongs to a reading and leaves only the reason. The return also
    // guards the dereference that follows.
    if (!leitura_) {
        lbValor_->DefineValor(QString());
        lbValoresTolerados_->DefineValor(QString());
        MostraTexto(lbMarcacoes_, QString());
        lbDica_->setText(motivo);
        return;
    }
    const Leitura &l = *leitura_;
    lbValor_->DefineValor(QString::fromStdString(ValorArmazenadoComTolerancia(l)));
    // Without a tolerance there is no range to show, and the label is emptied.
    lbValoresTolerados_->DefineValor(l.tolerancia ? QString::fromStdString(FaixaArmazenada(l))
                                                  : QString());
    MostraTexto(lbMarcacoes_, OutrasMarcacoes(codigo, l.valor));
    // The band count picks the series the value is compared with: "472" gives four bands and E24,
    // "4701" gives five and E96.
    lbDica_->setText(QString::fromStdString(DicaSerieE(
        ParaDouble(l.valor), faixas == 5 ? SerieReferencia::E96 : SerieReferencia::E24)));
}

} // namespace bandoro
