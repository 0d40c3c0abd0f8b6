/*
 * Keeps one calculator window and rebuilds its controls whenever the number of bands changes. A
 * request from the menu or a shortcut reaches MudaFaixas, which either rebuilds at once or, while
 * an Ocupada is held, leaves the count in pendente_ for the last holder to apply. A rebuild
 * deletes the old controls, makes a new calculator and lets the derived window supply, wire and
 * fill its own. The derived constructor must call IniciaModo, which builds the first set the same
 * way.
 */
#include "ui/JanelaFaixas.h"

#include "core/SeriesE.h"
#include "core/TextoResultado.h"
#include "ui/Controles.h"
#include "ui/Copia.h"
#include "ui/Forma.h"
#include "ui/Formulario.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace bandoro {

JanelaFaixas::JanelaFaixas(QWidget *pai, const char *titulo, QSize tamanho, int larguraColuna,
                           FabricaCalculadora fabrica)
    : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint), titulo_(QString::fromUtf8(titulo)),
      tamanho_(tamanho), larguraColuna_(larguraColuna), fabrica_(fabrica)
{
    PreparaFormulario(this, titulo_, tamanho_);
    // The text is made when the copy is asked for, so it follows the calculator of the moment and
    // survives a change of count.
    copiar_ = OfereceCopia(
        this, {}, [this] { return QString::fromStdString(TextoResultado(LeituraAtual())); });

    grupoFaixas_ = new QActionGroup(this);
    for (int n : {3, 4, 5, 6}) {
        auto *acao = new QAction(QString::number(n), grupoFaixas_);
        acao->setObjectName(QStringLiteral("acaoFaixas%1").arg(n));
        acao->setCheckable(true);
        acao->setChecked(n == FaixasProjetadas);
        acao->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)));
        acao->setShortcutContext(Qt::WindowShortcut);
        // Connected to triggered, not toggled: the setChecked in MudaFaixas then does not call
        // back here.
        connect(acao, &QAction::triggered, this, [this, n] { MudaFaixas(n); });
        // Added to the window itself so that the shortcuts work before the context menu has ever
        // been built.
        addAction(acao);
    }
}

// Kept out of the base constructor because ConstroiModo calls pure virtual methods, which only
// reach the derived window once its own constructor is running.
void JanelaFaixas::IniciaModo()
{
    Ocupada ocupada(*this);
    ConstroiModo(FaixasProjetadas);
}

void JanelaFaixas::MudaFaixas(int faixas)
{
    if (ocupada_ > 0) {
        // A later request replaces an earlier one still waiting: only the last count is built.
        pendente_ = faixas;
        return;
    }
    // The actions were added in the order 3 to 6, so 5 bands is index 2; a count outside that
    // range has no action. The mark is set here too because the call may not come from the action.
    grupoFaixas_->actions().at(faixas - 3)->setChecked(true);
    if (faixas == faixas_)
        return;
    Constroi(faixas);
}

void JanelaFaixas::Constroi(int faixas)
{
    // Requests that arrive while the controls are being replaced wait until the new set is
    // complete.
    Ocupada ocupada(*this);
    // The context menu is a window of its own and stays.
    for (QWidget *controle : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!controle->isWindow())
            delete controle;
    faixas_ = faixas;
    ConstroiModo(faixas);

    setWindowTitle(faixas == FaixasProjetadas
                       ? titulo_
                       : QStringLiteral("%1 (%2 faixas)").arg(titulo_).arg(faixas));
    // Three bands keep the designed width. Six bands add two columns.
    const int largura = tamanho_.width() + std::max(0, faixas - FaixasProjetadas) * larguraColuna_;
    // Measured against the present width, before it changes. With 60-pixel columns, going from 4
    // to 6 bands grows 120 and moves the window 60 left; going back gives -120 and moves it 60
    // right.
    const int crescimento = largura - width();
    setFixedSize(largura, tamanho_.height());
    move(pos() - QPoint(crescimento / 2, 0));
}

