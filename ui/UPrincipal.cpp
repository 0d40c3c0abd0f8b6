#include "UPrincipal.h"

#include "Contato.h"
#include "Controles.h"
#include "Dialogos.h"
#include "UIDCores.h"
#include "UIDValor.h"
#include "UTabelaCores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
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

const QString Telefone =
    QStringLiteral("+ %1 (%2) %3")
        .arg(QLatin1String(contato::TelefoneDdi), QLatin1String(contato::TelefoneDdd),
             QLatin1String(contato::TelefoneNumero));
const QByteArray TelefoneUtf8 = Telefone.toUtf8();

// clang-format off
const DescricaoControle Controles[] = {
    {.tipo = TipoControle::Desenho, .geometria = {89, 5, 0, 0}, .listras = {4, 2, 6, 10}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {89, 5, 0, 0}},
    {.tipo = TipoControle::Painel, .nome = "pnMensagem", .geometria = {0, 137, 348, 117},
     .fonte = {"Arial", 11}, .nomeAcessivel = "Contato do autor"},
    {.tipo = TipoControle::Rotulo, .nome = "lbNome", .geometria = {70, 8, 208, 16},
     .texto = contato::Nome, .fonte = {"Arial", 13, true}, .pai = "pnMensagem"},
    {.tipo = TipoControle::RotuloLink, .nome = "lbSite", .geometria = {102, 25, 145, 15},
     .texto = contato::Site, .fonte = Link, .pai = "pnMensagem", .cursorMao = true},
    {.tipo = TipoControle::RotuloLink, .nome = "lbEmail", .geometria = {103, 42, 142, 15},
     .texto = contato::Email, .fonte = Link, .pai = "pnMensagem", .cursorMao = true},
    {.tipo = TipoControle::RotuloLink, .nome = "lblLattes", .geometria = {69, 59, 210, 15},
     .texto = "Currículo na plataforma Lattes (CNPq)", .fonte = Link, .pai = "pnMensagem"},
    {.tipo = TipoControle::RotuloLink, .nome = "lblLinkedin", .geometria = {124, 76, 100, 15},
     .texto = "Currículo Linkedin", .fonte = Link, .pai = "pnMensagem"},
    {.tipo = TipoControle::Rotulo, .nome = "lbTelefone", .geometria = {118, 94, 112, 15},
     .texto = TelefoneUtf8.constData(), .fonte = {"Arial", 12}, .pai = "pnMensagem"},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .geometria = {239, 104, 75, 25},
     .texto = "Sai&r", .fonte = Botoes, .dica = "Encerra a Aplicação"},
    {.tipo = TipoControle::Botao, .nome = "bnValor", .geometria = {83, 104, 75, 25},
     .texto = "&Valor", .fonte = Botoes, .dica = "Identifica os Resistores pelo Valor",
     .glifo = ":/glifos/valor.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bnCor", .geometria = {5, 104, 75, 25},
     .texto = "&Cor", .fonte = Botoes, .dica = "Identifica os Resistores pela Cor",
     .glifo = ":/glifos/cor.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bbnSobre", .geometria = {317, 104, 27, 25},
     .dica = "Sobre...", .nomeAcessivel = "Sobre", .glifo = ":/glifos/sobre.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bnTabela", .geometria = {161, 104, 75, 25},
     .texto = "Tabela", .fonte = Botoes, .dica = "Mostra a Tabela de Cores",
     .glifo = ":/glifos/tabela.xpm"},
};
// clang-format on

// Each link label and what it opens.
const std::pair<const char *, QUrl> Links[] = {
    {"lbSite", QUrl(QString::fromUtf8(contato::Site))},
    {"lbEmail",
     QUrl(QStringLiteral("mailto:%1?Subject=<<Bandoro>>").arg(QString::fromUtf8(contato::Email)))},
    {"lblLattes", QUrl(QString::fromUtf8(contato::Lattes))},
    {"lblLinkedin", QUrl(QString::fromUtf8(contato::Linkedin))},
};

} // namespace

