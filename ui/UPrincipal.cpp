/*
 * Shows the start-up message, builds the main window and opens the working windows modally, one at
 * a time. Buttons, context menu, shortcuts and AbreJanela all lead to PreparaEAbreJanela through
 * AbreJanelaModal, while AbreFoto goes there directly with a file to load. The flag
 * janelaDeTrabalhoAberta_ is shared by that method and closeEvent, so that neither a second window
 * nor the closing of this one can cut in. The contact labels work as links through an event
 * filter, which looks them up in links_.
 */
#include "ui/UPrincipal.h"

#include "config/Contato.h"
#include "config/Versao.h"
#include "ui/Controles.h"
#include "ui/Dialogos.h"
#include "ui/UCodigoSMD.h"
#include "ui/UEtiquetas.h"
#include "ui/UFoto.h"
#include "ui/UIDCores.h"
#include "ui/UIDValor.h"
#include "ui/UTabelaCores.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace bandoro {

namespace {

const Fonte Botoes{"MS Sans Serif", 11};
const Fonte Link{"Arial", 12};

// Within one source file, globals are initialised from top to bottom: this text, then its UTF-8
// bytes, then the Controles table that uses them. They must stay in this order.
const QString Telefone =
    QStringLiteral("+ %1 (%2) %3")
        .arg(QLatin1String(contato::TelefoneDdi), QLatin1String(contato::TelefoneDdd),
             QLatin1String(contato::TelefoneNumero));
// Owns the bytes that constData gives to the lbTelefone entry; a temporary array there would leave
// the table with a dangling pointer.
const QByteArray TelefoneUtf8 = Telefone.toUtf8();

} // namespace

// clang-format off
const DescricaoControle TfrPrincipal::Controles[] = {
    {.tipo = TipoControle::Desenho, .geometria = {89, 5, 0, 0}, .listras = {4, 2, 6, 10}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {89, 5, 0, 0}},
    {.tipo = TipoControle::Painel, .nome = "pnMensagem", .membro = Em<&TfrPrincipal::pnMensagem_>,
     .geometria = {0, 137, 348, 117}, .fonte = {"Arial", 11}, .nomeAcessivel = "Contato do autor"},
    {.tipo = TipoControle::Rotulo, .nome = "lbNome", .geometria = {70, 8, 208, 16},
     .texto = contato::Nome, .fonte = {"Arial", 13, true}, .pai = Em<&TfrPrincipal::pnMensagem_>},
    {.tipo = TipoControle::RotuloLink, .nome = "lbSite", .membro = Em<&TfrPrincipal::lbSite_>,
     .geometria = {102, 25, 145, 15},
     .texto = contato::Site, .fonte = Link, .pai = Em<&TfrPrincipal::pnMensagem_>,
     .cursorMao = true},
    {.tipo = TipoControle::RotuloLink, .nome = "lbEmail", .membro = Em<&TfrPrincipal::lbEmail_>,
     .geometria = {103, 42, 142, 15},
     .texto = contato::Email, .fonte = Link, .pai = Em<&TfrPrincipal::pnMensagem_>,
     .cursorMao = true},
    {.tipo = TipoControle::RotuloLink, .nome = "lblLattes",
     .membro = Em<&TfrPrincipal::lblLattes_>, .geometria = {69, 59, 210, 15},
     .texto = "Currículo na plataforma Lattes (CNPq)", .fonte = Link,
     .pai = Em<&TfrPrincipal::pnMensagem_>},
    {.tipo = TipoControle::RotuloLink, .nome = "lblLinkedin",
     .membro = Em<&TfrPrincipal::lblLinkedin_>, .geometria = {124, 76, 100, 15},
     .texto = "Currículo Linkedin", .fonte = Link, .pai = Em<&TfrPrincipal::pnMensagem_>},
    {.tipo = TipoControle::Rotulo, .nome = "lbTelefone", .geometria = {118, 94, 112, 15},
     .texto = TelefoneUtf8.constData(), .fonte = {"Arial", 12},
     .pai = Em<&TfrPrincipal::pnMensagem_>},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .membro = Em<&TfrPrincipal::bnFechar_>,
     .geometria = {239, 104, 75, 25},
     .texto = "Sai&r", .fonte = Botoes, .dica = "Encerra a Aplicação"},
    {.tipo = TipoControle::Botao, .nome = "bnValor", .membro = Em<&TfrPrincipal::bnValor_>,
     .geometria = {83, 104, 75, 25},
     .texto = "&Valor", .fonte = Botoes, .dica = "Identifica os Resistores pelo Valor",
     .glifo = ":/glifos/valor.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bnCor", .membro = Em<&TfrPrincipal::bnCor_>,
     .geometria = {5, 104, 75, 25},
     .texto = "&Cor", .fonte = Botoes, .dica = "Identifica os Resistores pela Cor",
     .glifo = ":/glifos/cor.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bbnSobre", .membro = Em<&TfrPrincipal::bbnSobre_>,
     .geometria = {317, 104, 27, 25},
     .dica = "Sobre...", .nomeAcessivel = "Sobre", .glifo = ":/glifos/sobre.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bnTabela", .membro = Em<&TfrPrincipal::bnTabela_>,
     .geometria = {161, 104, 75, 25},
     .texto = "Tabela", .fonte = Botoes, .dica = "Mostra a Tabela de Cores",
     .glifo = ":/glifos/tabela.xpm"},
};
// clang-format on