void JanelaFaixas::ConstroiModo(int faixas)
{
    // On a rebuild these still point to controls already deleted, so they are cleared before the
    // table fills them again.
    shCor_ = {};
    lbCor_ = {};
    shRCor_ = {};
    bnFechar_ = nullptr;
    calculadora_ = fabrica_(faixas);

    std::vector<DescricaoControle> controles = ControlesDoModo(faixas);
    for (DescricaoControle &d : controles) {
        if (d.tipo == TipoControle::Desenho)
            d.faixas = faixas;
        // The close button is recognised by the member its description fills, not by its position
        // in the table.
        if (d.membro.recebe == Em<&JanelaFaixas::bnFechar_>.recebe)
            d.geometria.translate(std::max(0, faixas - FaixasProjetadas) * larguraColuna_, 0);
    }
    ConstroiControles(this, controles);
    // Fewer bands than designed: the tolerance column's swatch and name go.
    for (std::size_t i = std::size_t(faixas); i < std::size_t(FaixasProjetadas); ++i) {
        // Only a three-band window gets here, for index 3. The pointers become null before bandas_
        // copies them below.
        delete std::exchange(shCor_[i], nullptr);
        delete std::exchange(lbCor_[i], nullptr);
    }
    for (int banda = 1; banda <= faixas; ++banda) {
        const std::size_t i = std::size_t(banda - 1);
        bandas_[i] = {shCor_[i], lbCor_[i], shRCor_[i], PapelDaBanda(banda, faixas)};
    }

    // The order matters: the derived window prepares its controls with bandas_ filled, and the
    // first reading is shown last, when everything is connected.
    PreparaModo(faixas);
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

QString JanelaFaixas::CabecalhoDaBanda(Papel papel, int banda)
{
    switch (papel) {
    case Papel::Multiplicador:
        return QStringLiteral("Multiplicador");
    case Papel::Tolerancia:
        return QStringLiteral("Tolerância");
    case Papel::Coeficiente:
        return QStringLiteral("Coef. (ppm/K)");
    default:
        return QStringLiteral("%1ª Banda").arg(banda);
    }
}

QString JanelaFaixas::DicaDaLeitura(const Leitura &leitura, int faixas)
{
    constexpr int AlgarismosE96 = 5;
    // Five and six bands carry three digits and are checked against E96, fewer against E24.
    QString dica = QString::fromStdString(
        DicaSerieE(ParaDouble(leitura.valor),
                   faixas >= AlgarismosE96 ? SerieReferencia::E96 : SerieReferencia::E24));
    const std::string contrario = TextoAoContrario(leitura);
    if (!contrario.empty())
        dica +=
            (dica.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(contrario);
    return dica;
}

// Counts holders rather than setting a flag, so handlers may nest: only the release of the
// outermost one applies a waiting count.
JanelaFaixas::Ocupada::Ocupada(JanelaFaixas &janela) : janela_(janela)
{
    ++janela_.ocupada_;
}

JanelaFaixas::Ocupada::~Ocupada()
{
    if (--janela_.ocupada_ > 0 || !janela_.pendente_)
        return;
    // From the event loop, once the handler's own caller has returned too.
    QTimer::singleShot(0, &janela_, [janela = &janela_] {
        // Emptied before use, so a second timer finds nothing to do. If another handler is busy by
        // now, MudaFaixas stores the count again.
        if (const std::optional<int> faixas = std::exchange(janela->pendente_, std::nullopt))
            janela->MudaFaixas(*faixas);
    });
}

void JanelaFaixas::contextMenuEvent(QContextMenuEvent *evento)
{
    // Built at the first request and reused. Constroi spares it, being a window, so it lasts as
    // long as this one.
    if (!menu_) {
        menu_ = new QMenu(this);
        menu_->addAction(copiar_);
        QMenu *faixas = menu_->addMenu(QStringLiteral("Faixas"));
        faixas->setObjectName(QStringLiteral("menuFaixas"));
        faixas->addActions(grupoFaixas_->actions());
    }
    menu_->popup(evento->globalPos());
}

} // namespace bandoro
