/*
 * Drives the main window through its real widgets: start-up message, captions, links, exit
 * question, context menu and the work windows it opens. The dialogs are modal, so a test queues an
 * answer in `modais_` before the action that raises the dialog; the queued function runs while the
 * dialog is up and must close it, and what it recorded is checked afterwards. `init` gives each
 * test a fresh answerer and `cleanup` fails the test if a dialog came unannounced or a queued
 * answer went unused. Tests that need the window already up get it from `CriaPrincipal`, which
 * also answers the start-up message.
 */
#include "RespondeModais.h"

#include "config/Contato.h"
#include "config/Versao.h"
#include "core/CalculadoraCores.h"
#include "ui/RotuloValor.h"
#include "ui/UCodigoSMD.h"
#include "ui/UEtiquetas.h"
#include "ui/UFoto.h"
#include "ui/UIDCores.h"
#include "ui/UIDValor.h"
#include "ui/UPrincipal.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using namespace bandoro;

// Qt Test runs the private slots in declaration order, and pairs a slot ending in `_data` with the
// test of the same name, which then runs once per row.
class TesteJanelaPrincipal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fonteSymbolNaLista_data();
    void fonteSymbolNaLista();
    void mensagemInicialSemSymbolTrazAviso();
    void mostraMensagemInicialAoCriar();
    void legendasEDicas();
    void sobreMostraOTextoSemAviso();
    void naoAoSairMantemAJanelaAberta();
    void simAoSairFechaAJanela();
    void destacaLinkERecentraliza();
    void linksAbremSeusDestinos_data();
    void linksAbremSeusDestinos();
    void janelasDeTrabalhoAbremSempreNovas();
    void menuDeContexto();
    void abreFotoPedida();
    void atalhosAbremJanelas_data();
    void atalhosAbremJanelas();

private:
    // Kept out of the slots section, since Qt Test would otherwise take it for a test.
    std::unique_ptr<TfrPrincipal> CriaPrincipal();

    // Lives from `init` to `cleanup`, so answers left over from one test or row cannot reach the
    // next.
    std::unique_ptr<RespondeModais> modais_;
};

void TesteJanelaPrincipal::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

// Runs after a failed test too, so one broken step in a dialog may be reported along with the
// dialogs it left unanswered. The reset comes last because both checks read the answerer.
void TesteJanelaPrincipal::cleanup()
{
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY2(modais_->TodasUsadas(), "an expected dialog never showed");
    modais_.reset();
}

// The constructor itself shows the start-up message, so the OK has to be queued before the window
// is built. The caller owns the window; destroying it sends no close event, so the exit question
// does not come up when a test ends with the window still open.
std::unique_ptr<TfrPrincipal> TesteJanelaPrincipal::CriaPrincipal()
{
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK")));
    auto principal = std::make_unique<TfrPrincipal>();
    principal->show();
    return principal;
}

// clang-format off
void TesteJanelaPrincipal::fonteSymbolNaLista_data()
{
    QTest::addColumn<QStringList>("familias");
    QTest::addColumn<bool>("instalada");

    // A family counts when its whole name is Symbol, in any case and at any place in the list. The
    // `so-prefixo` row guards against a prefix match: Symbola and Symbol Neu are other fonts.
    QTest::newRow("nome-exato") << QStringList{"Arial", "Symbol", "Verdana"} << true;
    QTest::newRow("minusculas") << QStringList{"arial", "symbol"} << true;
    QTest::newRow("maiusculas-fora-de-ordem") << QStringList{"Zapf", "SYMBOL", "Arial"} << true;
    QTest::newRow("so-prefixo") << QStringList{"Symbola", "Symbol Neu"} << false;
    QTest::newRow("lista-vazia") << QStringList{} << false;
}
// clang-format on

void TesteJanelaPrincipal::fonteSymbolNaLista()
{
    QFETCH(QStringList, familias);
    QFETCH(bool, instalada);
    QCOMPARE(TfrPrincipal::FonteSymbolInstalada(familias), instalada);
}