TfrPrincipal::TfrPrincipal(QWidget *pai)
    : QWidget(pai, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      abreLink_([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    PreparaFormulario(this, QStringLiteral(BANDORO_NOME_E_VERSAO), {348, 254});
    // The start-up message needs none of the controls, and shows before the window does:
    // it comes first, so that the desktop shows it without waiting for them.
    FormCreate();
    // Fills the member pointers named in the table; the rest of the constructor depends on them.
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao({pnMensagem_, bnFechar_, bnValor_, bnCor_, bbnSobre_, bnTabela_});

    // A frame takes no focus by default; with this, Tab can stop at the contact panel, the first
    // in the order set above.
    pnMensagem_->setFocusPolicy(Qt::TabFocus);
    // The contact texts are ours, not the ones the layout was measured with: centre them.
    for (auto *rotulo : pnMensagem_->findChildren<QLabel *>())
        CentralizaNoPainel(rotulo);
    // Made after the labels exist, since it stores their pointers. The loop below and eventFilter
    // both work from this list, so a new link needs only an entry here.
    links_ = {
        {lbSite_, QUrl(QString::fromUtf8(contato::Site))},
        {lbEmail_, QUrl(QStringLiteral("mailto:%1?Subject=<<Bandoro>>")
                            .arg(QString::fromUtf8(contato::Email)))},
        {lblLattes_, QUrl(QString::fromUtf8(contato::Lattes))},
        {lblLinkedin_, QUrl(QString::fromUtf8(contato::Linkedin))},
    };
    for (const auto &[rotulo, destino] : links_) {
        // Without tracking, a label receives move events only while a button is held, and passing
        // the mouse over a link would not highlight it.
        rotulo->setMouseTracking(true);
        rotulo->installEventFilter(this);
        // Dropping the query leaves the mail address without its subject in the description.
        rotulo->setAccessibleDescription(
            QStringLiteral("Link para %1").arg(destino.toString(QUrl::RemoveQuery)));
    }

    bnFechar_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Goes through closeEvent, so this button asks for confirmation just like the window's own
    // close control.
    connect(bnFechar_, &QPushButton::clicked, this, &QWidget::close);
    connect(bnCor_, &QPushButton::clicked, this, &TfrPrincipal::AbreJanelaModal<TfrIDCores>);
    connect(bnValor_, &QPushButton::clicked, this, &TfrPrincipal::AbreJanelaModal<TfrIDValor>);
    connect(bnTabela_, &QPushButton::clicked, this, &TfrPrincipal::AbreJanelaModal<TfrTabelaCores>);
    connect(bbnSobre_, &QPushButton::clicked, this, &TfrPrincipal::bbnSobreClick);
    OfereceMenuDeJanelas();
}

// Makes one action for each window and registers it twice: on the widget, for the menu and the
// shortcut, and in acoesDasJanelas_, for opening by name.
void TfrPrincipal::OfereceMenuDeJanelas()
{
    // The right button anywhere on the window lists the working windows, the ones the
    // buttons open and the ones only reached from here; each key works in the window too.
    struct Entrada {
        // A null text marks a separator, and then the other fields are not read.
        const char *texto;
        const char *nome;
        const char *janela; // as `bandoro --janela` names it
        QKeySequence atalho;
        void (TfrPrincipal::*abre)();
    };
    // The order here is the order of the menu and of NomesDasJanelas. The separator divides the
    // windows that have a button from those that have none.
    const Entrada entradas[] = {
        {"Por &Cor", "acaoPorCor", "cor", {}, &TfrPrincipal::AbreJanelaModal<TfrIDCores>},
        {"Por &Valor", "acaoPorValor", "valor", {}, &TfrPrincipal::AbreJanelaModal<TfrIDValor>},
        {"&Tabela de Cores",
         "acaoTabela",
         "tabela",
         {},
         &TfrPrincipal::AbreJanelaModal<TfrTabelaCores>},
        {nullptr, nullptr, nullptr, {}, nullptr},
        {"Código &SMD…", "acaoCodigoSMD", "smd", QKeySequence(Qt::CTRL | Qt::Key_M),
         &TfrPrincipal::AbreJanelaModal<TfrCodigoSMD>},
        {"&Etiquetas…", "acaoEtiquetas", "etiquetas", QKeySequence(Qt::CTRL | Qt::Key_E),
         &TfrPrincipal::AbreJanelaModal<TfrEtiquetas>},
        {"&Foto…", "acaoFoto", "foto", QKeySequence(Qt::CTRL | Qt::Key_F),
         &TfrPrincipal::AbreJanelaModal<TfrFoto>},
    };
    // With this policy Qt builds the menu from the widget's own actions, so addAction below is all
    // that is needed to list one.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Entrada &entrada : entradas) {
        auto *acao = new QAction(this);
        if (!entrada.texto) {
            acao->setSeparator(true);
        } else {
            // The menu texts have accents and an ellipsis, hence UTF-8; the object and window
            // names are plain ASCII.
            acao->setText(QString::fromUtf8(entrada.texto));
            acao->setObjectName(QString::fromLatin1(entrada.nome));
            acao->setShortcut(entrada.atalho);
            // The key works while this window is the active one, without the menu being open.
            acao->setShortcutContext(Qt::WindowShortcut);
            connect(acao, &QAction::triggered, this, entrada.abre);
            // Separators stay out of this list, so each name in it has an action that opens a
            // window.
            acoesDasJanelas_.emplace_back(QString::fromLatin1(entrada.janela), acao);
        }
        addAction(acao);
    }
}

QStringList TfrPrincipal::NomesDasJanelas() const
{
    QStringList nomes;
    for (const auto &[nome, acao] : acoesDasJanelas_)
        nomes << nome;
    return nomes;
}

// The name must match exactly, case included: "smd" is found, "SMD" is not. True means that the
// name is known and the opening is queued, not that the window is already showing; if another
// working window is open when the action runs, nothing opens.
bool TfrPrincipal::AbreJanela(const QString &nome)
{
    for (const auto &[janela, acao] : acoesDasJanelas_)
        if (janela == nome) {
            // From the event loop: the window is modal, and the caller may be starting up.
            QMetaObject::invokeMethod(acao, &QAction::trigger, Qt::QueuedConnection);
            return true;
        }
    return false;
}

// Takes the list by value because it sorts it. The whole family name must match, without regard to
// case: "Times", "symbol", "Arial" sort to "Arial", "symbol", "Times", and the search finds the
// second, whereas a longer name that merely begins with Symbol does not count. An empty list gives
// false.
bool TfrPrincipal::FonteSymbolInstalada(QStringList familias)
{
    // The search is valid only on a list sorted by this same comparison, so both calls share it.
    const auto antes = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    std::sort(familias.begin(), familias.end(), antes);
    return std::binary_search(familias.cbegin(), familias.cend(), QStringLiteral("Symbol"), antes);
}

// All six values go into a single arg call, which replaces the markers in one pass; a percent sign
// followed by a digit inside a value is therefore not taken for a marker.
QString TfrPrincipal::TextoSobre()
{
    // The text line by line, as it shows.
    // clang-format off
    return QStringLiteral(BANDORO_NOME_E_VERSAO
                          "\n"
                          "\n"
                          "Autor:\n"
                          "  %1\n"
                          "  %2\n"
                          "  %3\n"
                          "  %4\n"
                          "  %5\n"
                          "  %6\n"
                          "\n"
                          "Problemas ou Bugs??? Entre em contato!!!")
        .arg(QString::fromUtf8(contato::Nome), QString::fromUtf8(contato::Site),
             QString::fromUtf8(contato::Email), QString::fromUtf8(contato::Lattes),
             QString::fromUtf8(contato::Linkedin), Telefone);
    // clang-format on
}

// Puts the font warning before the usual text when the font is absent. It takes the answer as a
// parameter instead of querying the fonts, so either text can be had on any machine.
QString TfrPrincipal::TextoInicial(bool symbolInstalada)
{
    if (symbolInstalada)
        return TextoSobre();
    return QStringLiteral("Atenção!!!\n"
                          "  Você deve ter a fonte Symbol instalada em sua máquina para que "
                          "este software funcione corretamente.\n"
                          "\n") +
           TextoSobre();
}

// Runs before the controls are built, so it must not touch the member pointers, which are still
// null.
void TfrPrincipal::FormCreate()
{
    const QString mensagem = TextoInicial(FonteSymbolInstalada(QFontDatabase::families()));
    // Comes before the message, because the message is modal and a later beep would sound only
    // after it is dismissed.
    QApplication::beep();
    MostraInformacao(this, mensagem);
}

// Shows the plain text, without the font warning, even where the font is absent.
void TfrPrincipal::bbnSobreClick()
{
    MostraInformacao(this, TextoSobre());
}

// The plain way in, for windows that need nothing done between being built and being shown. It has
// the parameterless form that the buttons and the menu entries need.
template <class Janela> void TfrPrincipal::AbreJanelaModal()
{
    PreparaEAbreJanela<Janela>([](Janela &) {});
}

// Builds the window, lets the caller prepare it, and then blocks until it closes. A request that
// arrives while another working window is open is dropped, not queued.
template <class Janela>
void TfrPrincipal::PreparaEAbreJanela(const std::function<void(Janela &)> &prepara)
{
    // A calculator window shows its bands while it is built, before it is modal, and that
    // lets input through to this window: a second click must neither open a second window
    // nor close this one.
    if (janelaDeTrabalhoAberta_)
        return;
    // Declared before the window, so it is undone after the window is destroyed: the flag covers
    // building, showing and tearing down, and it is reset on an exception too.
    const QScopedValueRollback aberta(janelaDeTrabalhoAberta_, true);
    // On the stack: the window goes away when it closes, and also when showing it throws.
    Janela janela(this);
    // Runs before the modal loop starts, so a photo is handed over before exec shows the window.
    prepara(janela);
    janela.exec();
}

// The queued call holds its own copy of the path, because it runs after this method has returned
// and the caller's string may be gone. With this window as its context, the call is dropped if the
// window is destroyed first.
void TfrPrincipal::AbreFoto(const QString &caminho)
{
    // From the event loop: the window is modal, and the caller may be starting up.
    QMetaObject::invokeMethod(
        this,
        [this, caminho] {
            // Capturing the path by reference is enough here: the preparation runs inside this
            // call, while the outer copy still exists.
            PreparaEAbreJanela<TfrFoto>(
                [&caminho](TfrFoto &janela) { janela.AbreArquivo(caminho); });
        },
        Qt::QueuedConnection);
}

// The flag is tested first, so the question is not even asked while a working window is open; the
// close request is simply ignored.
void TfrPrincipal::closeEvent(QCloseEvent *evento)
{
    // Not from under a working window that is still being built (see AbreJanelaModal).
    if (!janelaDeTrabalhoAberta_ && Confirma(this, QStringLiteral("Deseja encerrar a aplicação?")))
        evento->accept();
    else
        evento->ignore();
}

// Receives the events of the link labels before they do. It only adds the highlight and the click,
// and passes each event on to the base class in the end, so the labels still handle them as usual.
bool TfrPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *rotulo = qobject_cast<QLabel *>(objeto);
    if (rotulo) {
        switch (evento->type()) {
        case QEvent::MouseMove:
            // Repeats with each movement over the label, which does no harm because the result is
            // the same each time.
            DestacaLink(rotulo, true);
            break;
        case QEvent::Leave:
            DestacaLink(rotulo, false);
            break;
        // Qt sends the release to the label where the button was pressed, even if the pointer has
        // left it since. Checking the position lets the user cancel a click by dragging off the
        // link before letting go.
        case QEvent::MouseButtonRelease: {
            const auto *clique = static_cast<QMouseEvent *>(evento);
            const auto link = std::find_if(links_.cbegin(), links_.cend(),
                                           [rotulo](const auto &l) { return l.first == rotulo; });
            // Tests that the label was found before its address is read, as the end iterator must
            // not be dereferenced.
            if (clique->button() == Qt::LeftButton &&
                rotulo->rect().contains(clique->position().toPoint()) && link != links_.cend())
                abreLink_(link->second);
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Bold text is wider, so the label is resized to the new font and then centred again by its new
// width; in the opposite order it would sit off centre. The underline stays on in both states.
void TfrPrincipal::DestacaLink(QLabel *rotulo, bool destacado)
{
    QFont fonte = rotulo->font();
    fonte.setBold(destacado);
    fonte.setUnderline(true);
    rotulo->setFont(fonte);
    rotulo->adjustSize();
    CentralizaNoPainel(rotulo);
}

// Moves the label sideways only. In a panel 348 wide, a label of 208 goes to (348 - 208) / 2 = 70,
// and one of 145 to 203 / 2 = 101. A label wider than the panel gets a negative position and
// overhangs both sides.
void TfrPrincipal::CentralizaNoPainel(QLabel *rotulo)
{
    // Integer division, truncating toward zero.
    rotulo->move((rotulo->parentWidget()->width() - rotulo->width()) / 2, rotulo->y());
}

} // namespace bandoro