TfrPrincipal::TfrPrincipal(QWidget *pai)
    : QWidget(pai, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      abreLink_([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    PreparaFormulario(this, QStringLiteral("Bandoro 3.1"), {348, 254});
    // The start-up message needs none of the controls, and shows before the window does:
    // it comes first, so that the desktop shows it without waiting for them.
    FormCreate();
    ConstroiControles(this, Controles);
    DefineOrdemTabulacao(this,
                         {"pnMensagem", "bnFechar", "bnValor", "bnCor", "bbnSobre", "bnTabela"});

    auto *painel = findChild<QWidget *>(QStringLiteral("pnMensagem"));
    painel->setFocusPolicy(Qt::TabFocus);
    // The contact texts are ours, not the ones the layout was measured with: centre them.
    for (auto *rotulo : painel->findChildren<QLabel *>())
        CentralizaNoPainel(rotulo);
    for (const auto &link : Links) {
        auto *rotulo = findChild<QLabel *>(QLatin1String(link.first));
        rotulo->setMouseTracking(true);
        rotulo->installEventFilter(this);
        rotulo->setAccessibleDescription(
            QStringLiteral("Link para %1").arg(link.second.toString(QUrl::RemoveQuery)));
    }

    auto *bnFechar = findChild<QPushButton *>(QStringLiteral("bnFechar"));
    bnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(bnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(findChild<QPushButton *>(QStringLiteral("bnCor")), &QPushButton::clicked, this,
            &TfrPrincipal::AbreJanelaModal<TfrIDCores>);
    connect(findChild<QPushButton *>(QStringLiteral("bnValor")), &QPushButton::clicked, this,
            &TfrPrincipal::AbreJanelaModal<TfrIDValor>);
    connect(findChild<QPushButton *>(QStringLiteral("bnTabela")), &QPushButton::clicked, this,
            &TfrPrincipal::AbreJanelaModal<TfrTabelaCores>);
    connect(findChild<QPushButton *>(QStringLiteral("bbnSobre")), &QPushButton::clicked, this,
            &TfrPrincipal::bbnSobreClick);
}

bool TfrPrincipal::FonteSymbolInstalada(QStringList familias)
{
    const auto antes = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    std::sort(familias.begin(), familias.end(), antes);
    return std::binary_search(familias.cbegin(), familias.cend(), QStringLiteral("Symbol"), antes);
}

QString TfrPrincipal::TextoSobre()
{
    return QStringLiteral("Bandoro 3.1\n"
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
}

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

QUrl TfrPrincipal::DestinoLink(const QString &nomeRotulo)
{
    for (const auto &[nome, destino] : Links)
        if (nomeRotulo == QLatin1String(nome))
            return destino;
    return {};
}

void TfrPrincipal::FormCreate()
{
    const QString mensagem = TextoInicial(FonteSymbolInstalada(QFontDatabase::families()));
    QApplication::beep();
    MostraInformacao(this, mensagem);
}

void TfrPrincipal::bbnSobreClick()
{
    MostraInformacao(this, TextoSobre());
}

template <class Janela> void TfrPrincipal::AbreJanelaModal()
{
    // A calculator window shows its bands while it is built, before it is modal, and that
    // lets input through to this window: a second click must neither open a second window
    // nor close this one.
    if (janelaDeTrabalhoAberta_)
        return;
    const QScopedValueRollback aberta(janelaDeTrabalhoAberta_, true);
    // On the stack: the window goes away when it closes, and also when showing it throws.
    Janela janela(this);
    janela.exec();
}

void TfrPrincipal::closeEvent(QCloseEvent *evento)
{
    // Not from under a working window that is still being built (see AbreJanelaModal).
    if (!janelaDeTrabalhoAberta_ && Confirma(this, QStringLiteral("Deseja encerrar a aplicação?")))
        evento->accept();
    else
        evento->ignore();
}

bool TfrPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *rotulo = qobject_cast<QLabel *>(objeto);
    if (rotulo) {
        switch (evento->type()) {
        case QEvent::MouseMove:
            DestacaLink(rotulo, true);
            break;
        case QEvent::Leave:
            DestacaLink(rotulo, false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton &&
                rotulo->rect().contains(static_cast<QMouseEvent *>(evento)->position().toPoint()))
                abreLink_(DestinoLink(rotulo->objectName()));
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfrPrincipal::DestacaLink(QLabel *rotulo, bool destacado)
{
    QFont fonte = rotulo->font();
    fonte.setBold(destacado);
    fonte.setUnderline(true);
    rotulo->setFont(fonte);
    rotulo->adjustSize();
    CentralizaNoPainel(rotulo);
}

void TfrPrincipal::CentralizaNoPainel(QLabel *rotulo)
{
    // Integer division, truncating toward zero.
    rotulo->move((rotulo->parentWidget()->width() - rotulo->width()) / 2, rotulo->y());
}

} // namespace bandoro