// Takes the font's presence as a parameter, so both texts are checked whatever fonts the machine
// has and without opening a window.
void TesteJanelaPrincipal::mensagemInicialSemSymbolTrazAviso()
{
    QCOMPARE(TfrPrincipal::TextoInicial(true), TfrPrincipal::TextoSobre());
    // Without the font the text is the about text with three lines in front: heading, indented
    // warning and a blank one. Hence the split at index 3, with the rest joined again and compared
    // whole.
    const QStringList linhas = TfrPrincipal::TextoInicial(false).split(QLatin1Char('\n'));
    QCOMPARE(linhas.mid(0, 3),
             QStringList({"Atenção!!!",
                          "  Você deve ter a fonte Symbol instalada em sua máquina para que este "
                          "software funcione corretamente.",
                          ""}));
    QCOMPARE(linhas.mid(3).join(QLatin1Char('\n')), TfrPrincipal::TextoSobre());

    // Pins the layout by line index: 11 lines, the version first, the author's heading third. A
    // line added to the about text moves these indexes.
    const QStringList sobre = TfrPrincipal::TextoSobre().split(QLatin1Char('\n'));
    QCOMPARE(sobre.size(), 11);
    QCOMPARE(sobre.first(), BANDORO_NOME_E_VERSAO);
    QCOMPARE(sobre[2], "Autor:");
    QVERIFY(sobre[8].startsWith("  + "));
    QCOMPARE(sobre.last(), "Problemas ou Bugs??? Entre em contato!!!");
}

// Builds the window directly instead of through `CriaPrincipal`, because the message has to be
// inspected while it is still on the screen.
void TesteJanelaPrincipal::mostraMensagemInicialAoCriar()
{
    QString mensagem;
    QString titulo;
    // Starts as true so that the check fails if the handler does not run; the handler sets it to
    // false and back to true on finding a visible main window.
    bool principalVisivel = true;
    modais_->Espera([&](QWidget *caixa) {
        principalVisivel = false;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (qobject_cast<TfrPrincipal *>(janela) && janela->isVisible())
                principalVisivel = true;
        QCOMPARE(static_cast<QMessageBox *>(caixa)->buttons().size(), 1);
        QCOMPARE(static_cast<QMessageBox *>(caixa)->icon(), QMessageBox::Information);
        // `ClicaBotao` returns a function, called here at once on the box. It goes last because
        // the click closes the box; it also stores the text and title compared below.
        RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem, &titulo)(caixa);
    });
    // The handler above runs inside this constructor, so its results are ready on the next line.
    TfrPrincipal principal;
    QCOMPARE(titulo, "Informação");
    QVERIFY2(!principalVisivel, "the start-up message must come before the main window");
    // The Symbol face was registered at start-up, so no warning.
    QCOMPARE(mensagem, TfrPrincipal::TextoSobre());
}

void TesteJanelaPrincipal::legendasEDicas()
{
    const auto principal = CriaPrincipal();
    QCOMPARE(principal->windowTitle(), BANDORO_NOME_E_VERSAO);
    QCOMPARE(principal->size(), QSize(348, 254));
    struct Botao {
        const char *nome, *texto, *dica, *nomeAcessivel;
        QRect geometria;
    };
    // The buttons form one row with gaps of 3 pixels: Cor ends at 5 + 75 = 80 and Valor starts at
    // 83, and so on to Sobre, which ends at 317 + 27 = 344 in a window 348 wide. Changing one
    // width means moving those to its right. `bbnSobre` has no caption, so its accessible name
    // cannot come from its text.
    const Botao botoes[] = {
        {"bnFechar", "Sai&r", "Encerra a Aplicação", "Sair", {239, 104, 75, 25}},
        {"bnValor", "&Valor", "Identifica os Resistores pelo Valor", "Valor", {83, 104, 75, 25}},
        {"bnCor", "&Cor", "Identifica os Resistores pela Cor", "Cor", {5, 104, 75, 25}},
        {"bbnSobre", "", "Sobre...", "Sobre", {317, 104, 27, 25}},
        {"bnTabela", "Tabela", "Mostra a Tabela de Cores", "Tabela", {161, 104, 75, 25}},
    };
    for (const Botao &b : botoes) {
        auto *botao = principal->findChild<QPushButton *>(QLatin1String(b.nome));
        QVERIFY2(botao, b.nome);
        // The literals hold UTF-8 bytes, and `fromUtf8` keeps the accents in the tooltips.
        QCOMPARE(botao->text(), QString::fromUtf8(b.texto));
        QCOMPARE(botao->toolTip(), QString::fromUtf8(b.dica));
        QCOMPARE(botao->geometry(), b.geometria);
        QVERIFY(!botao->icon().isNull());
        // Screen readers say the caption without its accelerator, then the tooltip.
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(botao);
        QCOMPARE(acessivel->text(QAccessible::Name), QString::fromUtf8(b.nomeAcessivel));
        QCOMPARE(acessivel->text(QAccessible::Description), QString::fromUtf8(b.dica));
    }
    QCOMPARE(principal->findChild<QLabel *>("lblLattes")->text(),
             "Currículo na plataforma Lattes (CNPq)");
    QCOMPARE(principal->findChild<QLabel *>("lblLinkedin")->text(), "Currículo Linkedin");
}

