/*
 * Types marking codes into the SMD window and checks the value, tolerance range, colour bands,
 * equivalent markings and clipboard text that come out. Each test builds its own window, shows it
 * and feeds the code field through `Digita` or real key presses; the helpers then read the labels
 * back by object name. The window must be shown first, since the checks on swatches and drawings
 * rely on visibility. Values in `RotuloValor` end in W where the copied text has Ω.
 */
#include "ApoioJanelas.h"
#include "RespondeModais.h"

#include "config/Versao.h"
#include "report/CorQt.h"
#include "ui/Forma.h"
#include "ui/RotuloValor.h"
#include "ui/UCodigoSMD.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace bandoro;

class TesteJanelaSMD : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void aoAbrir();
    void codigosDigitados_data();
    void codigosDigitados();
    void codigoRecusadoDizPorQue();
    void copia();
    void copiaPeloTeclado_data();
    void copiaPeloTeclado();

private:
    std::unique_ptr<RespondeModais> modais_;
};

namespace {

// `nome` must be the object name of a `RotuloValor` inside the window, as the pointer found is
// used straight away.
QString Valor(QWidget *janela, const char *nome)
{
    return janela->findChild<RotuloValor *>(QLatin1String(nome))->Valor();
}

// The names under the swatches that show, left to right.
QStringList CoresMostradas(QWidget *janela)
{
    // A label in a window not yet shown counts as hidden, so without `show()` this list is empty
    // whatever the code typed.
    QStringList cores;
    for (int banda = 1; banda <= 5; ++banda) {
        auto *nome = janela->findChild<QLabel *>(QStringLiteral("lbCor%1").arg(banda));
        if (nome->isVisible())
            cores << nome->text();
    }
    return cores;
}

// The new code takes the place of the old one: after 472, typing 97a gives a message about 97A
// alone.
void Digita(TfrCodigoSMD &janela, const QString &codigo)
{
    DigitaNoCampo(janela.findChild<QLineEdit *>(QStringLiteral("edCodigo")), codigo);
}

} // namespace

void TesteJanelaSMD::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

// No test here queues an answer, so any dialog is a failure and there are no unused answers to
// look for.
void TesteJanelaSMD::cleanup()
{
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    modais_.reset();
}

void TesteJanelaSMD::aoAbrir()
{
    TfrCodigoSMD janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), BANDORO_NOME_E_VERSAO " - Código SMD");
    QCOMPARE(janela.findChild<QLineEdit *>(QStringLiteral("edCodigo"))->accessibleName(),
             "Código SMD");
    QCOMPARE(Texto(&janela, "lbDica"), "Digite o código impresso no resistor.");
    QVERIFY(CoresMostradas(&janela).isEmpty());
    // With nothing typed there is no reading at all, which is a different state from the zero-ohm
    // reading of 000.
    QVERIFY(!janela.LeituraAtual());
}

void TesteJanelaSMD::codigosDigitados_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("tolerados");
    QTest::addColumn<QStringList>("cores");
    QTest::addColumn<QString>("marcacoes");
    QTest::addColumn<QString>("desenho"); // the drawing that shows

    // 47 followed by two zeros is 4700; 5% of it is 235, hence 4465 to 4935. The markings leave
    // out the code that was typed, so 472 is not listed.
    QTest::newRow("472") << "472"
                         << "4.700W 5%"
                         << "4.465W ~ 4.935W"
                         << QStringList{"Amarelo", "Violeta", "Vermelho", "Dourado"}
                         << "Também marcado: 4701, 4K7"
                         << "desenho4";
    // EIA-96 code 01 stands for 100 and the letter C for a factor of 100, giving 10000 at 1%, so
    // 9900 to 10100. The small c is accepted, and three digits need the five-band drawing.
    QTest::newRow("01c-eia96") << "01c"
                               << "10.000W 1%"
                               << "9.900W ~ 10.100W"
                               << QStringList{"Marrom", "Preto", "Preto", "Vermelho", "Marrom"}
                               << "Também marcado: 103, 1002, 10K"
                               << "desenho5";
    // R marks the decimal point, so the gold third band multiplies 47 by 0,1.
    QTest::newRow("4R7") << "4R7"
                         << "4,7W 5%"
                         << "4,465W ~ 4,935W"
                         << QStringList{"Amarelo", "Violeta", "Dourado", "Dourado"}
                         << "Também marcado: 4R70"
                         << "desenho4";
    // Zero ohms has a single black band and no tolerance, so the range is empty. The four-band
    // drawing is the one used.
    QTest::newRow("zero") << "000"
                          << "0W"
                          << "" << QStringList{"Preto"} << "Também marcado: 0000, 0R"
                          << "desenho4";
    // Typed as one digit, so 000 now belongs among the other markings.
    QTest::newRow("zero-um-algarismo")
        << "0"
        << "0W"
        << "" << QStringList{"Preto"} << "Também marcado: 000, 0000, 0R"
        << "desenho4";
}

