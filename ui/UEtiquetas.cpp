/*
 * Keeps a plan of labels in step with the choices in the window and opens the print preview from
 * it. Each change of a field or list ends in Atualiza, which parses the values, asks the core for
 * a plan and shows either its count or the reason for refusal. A new sheet goes first through
 * cbFolhaChange, which rebuilds the list of starting labels. plano_ is what these methods share:
 * it holds a value exactly when the last choices were accepted, and the button and the preview
 * both go by it.
 */
#include "ui/UEtiquetas.h"

#include "config/Versao.h"
#include "core/SeriesE.h"
#include "report/ImpressaoEtiquetas.h"
#include "ui/Controles.h"
#include "ui/ListaEscolha.h"
#include "ui/Modulos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bandoro {

namespace {

const Fonte Arial13{"Arial", 13};
const Fonte Arial16{"Arial", 16};
// Serves both as the item's text and as the mark by which Atualiza recognises it, so the two uses
// must share this constant.
const QString OpcaoLista = QStringLiteral("Lista de valores");
// An index into cbValores_, which holds the series in the order of NomesDasSeries: a change of
// that order changes the default.
constexpr int SeriePadrao = 1; // E12
// Two lines for the longest reason.
constexpr QRect CaixaContagem{8, 232, 419, 40};

} // namespace