void TesteJanelaPrincipal::sobreMostraOTextoSemAviso()
{
    const auto principal = CriaPrincipal();
    QString mensagem;
    QString titulo;
    // The OK for the start-up message was used up in `CriaPrincipal`; this second one is for the
    // box the button opens.
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem, &titulo));
    QTest::mouseClick(principal->findChild<QPushButton *>("bbnSobre"), Qt::LeftButton);
    QCOMPARE(titulo, "Informação");
    QCOMPARE(mensagem, TfrPrincipal::TextoSobre());
}

// Refusing has to keep the window by both ways out, the button and the window's close request, and
// each asks its own question, so each needs its own answer queued.
void TesteJanelaPrincipal::naoAoSairMantemAJanelaAberta()
{
    const auto principal = CriaPrincipal();
    QString mensagem;
    QString titulo;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("&Não"), &mensagem, &titulo));
    QTest::mouseClick(principal->findChild<QPushButton *>("bnFechar"), Qt::LeftButton);
    QCOMPARE(titulo, "Confirmação");
    QCOMPARE(mensagem, "Deseja encerrar a aplicação?");
    QVERIFY(principal->isVisible());

    // The window's own close request goes the same way.
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("&Não")));
    // `close()` returns false when the close event is ignored, which is how the refusal shows
    // here.
    QVERIFY(!principal->close());
    QVERIFY(principal->isVisible());
}

void TesteJanelaPrincipal::simAoSairFechaAJanela()
{
    if (EmWayland())
        QSKIP("accelerators need an active window, which only the compositor can give");
    const auto principal = CriaPrincipal();
    principal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(principal.get()));
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("&Sim")));
    // Alt+R comes from the caption `Sai&r`, so a change of accelerator there must be made here
    // too.
    QTest::keyClick(principal.get(), Qt::Key_R, Qt::AltModifier);
    // An accelerator animates the click before it happens.
    QTRY_VERIFY(!principal->isVisible());
}

void TesteJanelaPrincipal::destacaLinkERecentraliza()
{
    if (EmWayland())
        QSKIP("hovering needs the pointer over the window, which only the compositor moves");
    const auto principal = CriaPrincipal();
    auto *painel = principal->findChild<QWidget *>("pnMensagem");
    auto *email = principal->findChild<QLabel *>("lbEmail");
    // Taken before the pointer arrives, as the reference for the growth on hover and for the
    // return to the same width afterwards.
    const int larguraNormal = email->width();

    QTest::mouseMove(email, QPoint(5, 5));
    QVERIFY(email->font().bold());
    QVERIFY(email->font().underline());
    QVERIFY(email->width() > larguraNormal);
    // Bold text makes the label wider, so it has to be placed again to stay centred in the panel.
    // The halving is integer division, as an odd remainder would otherwise differ by a pixel.
    QCOMPARE(email->x(), (painel->width() - email->width()) / 2);

    // A leave event sent by hand ends the hover without depending on where the pointer could be
    // moved to. The underline stays; the bold goes.
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(email, &saida);
    QVERIFY(!email->font().bold());
    QVERIFY(email->font().underline());
    QCOMPARE(email->width(), larguraNormal);
    QCOMPARE(email->x(), (painel->width() - email->width()) / 2);
}