void TesteJanelaSMD::codigosDigitados()
{
    QFETCH(QString, codigo);
    QFETCH(QStringList, cores);
    QFETCH(QString, desenho);
    TfrCodigoSMD janela;
    janela.show();
    Digita(janela, codigo);
    // `QTEST` takes the expected value from the column named, which is why those columns have no
    // `QFETCH` above.
    QTEST(Valor(&janela, "lbValor"), "valor");
    QTEST(Valor(&janela, "lbValoresTolerados"), "tolerados");
    QCOMPARE(CoresMostradas(&janela), cores);
    QTEST(Texto(&janela, "lbMarcacoes"), "marcacoes");
    QVERIFY(janela.findChild<QWidget *>(desenho)->isVisible());
    // The stripes of the drawing in use have the bands' colours.
    for (int banda = 1; banda <= int(cores.size()); ++banda) {
        // The search starts at the drawing, so the stripe compared belongs to the one on display
        // and not to the other drawing.
        auto *listra = janela.findChild<QWidget *>(desenho)->findChild<Forma *>(
            QStringLiteral("shRCor%1").arg(banda));
        auto *amostra = janela.findChild<Forma *>(QStringLiteral("shCor%1").arg(banda));
        QCOMPARE(listra->Preenchimento(), amostra->Preenchimento());
    }
}

void TesteJanelaSMD::codigoRecusadoDizPorQue()
{
    TfrCodigoSMD janela;
    janela.show();
    // A good code goes first so that there is a reading to clear; otherwise the empty value below
    // would prove nothing.
    Digita(janela, QStringLiteral("472"));
    Digita(janela, QStringLiteral("97a"));
    QCOMPARE(Texto(&janela, "lbDica"), "\"97A\": o código EIA-96 vai de 01 a 96");
    QCOMPARE(Valor(&janela, "lbValor"), "");
    QVERIFY(CoresMostradas(&janela).isEmpty());
    QVERIFY(!janela.LeituraAtual());
}

void TesteJanelaSMD::copia()
{
    if (EmWayland())
        QSKIP("headless Weston has no seat, and so no clipboard");
    TfrCodigoSMD janela;
    janela.show();
    Digita(janela, QStringLiteral("4702"));
    // Emptied first, so text left by an earlier test cannot pass for the copy. 4702 is 470 with
    // two zeros, 47000, and 1% of it is 470.
    QGuiApplication::clipboard()->clear();
    janela.findChild<QAction *>(QStringLiteral("acaoCopiar"))->trigger();
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        "47.000 Ω ±1% (46.530 Ω ~ 47.470 Ω) — Amarelo, Violeta, Preto, Vermelho, Marrom — 47K");
}

void TesteJanelaSMD::copiaPeloTeclado_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("selecionados"); // the last characters, selected with Shift+Left
    QTest::addColumn<QString>("copiado");

    QTest::newRow("sem-selecao-copia-o-resultado")
        << "472" << 0
        << "4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7";
    // Typing leaves the cursor at the end, so two Shift+Left select the last two characters, 02.
    QTest::newRow("selecao-copia-o-trecho") << "4702" << 2 << "02";
}

// Ctrl+C typed in the code field, which keeps the keyboard all along: with nothing selected
// the window copies its result, with a selection the field copies that as usual.
void TesteJanelaSMD::copiaPeloTeclado()
{
    if (EmWayland())
        QSKIP("headless Weston has no seat: no active window, no clipboard, no typing in a "
              "text field");
    QFETCH(QString, codigo);
    QFETCH(int, selecionados);
    TfrCodigoSMD janela;
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // Nothing sets the focus, so this also checks that the window opens with the code field ready
    // for typing.
    QWidget *campo = QApplication::focusWidget();
    QCOMPARE(campo, janela.findChild<QLineEdit *>(QStringLiteral("edCodigo")));
    QTest::keyClicks(campo, codigo);
    for (int i = 0; i < selecionados; ++i)
        QTest::keyClick(campo, Qt::Key_Left, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier);
    QTEST(QGuiApplication::clipboard()->text(), "copiado");
    // Copying must leave both the focus and the typed code as they were, so the user can go on
    // typing.
    QCOMPARE(QApplication::focusWidget(), campo);
    QCOMPARE(janela.findChild<QLineEdit *>(QStringLiteral("edCodigo"))->text(), codigo);
}

// The .moc is included here because the `Q_OBJECT` class is declared in this .cpp and not in a
// header.
BANDORO_TESTE_GUI(TesteJanelaSMD)
#include "tst_janela_smd.moc"