// clang-format off
const DescricaoControle TfrEtiquetas::Controles[] = {
    {.tipo = TipoControle::Rotulo, .nome = "lbValores", .geometria = {8, 8, 50, 18},
     .texto = "Valores", .fonte = Arial16},
    {.tipo = TipoControle::Lista, .nome = "cbValores", .membro = Em<&TfrEtiquetas::cbValores_>,
     .geometria = {8, 29, 150, 0}, .fonte = Arial13,
     .dica = "Uma série E entre dois valores, ou os valores que você digitar",
     .nomeAcessivel = "Valores"},
    {.tipo = TipoControle::Rotulo, .nome = "lbDe", .geometria = {170, 8, 20, 18},
     .texto = "De", .fonte = Arial16},
    {.tipo = TipoControle::Campo, .nome = "edDe", .membro = Em<&TfrEtiquetas::edDe_>,
     .geometria = {170, 29, 110, 26}, .fonte = Arial13,
     .dica = "O menor valor: 10, 4k7, 1M", .nomeAcessivel = "De"},
    {.tipo = TipoControle::Rotulo, .nome = "lbAte", .geometria = {292, 8, 20, 18},
     .texto = "Até", .fonte = Arial16},
    {.tipo = TipoControle::Campo, .nome = "edAte", .membro = Em<&TfrEtiquetas::edAte_>,
     .geometria = {292, 29, 110, 26}, .fonte = Arial13,
     .dica = "O maior valor: 10, 4k7, 1M", .nomeAcessivel = "Até"},
    {.tipo = TipoControle::Rotulo, .nome = "lbLista", .geometria = {8, 64, 100, 18},
     .texto = "Lista de valores", .fonte = Arial16},
    {.tipo = TipoControle::Campo, .nome = "edLista", .membro = Em<&TfrEtiquetas::edLista_>,
     .geometria = {8, 85, 419, 26}, .fonte = Arial13,
     .dica = "Separe os valores com vírgula e espaço ou com ponto e vírgula: 10, 220, 4k7, 1M",
     .nomeAcessivel = "Lista de valores"},
    {.tipo = TipoControle::Rotulo, .nome = "lbFolha", .geometria = {8, 120, 50, 18},
     .texto = "Folha", .fonte = Arial16},
    {.tipo = TipoControle::Lista, .nome = "cbFolha", .membro = Em<&TfrEtiquetas::cbFolha_>,
     .geometria = {8, 141, 419, 0}, .fonte = Arial13,
     .dica = "A folha de etiquetas em que se imprime", .nomeAcessivel = "Folha"},
    {.tipo = TipoControle::Rotulo, .nome = "lbInicio", .geometria = {8, 176, 100, 18},
     .texto = "Primeira etiqueta livre", .fonte = Arial16},
    {.tipo = TipoControle::Lista, .nome = "cbInicio", .membro = Em<&TfrEtiquetas::cbInicio_>,
     .geometria = {8, 197, 60, 0}, .fonte = Arial13,
     .dica = "Numa folha já usada, a primeira etiqueta livre, contada da esquerda para a "
             "direita e de cima para baixo",
     .nomeAcessivel = "Primeira etiqueta livre"},
    {.tipo = TipoControle::Rotulo, .nome = "lbContagem", .membro = Em<&TfrEtiquetas::lbContagem_>,
     .geometria = CaixaContagem, .fonte = Arial16},
    {.tipo = TipoControle::Botao, .nome = "bnVisualizar", .membro = Em<&TfrEtiquetas::bnVisualizar_>,
     .geometria = {264, 280, 82, 25},
     .texto = "&Visualizar", .fonte = {"MS Sans Serif", 11},
     .dica = "Mostra as folhas de etiquetas para imprimir ou salvar em PDF",
     .glifo = ":/glifos/impressora.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .membro = Em<&TfrEtiquetas::bnFechar_>,
     .geometria = {352, 280, 75, 25},
     .texto = "&Fechar", .fonte = {"MS Sans Serif", 11}, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
};
// clang-format on

TfrEtiquetas::TfrEtiquetas(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    PreparaFormulario(this, QStringLiteral(BANDORO_NOME_E_VERSAO " - Etiquetas"), {435, 313});
    // Fills in the member pointers, null until here; the lines below all depend on it.
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao(
        {cbValores_, edDe_, edAte_, edLista_, cbFolha_, cbInicio_, bnVisualizar_, bnFechar_});
    // Not sized to its text, as other labels: it wraps in its box.
    lbContagem_->setWordWrap(true);
    lbContagem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbContagem_->setGeometry(CaixaContagem);

    // The single space after "Série" matters: Atualiza takes what follows it as the name to give
    // to the core.
    for (std::string_view serie : NomesDasSeries())
        cbValores_->addItem(QStringLiteral("Série ") +
                            QLatin1String(serie.data(), qsizetype(serie.size())));
    // Comes after the series so that their indices start at 0, as SeriePadrao expects.
    cbValores_->addItem(OpcaoLista);
    // The starting values are set before any signal is connected, so that Atualiza does not run on
    // a half-filled window.
    cbValores_->setCurrentIndex(SeriePadrao);
    edDe_->setText(QStringLiteral("10"));
    edAte_->setText(QStringLiteral("1M"));
    edLista_->setPlaceholderText(QStringLiteral("10, 220, 4k7, 1M"));
    for (const FolhaEtiquetas &folha : FolhasEtiquetas())
        cbFolha_->addItem(QString::fromUtf8(folha.nome.data(), qsizetype(folha.nome.size())));
    // Fills the list of first labels and makes the first plan. It has to follow the loop above:
    // the first item added to an empty list becomes the current one, and cbFolhaChange uses that
    // index to find the sheet.
    cbFolhaChange();
    // A list's height is its face's, known once it has items.
    for (ListaEscolha *lista : {cbValores_, cbFolha_, cbInicio_})
        lista->resize(lista->width(), lista->sizeHint().height());

    connect(cbValores_, &QComboBox::currentIndexChanged, this, &TfrEtiquetas::Atualiza);
    for (QLineEdit *campo : {edDe_, edAte_, edLista_})
        connect(campo, &QLineEdit::textChanged, this, &TfrEtiquetas::Atualiza);
    connect(cbFolha_, &QComboBox::currentIndexChanged, this, &TfrEtiquetas::cbFolhaChange);
    connect(cbInicio_, &QComboBox::currentIndexChanged, this, &TfrEtiquetas::Atualiza);
    connect(bnVisualizar_, &QPushButton::clicked, this, &TfrEtiquetas::bnVisualizarClick);
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    Atualiza();
}

// Rebuilds the numbers 1 to PorFolha() for the chosen sheet, then remakes the plan. On the first
// call cbInicio_ is empty and its index is -1, which the max turns into 0, the first label.
void TfrEtiquetas::cbFolhaChange()
{
    // The first free label keeps its number where the new sheet has it.
    const int escolhida = std::max(cbInicio_->currentIndex(), 0);
    // cbFolha_ was filled in the order of FolhasEtiquetas(), so its index is also the index of the
    // sheet.
    const int porFolha = FolhasEtiquetas()[std::size_t(cbFolha_->currentIndex())].PorFolha();
    {
        // Clearing and refilling the list changes its current index, and each change would call
        // Atualiza with a passing value: -1 once cleared, which would ask for label 0. The blocker
        // lasts to the end of the braces.
        const QSignalBlocker semAvisos(cbInicio_);
        cbInicio_->clear();
        for (int etiqueta = 1; etiqueta <= porFolha; ++etiqueta)
            cbInicio_->addItem(QString::number(etiqueta));
        // A start past the new sheet's end falls back to its last label: label 10 (index 9) on a
        // sheet of 8 becomes index 7, label 8.
        cbInicio_->setCurrentIndex(std::min(escolhida, porFolha - 1));
    }
    // Called outright, since the signals of cbInicio_ were held back and cbFolha_ is not connected
    // to Atualiza.
    Atualiza();
}

// Remakes the plan from the widgets as they stand, keeping nothing from the plan before. It
// changes no choice itself, so it can be called at any time once the lists are filled.
void TfrEtiquetas::Atualiza()
{
    const bool porLista = cbValores_->currentText() == OpcaoLista;
    // The fields not in use are disabled but keep their text, which is there again when the user
    // switches back.
    edDe_->setEnabled(!porLista);
    edAte_->setEnabled(!porLista);
    edLista_->setEnabled(porLista);

    // Dropped before parsing, so that choices which throw leave no plan of the earlier ones to be
    // printed.
    plano_.reset();
    QString motivo;
    try {
        // "Série E12" is split at the space and all from part 1 on is taken: "E12".
        const std::string serie =
            porLista ? std::string() : cbValores_->currentText().section(u' ', 1).toStdString();
        // Only the branch chosen is evaluated, so a bad text in a disabled field refuses nothing.
        // The typed list goes to the core as it is, separators included; the two limits are
        // trimmed first.
        const std::vector<ValorExato> valores =
            porLista ? LeListaDeValores(edLista_->text().toStdString())
                     : ValoresDaSerie(serie, LeResistencia(edDe_->text().trimmed().toStdString()),
                                      LeResistencia(edAte_->text().trimmed().toStdString()));
        // A series brings its own number of bands, while a typed list passes none. Labels count
        // from 1 and the list from 0, so index 0 is label 1.
        plano_ =
            PlanejaEtiquetas(valores, porLista ? std::nullopt : std::optional(FaixasDaSerie(serie)),
                             FolhasEtiquetas()[std::size_t(cbFolha_->currentIndex())],
                             cbInicio_->currentIndex() + 1);
    } catch (const ErroCodigo &erro) {
        motivo = QString::fromUtf8(erro.what());
        // The core's reason stands here as a sentence of its own, so it gets a capital.
        motivo[0] = motivo[0].toUpper();
    }
    lbContagem_->setText(plano_ ? QString::fromStdString(TextoContagem(*plano_)) : motivo);
    // Follows the same plan as the text above it, so the button is enabled just when a count is
    // shown.
    bnVisualizar_->setEnabled(plano_.has_value());
}

// Prints the plan already made and counted, without reading the fields again.
void TfrEtiquetas::bnVisualizarClick()
{
    if (plano_)
        MostraVisualizacao(this, etiquetas::RelatorioEtiquetas(*plano_));
}

} // namespace bandoro