// clang-format off
void TesteJanelaPrincipal::linksAbremSeusDestinos_data()
{
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("esquema");
    QTest::addColumn<QString>("destino");

    QTest::newRow("site") << "lbSite" << "http" << contato::Site;
    // The subject has angle brackets, which a URL carries percent-encoded; this row is there to
    // check that they survive the trip.
    QTest::newRow("email-com-assunto") << "lbEmail" << "mailto" << QStringLiteral("mailto:%1?Subject=<<Bandoro>>").arg(contato::Email);
    QTest::newRow("lattes") << "lblLattes" << "http" << contato::Lattes;
    QTest::newRow("linkedin") << "lblLinkedin" << "http" << contato::Linkedin;
}
// clang-format on

void TesteJanelaPrincipal::linksAbremSeusDestinos()
{
    QFETCH(QString, rotulo);
    QFETCH(QString, esquema);
    QFETCH(QString, destino);

    const auto principal = CriaPrincipal();
    QList<QUrl> abertos;
    // Replaces the opener, so the click records the URL and no browser or mail program starts.
    principal->DefineAbridorLinks([&abertos](const QUrl &url) { abertos << url; });
    QTest::mouseClick(principal->findChild<QLabel *>(rotulo), Qt::LeftButton);
    QCOMPARE(abertos.size(), 1);
    // Both sides go through `QUrl`, so the encoding of the brackets is the same in each; the query
    // is decoded further down to compare the subject as people read it.
    QCOMPARE(abertos.first(), QUrl(destino));
    QCOMPARE(abertos.first().scheme(), esquema);
    QVERIFY(abertos.first().isValid());
    if (esquema == QLatin1String("mailto")) {
        // In a mailto URL the path is the address, which must match the one shown on the label.
        QCOMPARE(abertos.first().path(), principal->findChild<QLabel *>("lbEmail")->text());
        QCOMPARE(QUrlQuery(abertos.first()).queryItemValue("Subject", QUrl::FullyDecoded),
                 "<<Bandoro>>");
    }
}

void TesteJanelaPrincipal::janelasDeTrabalhoAbremSempreNovas()
{
    const auto principal = CriaPrincipal();
    // Two passes are needed to tell a new window from a reused one: the first leaves the colour
    // window at 10W, so a reused one would open the second time with 10W where 0W is expected.
    for (int abertura = 1; abertura <= 2; ++abertura) {
        QString finalAoAbrir;
        modais_->Espera([&](QWidget *janela) {
            auto *cores = qobject_cast<TfrIDCores *>(janela);
            QVERIFY(cores);
            QCOMPARE(cores->parentWidget(), principal.get());
            finalAoAbrir = cores->findChild<RotuloValor *>("lbFinal")->Valor();
            // Leave it changed: the next opening must not see it.
            QTest::keyClick(cores->findChild<QWidget *>("udCor1"), Qt::Key_Up);
            QCOMPARE(cores->findChild<RotuloValor *>("lbFinal")->Valor(), "10W");
            QTest::mouseClick(cores->findChild<QPushButton *>("bnFechar"), Qt::LeftButton);
        });
        QTest::mouseClick(principal->findChild<QPushButton *>("bnCor"), Qt::LeftButton);
        QCOMPARE(finalAoAbrir, "0W");
        // The window is a child of the main one, so without being deleted after closing it would
        // stay here and pile up with each opening.
        QVERIFY(principal->findChildren<TfrIDCores *>().isEmpty());

        QString valorAoAbrir;
        modais_->Espera([&](QWidget *janela) {
            auto *valor = qobject_cast<TfrIDValor *>(janela);
            QVERIFY(valor);
            valorAoAbrir = valor->findChild<RotuloValor *>("lbValorCalculado")->Valor();
            // Changes the selection before rejecting, so the second pass would notice a kept
            // window here as well.
            QTest::keyClick(valor->findChild<QComboBox *>("cbBanda1"), Qt::Key_Down);
            valor->reject();
        });
        QTest::mouseClick(principal->findChild<QPushButton *>("bnValor"), Qt::LeftButton);
        QCOMPARE(valorAoAbrir, "0W 5%");
        QVERIFY(principal->findChildren<TfrIDValor *>().isEmpty());
    }
}

void TesteJanelaPrincipal::menuDeContexto()
{
    const auto principal = CriaPrincipal();
    // With this policy Qt builds the menu from the widget's own actions, so comparing `actions()`
    // checks the menu without popping it up. Separators have no text and are written as a dash.
    QCOMPARE(principal->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList itens;
    for (QAction *acao : principal->actions())
        itens << (acao->isSeparator() ? QStringLiteral("-") : acao->text());
    QCOMPARE(itens, QStringList({"Por &Cor", "Por &Valor", "&Tabela de Cores", "-", "Código &SMD…",
                                 "&Etiquetas…", "&Foto…"}));
}

// `bandoro FOTO.jpg`: the photo window opens over the main one, reading that photo.
void TesteJanelaPrincipal::abreFotoPedida()
{
    const auto principal = CriaPrincipal();
    QString resultado;
    modais_->Espera([&](QWidget *janela) {
        auto *foto = qobject_cast<TfrFoto *>(janela);
        QVERIFY(foto);
        // Polled rather than spied on: built with MinGW, the signal's address taken here is
        // not the library's own, so a spy on it is not valid on Windows.
        QTRY_VERIFY_WITH_TIMEOUT(!foto->Lendo(), 20000);
        resultado = foto->findChild<QLabel *>(QStringLiteral("lbResultado"))->text();
        foto->reject();
    });
    principal->AbreFoto(QStringLiteral(BANDORO_FOTOS "/sintetico-4k7.png"));
    // Waits for the handler whether `AbreFoto` returns after the dialog has closed or before it
    // shows.
    QTRY_VERIFY(modais_->TodasUsadas());
    QCOMPARE(resultado,
             "4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7");
}

void TesteJanelaPrincipal::atalhosAbremJanelas_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("classe");

    // Each row gives the key pressed with Ctrl, the object name of the action it stands for and
    // the class expected. The class name is read from the meta-object, so it follows a renamed
    // class or namespace.
    QTest::newRow("ctrl-m-codigo-smd")
        << int(Qt::Key_M) << "acaoCodigoSMD" << TfrCodigoSMD::staticMetaObject.className();
    QTest::newRow("ctrl-e-etiquetas")
        << int(Qt::Key_E) << "acaoEtiquetas" << TfrEtiquetas::staticMetaObject.className();
    QTest::newRow("ctrl-f-foto") << int(Qt::Key_F) << "acaoFoto"
                                 << TfrFoto::staticMetaObject.className();
}

void TesteJanelaPrincipal::atalhosAbremJanelas()
{
    QFETCH(int, tecla);
    QFETCH(QString, acao);
    QFETCH(QString, classe);
    const auto principal = CriaPrincipal();
    QString aberta;
    modais_->Espera([&](QWidget *janela) {
        aberta = QString::fromLatin1(janela->metaObject()->className());
        // The name is noted before rejecting, while the window surely exists; rejecting lets the
        // call that opened it go on.
        qobject_cast<QDialog *>(janela)->reject();
    });
    principal->activateWindow();
    if (!EmWayland() && QTest::qWaitForWindowActive(principal.get()))
        QTest::keyClick(principal.get(), Qt::Key(tecla), Qt::ControlModifier);
    else // headless Weston cannot activate a window: the action the key stands for
        principal->findChild<QAction *>(acao)->trigger();
    QCOMPARE(aberta, classe);
    QVERIFY(principal->findChildren<QDialog *>().isEmpty());
}

// The class with `Q_OBJECT` is declared in a .cpp file, so its generated .moc has to be included
// after it.
BANDORO_TESTE_GUI(TesteJanelaPrincipal)
#include "tst_janela_principal.moc"
