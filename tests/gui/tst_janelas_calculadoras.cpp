/*
 * Operates two resistor calculators as a user would, one set by colour with up-down controls and
 * one set by value with drop-down lists, and compares the labels, drawn stripes, tooltips and
 * copied text with known results. Small helpers find widgets by object name, send the clicks and
 * keys and read the results back. The first groups of tests use the windows with the four bands
 * they open with; the last group switches between three and six bands. Ohm values read from the
 * windows' value labels end in W, because the Symbol font draws that letter as an omega.
 */
#include "RespondeModais.h"

#include "config/Versao.h"
#include "core/CalculadoraCores.h"
#include "report/CorQt.h"
#include "ui/ControleSobeDesce.h"
#include "ui/Forma.h"
#include "ui/JanelaFaixas.h"
#include "ui/RotuloValor.h"
#include "ui/UIDCores.h"
#include "ui/UIDValor.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace bandoro;

using Indices = QList<int>;

// Data rows use Indices for three different things: numbers of clicks, positions in a control or
// list, and indices into CoresBanda. They agree for the digits but not for tolerances or metals,
// so the column's name tells which is meant.
class TesteJanelasCalculadoras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void coresAoAbrir();
    void coresPassosPeloMouse_data();
    void coresPassosPeloMouse();
    void coresNaoPassaDosLimites();
    void coresTeclasSobemEDescem();
    void coresRajadaDePassosTerminaCoerente();
    void coresGeometriaETabulacao();

    void valorAoAbrir();
    void valorEscolhasPeloTeclado_data();
    void valorEscolhasPeloTeclado();
    void valorPrimeiroDigitoVazioDesabilitaMultiplicador();
    void valorListasSoAceitamEscolhas();
    void valorTabulacao();

    void copiaODaJanela_data();
    void copiaODaJanela();

    void faixasVoltamAoProjetado_data();
    void faixasVoltamAoProjetado();
    void faixasCincoPorCor();
    void faixasSeisPorValor();
    void faixasMenuDeContexto();
    void faixasTrocaPedidaDuranteUmPasso();

private:
    std::unique_ptr<RespondeModais> modais_;
};

namespace {

// Clicks five pixels inside the top or bottom edge, halfway across. On a control 13 wide and 40
// high that is (6, 5) for up and (6, 35) for down. One click moves the control one position,
// unless it is at its limit.
void ClicaSeta(QWidget *sobeDesce, bool paraCima)
{
    const QPoint ponto(sobeDesce->width() / 2, paraCima ? 5 : sobeDesce->height() - 5);
    QTest::mouseClick(sobeDesce, Qt::LeftButton, {}, ponto);
}

// Bands count from 1. The result is null for a band that the window does not have at the moment,
// and a pointer taken before a change in the number of bands should not be used after it.
ControleSobeDesce *SobeDesce(QWidget *janela, int banda)
{
    return janela->findChild<ControleSobeDesce *>(QStringLiteral("udCor%1").arg(banda));
}

// For the labels of type RotuloValor, whose value is read through their own accessor. Texto()
// below serves the plain labels.
QString Valor(QWidget *janela, const char *nome)
{
    return janela->findChild<RotuloValor *>(QLatin1String(nome))->Valor();
}

QString Texto(QWidget *janela, const QString &nome)
{
    return janela->findChild<QLabel *>(nome)->text();
}

// Each band must show the same colour in swatch and stripe, and its name.
void ConfereBandas(QWidget *janela, const Indices &cores)
{
    // Expects four bands, with cores[0] belonging to band 1. Indices 0 to 9 run from Preto to
    // Branco, 10 is Dourado and 11 is Prata. A failed QCOMPARE leaves only this helper: the test
    // is marked as failed, but its caller carries on.
    for (int banda = 1; banda <= 4; ++banda) {
        const int indice = cores[banda - 1];
        const QColor esperada = CorQt(CoresBanda[indice]);
        QCOMPARE(janela->findChild<Forma *>(QStringLiteral("shCor%1").arg(banda))->Preenchimento(),
                 esperada);
        QCOMPARE(janela->findChild<Forma *>(QStringLiteral("shRCor%1").arg(banda))->Preenchimento(),
                 esperada);
        QCOMPARE(Texto(janela, QStringLiteral("lbCor%1").arg(banda)),
                 QString::fromUtf8(NomesCores[indice]));
    }
}

// Lists the names of quantos tab stops, beginning with the widget that has the focus, so the
// caller must set the focus first. Asking for one more than the number of stops brings the first
// name round again and shows that the ring closes. It goes by focus policy alone and does not look
// at whether a widget is enabled.
QStringList OrdemTabulacao(QWidget *janela, int quantos)
{
    QStringList nomes;
    QWidget *atual = janela->focusWidget();
    for (int i = 0; i < quantos && atual; ++i) {
        nomes << atual->objectName();
        atual = atual->nextInFocusChain();
        while (atual && !(atual->focusPolicy() & Qt::TabFocus))
            atual = atual->nextInFocusChain();
    }
    return nomes;
}

// Works on the closed list, where a Down key selects the next item at once. A disabled list
// ignores keys, so for cbBanda3 to take anything but item 0, cbBanda1 must have been given a digit
// before.
void EscolhePeloTeclado(QComboBox *lista, int indice)
{
    // The list starts wherever it is; Home and Down are what a user would press.
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->currentIndex(), indice);
}

} // namespace

void TesteJanelasCalculadoras::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

void TesteJanelasCalculadoras::cleanup()
{
    // No test in this class announces a dialog, so it is enough to check that none came up.
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    modais_.reset();
}

void TesteJanelasCalculadoras::coresAoAbrir()
{
    TfrIDCores janela;
    QCOMPARE(janela.windowTitle(), BANDORO_NOME_E_VERSAO " - Por Cor");
    QCOMPARE(janela.size(), QSize(475, 299));
    QCOMPARE(Valor(&janela, "lbFinal"), "0W");
    QCOMPARE(Valor(&janela, "lbValoresTolerados"), "0W ~ 0W");
    QCOMPARE(Texto(&janela, "lbMargem"), "Valores Tolerados: 1%");
    // This label shows the zeros that the multiplier appends. At position 0 there are none, and a
    // single space is left.
    QCOMPARE(Texto(&janela, "lbVal3"), " ");
    QCOMPARE(Texto(&janela, "lbVal4"), "1%");
    // The tolerance control starts at position 0, which is 1% and therefore Marrom, index 1. The
    // other three bands start at Preto.
    ConfereBandas(&janela, {0, 0, 0, 1});
}

// clang-format off
void TesteJanelasCalculadoras::coresPassosPeloMouse_data()
{
    // Clicks per band, counted from the opening position 0, so they are also the final positions.
    QTest::addColumn<Indices>("passos");
    QTest::addColumn<QStringList>("valores"); // lbVal1..4
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("faixa");
    QTest::addColumn<QString>("margem");
    QTest::addColumn<Indices>("cores");

    // 47 with three zeros is 47.000, and 1% of it is 470, which gives 46.530 to 47.470.
    QTest::newRow("amarelo-violeta-laranja-marrom")
        << Indices{4, 7, 3, 0} << QStringList{"4", "7", "000", "1%"} << "47.000W"
        << "46.530W ~ 47.470W" << "Valores Tolerados: 1%" << Indices{4, 7, 3, 1};
    // The multiplier goes from Violeta at position 7 straight to Dourado at position 8, so its
    // colour index is 10 and not 8. 47 / 10 is 4,7, and 5% of that is 0,235. Tolerance position 4
    // is Dourado as well.
    QTest::newRow("multiplicador-oito-passos-dourado")
        << Indices{4, 7, 8, 4} << QStringList{"4", "7", "/10", "5%"} << "4,7W"
        << "4,465W ~ 4,935W" << "Valores Tolerados: 5%" << Indices{4, 7, 10, 10};
    // The highest digits with the largest multiplier: 99 with seven zeros, plus or minus
    // 99.000.000. The upper limit goes past a thousand million, so it needs a fourth group of
    // digits.
    QTest::newRow("branco-branco-violeta-prata")
        << Indices{9, 9, 7, 5} << QStringList{"9", "9", "0000000", "10%"} << "990.000.000W"
        << "891.000.000W ~ 1.089.000.000W" << "Valores Tolerados: 10%" << Indices{9, 9, 7, 11};
}
// clang-format on

void TesteJanelasCalculadoras::coresPassosPeloMouse()
{
    QFETCH(Indices, passos);
    QFETCH(QStringList, valores);
    QFETCH(QString, ideal);
    QFETCH(QString, faixa);
    QFETCH(QString, margem);
    QFETCH(Indices, cores);

    TfrIDCores janela;
    janela.show();
    for (int banda = 1; banda <= 4; ++banda)
        for (int i = 0; i < passos[banda - 1]; ++i)
            ClicaSeta(SobeDesce(&janela, banda), true);

    for (int banda = 1; banda <= 4; ++banda)
        QCOMPARE(Texto(&janela, QStringLiteral("lbVal%1").arg(banda)), valores[banda - 1]);
    QCOMPARE(Valor(&janela, "lbFinal"), ideal);
    QCOMPARE(Valor(&janela, "lbValoresTolerados"), faixa);
    QCOMPARE(Texto(&janela, "lbMargem"), margem);
    ConfereBandas(&janela, cores);
}

void TesteJanelasCalculadoras::coresNaoPassaDosLimites()
{
    TfrIDCores janela;
    janela.show();
    auto *tolerancia = SobeDesce(&janela, 4);
    // Four clicks from 1% lead to 5%, and the fifth, below, to 10% at position 5, the last one.
    for (int i = 0; i < 4; ++i)
        ClicaSeta(tolerancia, true);
    QCOMPARE(Texto(&janela, "lbCor4"), "Dourado");
    QCOMPARE(Texto(&janela, "lbVal4"), "5%");
    ClicaSeta(tolerancia, true);
    QCOMPARE(Texto(&janela, "lbCor4"), "Prata");
    QCOMPARE(Texto(&janela, "lbVal4"), "10%");

    // The spy is created only after the control has reached its end, so it counts just the two
    // clicks that must have no effect. Passou must not be emitted for them.
    QSignalSpy passos(tolerancia, &ControleSobeDesce::Passou);
    ClicaSeta(tolerancia, true);
    ClicaSeta(tolerancia, true);
    QCOMPARE(passos.count(), 0);
    QCOMPARE(tolerancia->Posicao(), 5);
    QCOMPARE(Texto(&janela, "lbVal4"), "10%");

    auto *primeira = SobeDesce(&janela, 1);
    ClicaSeta(primeira, false);
    QCOMPARE(primeira->Posicao(), 0);
    // Three clicks more than the nine that reach Branco. The control must stay at 9 and not wrap
    // round to 0.
    for (int i = 0; i < 12; ++i)
        ClicaSeta(primeira, true);
    QCOMPARE(primeira->Posicao(), 9);
    QCOMPARE(Texto(&janela, "lbCor1"), "Branco");
}

void TesteJanelasCalculadoras::coresTeclasSobemEDescem()
{
    TfrIDCores janela;
    janela.show();
    auto *multiplicador = SobeDesce(&janela, 3);
    multiplicador->setFocus();
    // Nine steps lead to the last multiplier position, past Dourado at 8 to Prata at 9. The Down
    // key then goes back by one.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(multiplicador, Qt::Key_Up);
    QCOMPARE(Texto(&janela, "lbCor3"), "Prata");
    QCOMPARE(Texto(&janela, "lbVal3"), "/100");
    QTest::keyClick(multiplicador, Qt::Key_Down);
    QCOMPARE(Texto(&janela, "lbCor3"), "Dourado");
    QCOMPARE(Texto(&janela, "lbVal3"), "/10");
}

// Steps queued faster than they are handled run inside each other's MostraBanda; once the
// last one is done the window must show what a fresh computation of the final positions
// gives.
void TesteJanelasCalculadoras::coresRajadaDePassosTerminaCoerente()
{
    TfrIDCores janela;
    janela.show();
    // The order matters, because a control stops at its limits. Band 1 goes up 6 and down 2 to end
    // at 4, band 2 goes from 3 towards 12 and stops at 9, band 3 ends at 7 - 4 = 3, and band 4
    // goes from 2 towards 7 and stops at 5.
    const struct {
        int banda;
        int cliques;
        bool paraCima;
    } rajada[] = {{1, 6, true},  {2, 3, true},  {3, 7, true}, {4, 2, true},
                  {1, 2, false}, {3, 4, false}, {2, 9, true}, {4, 5, true}};
    for (const auto &r : rajada) {
        QWidget *alvo = SobeDesce(&janela, r.banda);
        // The same points as in ClicaSeta(), but the events are posted and not sent. Nothing is
        // handled until processEvents() below, by which time the whole burst is waiting.
        const QPointF ponto(alvo->width() / 2.0, r.paraCima ? 5 : alvo->height() - 5);
        for (int i = 0; i < r.cliques; ++i) {
            // The event queue takes ownership of posted events and deletes them, so they must be
            // created with new.
            QCoreApplication::postEvent(alvo, new QMouseEvent(QEvent::MouseButtonPress, ponto,
                                                              alvo->mapToGlobal(ponto),
                                                              Qt::LeftButton, Qt::LeftButton, {}));
            // The last button argument is the state after the event, so a release of the only
            // pressed button carries NoButton.
            QCoreApplication::postEvent(alvo, new QMouseEvent(QEvent::MouseButtonRelease, ponto,
                                                              alvo->mapToGlobal(ponto),
                                                              Qt::LeftButton, Qt::NoButton, {}));
        }
    }
    QCoreApplication::processEvents();

    // A separate calculator is set to the final positions of the controls in one go. Its results
    // do not depend on the order in which the window handled the steps, so a label left over from
    // an outdated step shows up as a difference. The expected end positions of bands 1 and 4 are
    // checked on their own, since the calculator would agree with any position.
    CalculadoraCores esperada;
    for (int banda = 1; banda <= 4; ++banda)
        esperada.Passo(banda, SobeDesce(&janela, banda)->Posicao());
    QCOMPARE(SobeDesce(&janela, 1)->Posicao(), 4);
    QCOMPARE(SobeDesce(&janela, 4)->Posicao(), 5);
    QCOMPARE(Valor(&janela, "lbFinal"), QString::fromStdString(esperada.Valor()));
    QCOMPARE(Valor(&janela, "lbValoresTolerados"),
             QString::fromStdString(esperada.ValoresTolerados()));
    QCOMPARE(Texto(&janela, "lbMargem"), QString::fromStdString(esperada.Margem()));
    for (int banda = 1; banda <= 4; ++banda)
        QCOMPARE(Texto(&janela, QStringLiteral("lbVal%1").arg(banda)),
                 QString::fromStdString(esperada.TextoBanda(banda)));
    ConfereBandas(&janela, {esperada.IndiceCor(1), esperada.IndiceCor(2), esperada.IndiceCor(3),
                            esperada.IndiceCor(4)});
}

void TesteJanelasCalculadoras::coresGeometriaETabulacao()
{
    TfrIDCores janela;
    janela.show();
    // The swatch ends at 366 + 90 = 456, and its up-down control starts one pixel further on, with
    // the same top and height.
    QCOMPARE(janela.findChild<QWidget *>("shCor4")->geometry(), QRect(366, 31, 90, 40));
    QCOMPARE(janela.findChild<QWidget *>("udCor4")->geometry(), QRect(457, 31, 13, 40));
    QCOMPARE(janela.findChild<QWidget *>("lbFinal")->pos(), QPoint(236, 164));
    QCOMPARE(janela.findChild<QWidget *>("lbFinal")->font().family(), "Symbol");
    QCOMPARE(janela.findChild<QWidget *>("lbFinal")->font().pixelSize(), 36);
    // Drawing anchored at (32, 153); the left lead starts 23 pixels before the anchor.
    QCOMPARE(janela.findChild<QWidget *>("shRPE")->pos(), QPoint(32, 153));
    QCOMPARE(janela.findChild<QWidget *>("shCRVE")->geometry(), QRect(9, 184, 4, 57));
    QCOMPARE(janela.findChild<QWidget *>("shRCor4")->geometry(), QRect(144, 166, 12, 40));

    auto *fechar = janela.findChild<QPushButton *>("bnFechar");
    QCOMPARE(fechar->text(), "&Fechar");
    QCOMPARE(fechar->toolTip(), "Fecha esta janela");

    // There are five tab stops, and the sixth name asked for must be udCor1 again.
    SobeDesce(&janela, 1)->setFocus();
    QCOMPARE(OrdemTabulacao(&janela, 6),
             QStringList({"udCor1", "udCor2", "udCor3", "udCor4", "bnFechar", "udCor1"}));

    // QSKIP ends the test function, so the check that needs an active window comes last and the
    // ones above still run on Wayland.
    if (EmWayland())
        QSKIP("accelerators need an active window, which only the compositor can give");
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // Alt+F comes from the ampersand in "&Fechar".
    QTest::keyClick(&janela, Qt::Key_F, Qt::AltModifier);
    // An accelerator animates the click before it happens.
    QTRY_COMPARE(janela.result(), int(QDialog::Accepted));
    QVERIFY(!janela.isVisible());
}

void TesteJanelasCalculadoras::valorAoAbrir()
{
    TfrIDValor janela;
    QCOMPARE(janela.windowTitle(), BANDORO_NOME_E_VERSAO " - Por Valor");
    QCOMPARE(janela.size(), QSize(348, 366));
    QCOMPARE(Valor(&janela, "lbValorCalculado"), "0W 5%");
    QCOMPARE(Valor(&janela, "lbValoresTolerados"), "0W ~ 0W");
    // The multiplier list is enabled only once the first digit is something other than item 0.
    QVERIFY(!janela.findChild<QComboBox *>("cbBanda3")->isEnabled());
    QCOMPARE(janela.findChild<QComboBox *>("cbBanda4")->currentText(), "5%");
    // This window opens with a tolerance of 5%, Dourado, whereas the by-colour window opens with
    // 1%. Digits not yet chosen count as zero and are drawn as Preto.
    ConfereBandas(&janela, {0, 0, 0, 10});
}

// clang-format off
void TesteJanelasCalculadoras::valorEscolhasPeloTeclado_data()
{
    // Item numbers for cbBanda1 to cbBanda4, in that order.
    QTest::addColumn<Indices>("itens");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("faixa");
    QTest::addColumn<Indices>("cores");

    // 5% of 47.000 is 2.350, which gives 44.650 to 49.350. Tolerance item 4 is drawn with colour
    // index 10.
    QTest::newRow("4-7-.000-5%") << Indices{4, 7, 3, 4} << "47.000W 5%" << "44.650W ~ 49.350W"
                                 << Indices{4, 7, 3, 10};
    QTest::newRow("4-7-0.000.000-1%") << Indices{4, 7, 7, 0} << "470.000.000W 1%"
                                      << "465.300.000W ~ 474.700.000W" << Indices{4, 7, 7, 1};
    // Multiplier item 9 and tolerance item 5 are different positions for the same colour, Prata,
    // index 11. 47 / 100 is 0,47, and 10% of that is 0,047.
    QTest::newRow("4-7-/100-10%") << Indices{4, 7, 9, 5} << "0,47W 10%" << "0,423W ~ 0,517W"
                                  << Indices{4, 7, 11, 11};
}
// clang-format on

void TesteJanelasCalculadoras::valorEscolhasPeloTeclado()
{
    QFETCH(Indices, itens);
    QFETCH(QString, valor);
    QFETCH(QString, faixa);
    QFETCH(Indices, cores);

    TfrIDValor janela;
    janela.show();
    // The lists must be filled in ascending order, because the choice in cbBanda1 is what enables
    // cbBanda3.
    for (int lista = 1; lista <= 4; ++lista)
        EscolhePeloTeclado(janela.findChild<QComboBox *>(QStringLiteral("cbBanda%1").arg(lista)),
                           itens[lista - 1]);
    QCOMPARE(Valor(&janela, "lbValorCalculado"), valor);
    QCOMPARE(Valor(&janela, "lbValoresTolerados"), faixa);
    ConfereBandas(&janela, cores);
}

void TesteJanelasCalculadoras::valorPrimeiroDigitoVazioDesabilitaMultiplicador()
{
    TfrIDValor janela;
    janela.show();
    auto *primeiro = janela.findChild<QComboBox *>("cbBanda1");
    auto *segundo = janela.findChild<QComboBox *>("cbBanda2");
    auto *multiplicador = janela.findChild<QComboBox *>("cbBanda3");

    EscolhePeloTeclado(primeiro, 4);
    QVERIFY(multiplicador->isEnabled());
    EscolhePeloTeclado(segundo, 7);
    // Item 8 divides by 10, so the 47 chosen so far becomes 4,7.
    EscolhePeloTeclado(multiplicador, 8);
    QCOMPARE(Valor(&janela, "lbValorCalculado"), "4,7W 5%");

    // Taking the first digit back must also put the multiplier back to item 0. If the division by
    // 10 stayed behind in the disabled list, the result would be 0,7.
    EscolhePeloTeclado(primeiro, 0);
    QVERIFY(!multiplicador->isEnabled());
    QCOMPARE(multiplicador->currentIndex(), 0);
    QCOMPARE(multiplicador->currentText(), "");
    // What remains is 07 without a multiplier, that is 7, and 5% of it is 0,35.
    QCOMPARE(Valor(&janela, "lbValorCalculado"), "7W 5%");
    QCOMPARE(Valor(&janela, "lbValoresTolerados"), "6,65W ~ 7,35W");
    ConfereBandas(&janela, {0, 7, 0, 10});
}

void TesteJanelasCalculadoras::valorListasSoAceitamEscolhas()
{
    TfrIDValor janela;
    const QStringList nomes{"cbBanda1", "cbBanda2", "cbBanda3", "cbBanda4"};
    // These counts set the limits for the item numbers in the data rows: 0 to 9 for digits and
    // multiplier, 0 to 5 for the tolerance.
    const int quantidades[] = {10, 10, 10, 6};
    for (int i = 0; i < 4; ++i) {
        auto *lista = janela.findChild<QComboBox *>(nomes[i]);
        QVERIFY(!lista->isEditable());
        QCOMPARE(lista->count(), quantidades[i]);
        QCOMPARE(lista->font().pixelSize(), 27);
        QVERIFY(lista->font().bold());
        QCOMPARE(lista->itemData(1, Qt::SizeHintRole).toSize().height(), 32);
    }
    // The item number is the number of zeros, with a point between the groups of three.
    QCOMPARE(janela.findChild<QComboBox *>("cbBanda3")->itemText(7), "0.000.000");
    QCOMPARE(janela.findChild<QComboBox *>("cbBanda1")->itemText(0), "");
}

void TesteJanelasCalculadoras::valorTabulacao()
{
    TfrIDValor janela;
    janela.show();
    EscolhePeloTeclado(janela.findChild<QComboBox *>("cbBanda1"), 1); // enables cbBanda3
    janela.findChild<QWidget *>("bnFechar")->setFocus();
    // The expected order goes from cbBanda1 to cbBanda3 and only then to cbBanda2, so it does not
    // follow the numbers in the names.
    QCOMPARE(OrdemTabulacao(&janela, 6),
             QStringList({"bnFechar", "cbBanda1", "cbBanda3", "cbBanda2", "cbBanda4", "bnFechar"}));
}

// clang-format off
void TesteJanelasCalculadoras::copiaODaJanela_data()
{
    QTest::addColumn<bool>("porCor");  // else by value
    // One column serves both windows, because equal positions mean equal settings: 4 is 5% in the
    // tolerance control and in the tolerance list.
    QTest::addColumn<Indices>("posicoes"); // up-down positions, or list items
    QTest::addColumn<QString>("copia");
    QTest::addColumn<QString>("dica");

    // The copied line holds the value with its tolerance, the range, the colours and the short
    // code, in that order. It uses a real omega and not the W of the labels, since the clipboard
    // carries no font.
    QTest::newRow("cores-47k") << true << Indices{4, 7, 3, 4}
        << "47.000 Ω ±5% (44.650 Ω ~ 49.350 Ω) — Amarelo, Violeta, Laranja, Dourado — 47K"
        << "Valor comercial das séries E6, E12, E24 e E192";
    // 05 / 10 is 0,5, with 0,025 either way. The letter in the short code takes the place of the
    // decimal comma, hence 0R5.
    QTest::newRow("cores-dividido-por-10") << true << Indices{0, 5, 8, 4}
        << "0,5 Ω ±5% (0,475 Ω ~ 0,525 Ω) — Preto, Verde, Dourado, Dourado — 0R5"
        << "0,5 Ω não é valor comercial da série E24; os mais próximos são 0,47 Ω e 0,51 Ω";
    QTest::newRow("cores-zero") << true << Indices{0, 0, 0, 0}
        << "0 Ω ±1% (0 Ω ~ 0 Ω) — Preto, Preto, Preto, Marrom — 0R" << "";
    QTest::newRow("valor-46k-fora-da-e24") << false << Indices{4, 6, 3, 4}
        << "46.000 Ω ±5% (43.700 Ω ~ 48.300 Ω) — Amarelo, Azul, Laranja, Dourado — 46K"
        << "46.000 Ω não é valor comercial da série E24; os mais próximos são 43.000 Ω e 47.000 Ω";
    QTest::newRow("valor-dividido-por-100") << false << Indices{4, 7, 9, 5}
        << "0,47 Ω ±10% (0,423 Ω ~ 0,517 Ω) — Amarelo, Violeta, Prata, Prata — 0R47"
        << "Valor comercial das séries E6, E12, E24 e E192";
    // The upper neighbour lies in the next decade, so the search for the nearest values must go
    // beyond the 910.000.000 that ends this one.
    QTest::newRow("valor-990-milhoes") << false << Indices{9, 9, 7, 5}
        << "990.000.000 Ω ±10% (891.000.000 Ω ~ 1.089.000.000 Ω) — Branco, Branco, Violeta, Prata — 990M"
        << "990.000.000 Ω não é valor comercial da série E24; os mais próximos são 910.000.000 Ω e 1.000.000.000 Ω";
    QTest::newRow("valor-zero") << false << Indices{0, 0, 0, 4}
        << "0 Ω ±5% (0 Ω ~ 0 Ω) — Preto, Preto, Preto, Dourado — 0R" << "";
}
// clang-format on

void TesteJanelasCalculadoras::copiaODaJanela()
{
    QFETCH(bool, porCor);
    QFETCH(Indices, posicoes);
    QFETCH(QString, copia);
    QFETCH(QString, dica);

    std::unique_ptr<QDialog> janela;
    // Each branch sets the bands in the way its own window offers. From there on the checks are
    // shared, except for the name of the label that holds the value.
    if (porCor) {
        janela = std::make_unique<TfrIDCores>();
        janela->show();
        for (int banda = 1; banda <= 4; ++banda)
            for (int passo = 0; passo < posicoes[banda - 1]; ++passo)
                ClicaSeta(SobeDesce(janela.get(), banda), true);
    } else {
        janela = std::make_unique<TfrIDValor>();
        janela->show();
        for (int lista = 1; lista <= 4; ++lista)
            EscolhePeloTeclado(
                janela->findChild<QComboBox *>(QStringLiteral("cbBanda%1").arg(lista)),
                posicoes[lista - 1]);
    }
    const char *valor = porCor ? "lbFinal" : "lbValorCalculado";
    QCOMPARE(janela->findChild<QWidget *>(QLatin1String(valor))->toolTip(), dica);

    // From the context menu of the value and of the range, and by the copy key.
    QList<QAction *> copias;
    // Both labels must offer exactly one action, Copiar. The actions are collected here and
    // triggered later, so that the menus are checked even where there is no clipboard.
    for (const char *rotulo : {valor, "lbValoresTolerados"}) {
        auto *widget = janela->findChild<QWidget *>(QLatin1String(rotulo));
        QCOMPARE(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(widget->actions().size(), 1);
        QCOMPARE(widget->actions().constFirst()->text(), "Copiar");
        copias << widget->actions().constFirst();
    }
    if (EmWayland())
        QSKIP("headless Weston has no seat, and so no clipboard");
    // The clipboard is emptied before each attempt, as otherwise the text from the first action
    // would hide a second one that does nothing.
    for (QAction *copiar : copias) {
        QGuiApplication::clipboard()->clear();
        copiar->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), copia);
    }
    // Only the copy key needs an active window; the actions above are triggered directly.
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(janela.get(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), copia);
}

namespace {

// Returns either window through their common base, so that a test can change the number of bands
// without knowing which one it has. The caller owns the window. It has been shown but may not be
// on the screen yet, so a test that grabs its image waits for that first.
std::unique_ptr<JanelaFaixas> AbreJanela(bool porCor)
{
    std::unique_ptr<JanelaFaixas> janela;
    if (porCor)
        janela = std::make_unique<TfrIDCores>();
    else
        janela = std::make_unique<TfrIDValor>();
    janela->show();
    return janela;
}

// The stripes of the drawing, left to right.
QList<Forma *> Listras(QWidget *janela)
{
    QList<Forma *> listras;
    // Ends at the first number without a stripe, so the stripes must be numbered from 1 without a
    // gap. The length of the list is then the number of bands drawn.
    for (int banda = 1;; ++banda) {
        auto *listra = janela->findChild<Forma *>(QStringLiteral("shRCor%1").arg(banda));
        if (!listra)
            return listras;
        listras << listra;
    }
}

// Ctrl+N, as a user presses it; where the window cannot become active (headless Weston has
// no seat), the action the shortcut stands for.
void PedeFaixas(JanelaFaixas *janela, int faixas)
{
    // The key is found by counting up from Key_0, so 5 gives Key_5. faixas must be a single digit
    // for which the window has an action.
    if (janela->isActiveWindow())
        QTest::keyClick(janela, Qt::Key(Qt::Key_0 + faixas), Qt::ControlModifier);
    else
        janela->findChild<QAction *>(QStringLiteral("acaoFaixas%1").arg(faixas))->trigger();
}

// Empties the clipboard first, so that a copy that does nothing is not mistaken for a good one.
QString Copia(QWidget *janela)
{
    QGuiApplication::clipboard()->clear();
    janela->findChild<QAction *>(QStringLiteral("acaoCopiar"))->trigger();
    return QGuiApplication::clipboard()->text();
}

} // namespace

void TesteJanelasCalculadoras::faixasVoltamAoProjetado_data()
{
    QTest::addColumn<bool>("porCor");
    // One width for each step of sequencia in the test below, in the same order. In the by-colour
    // window a band beyond the fourth adds 120 pixels (475, 595, 715), and in the by-value window
    // 87 (348, 435, 522). Three bands keep the width of four.
    QTest::addColumn<QList<int>>("larguras"); // at 5, 6, 3 and 4 bands
    QTest::newRow("por-cor") << true << QList<int>{595, 715, 475, 475};
    QTest::newRow("por-valor") << false << QList<int>{435, 522, 348, 348};
}

void TesteJanelasCalculadoras::faixasVoltamAoProjetado()
{
    QFETCH(bool, porCor);
    QFETCH(QList<int>, larguras);
    const std::unique_ptr<JanelaFaixas> janela = AbreJanela(porCor);
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    const QString titulo = janela->windowTitle();
    // Taken while the window still has its original four bands. The last comparison of the test
    // needs it to prove that no trace of the changes is left.
    const QImage projetada = janela->grab().toImage();
    // Only the horizontal centre is compared later, with one pixel to spare, since a growth of 87
    // pixels cannot be split evenly between the two sides.
    const QPoint centro = janela->geometry().center();
    janela->activateWindow();
    // The wait comes first in the condition, so the window gets its chance to become active on
    // Wayland too. There a failed wait is accepted, and PedeFaixas() falls back on the action.
    QVERIFY(QTest::qWaitForWindowActive(janela.get()) || EmWayland());

    // Ends with 4 so that the window can be compared with its original image. The step from 6 to 3
    // removes several bands at once.
    const QList<int> sequencia{5, 6, 3, 4};
    for (qsizetype i = 0; i < sequencia.size(); ++i) {
        const int faixas = sequencia[i];
        PedeFaixas(janela.get(), faixas);
        QCOMPARE(janela->Faixas(), faixas);
        QCOMPARE(janela->windowTitle(),
                 faixas == 4 ? titulo : QStringLiteral("%1 (%2 faixas)").arg(titulo).arg(faixas));
        QCOMPARE(janela->width(), larguras[i]);
        QCOMPARE(Listras(janela.get()).size(), faixas);
        // Wayland leaves placing windows to the compositor.
        if (!EmWayland())
            QVERIFY(std::abs(janela->geometry().center().x() - centro.x()) <= 1);
    }
    // Grabs again until the image matches or the time runs out, which leaves room for repaints
    // that are still pending.
    QTRY_COMPARE(janela->grab().toImage(), projetada);
}

void TesteJanelasCalculadoras::faixasCincoPorCor()
{
    const std::unique_ptr<JanelaFaixas> janela = AbreJanela(true);
    janela->MudaFaixas(5);
    // With five bands the roles move along: band 3 becomes a digit, band 4 the multiplier and band
    // 5 the tolerance.
    QCOMPARE(SobeDesce(janela.get(), 3)->accessibleName(), "3ª banda");
    QCOMPARE(SobeDesce(janela.get(), 4)->accessibleName(), "4ª banda (multiplicador)");
    QCOMPARE(SobeDesce(janela.get(), 5)->accessibleName(), "5ª banda (tolerância)");
    // Positions count from 0, so a maximum of 12 means 13 colours: ten digits, two metals and
    // Rosa.
    QCOMPARE(SobeDesce(janela.get(), 4)->Maximo(), 12); // Preto to Branco, the metals, Rosa
    QCOMPARE(Texto(janela.get(), QStringLiteral("lbBanda4")), "Multiplicador");

    // Amarelo, Violeta, Verde, ×10, 1 %.
    for (auto [banda, passos] : {std::pair{1, 4}, {2, 7}, {3, 5}, {4, 1}})
        for (int passo = 0; passo < passos; ++passo)
            ClicaSeta(SobeDesce(janela.get(), banda), true);
    // 475 x 10 is 4.750, and 1% of it is 47,5. Band 5 was not clicked and still has its opening
    // tolerance of 1%.
    QCOMPARE(Valor(janela.get(), "lbFinal"), "4.750W");
    QCOMPARE(Valor(janela.get(), "lbValoresTolerados"), "4.702,5W ~ 4.797,5W");
    // Here the multiplier is shown as a factor, where the window with four bands shows the zeros
    // to append.
    QCOMPARE(Texto(janela.get(), QStringLiteral("lbVal4")), "×10");
    // Read backwards, Marrom, Marrom, Verde, Violeta, Amarelo: 1,15 GΩ ±0,02 %.
    QCOMPARE(janela->findChild<QWidget *>(QStringLiteral("lbFinal"))->toolTip(),
             "Valor comercial das séries E96 e E192\n"
             "Lido ao contrário: 1,15 GΩ ±0,02 % — valor E192");

    // Five stripes, the tolerance band set apart so that the reading direction shows.
    const QList<Forma *> listras = Listras(janela.get());
    QCOMPARE(listras.size(), 5);
    // right() is the last pixel inside the rectangle, so this is one more than the free space. The
    // other gap is measured in the same way, which keeps the two comparable.
    const int espaco = listras[1]->x() - listras[0]->geometry().right();
    QVERIFY(listras[4]->x() - listras[3]->geometry().right() > 2 * espaco);
    QCOMPARE(listras[2]->Preenchimento(), CorQt(CoresBanda[Verde]));

    if (EmWayland())
        QSKIP("headless Weston has no seat, and so no clipboard");
    QCOMPARE(
        Copia(janela.get()),
        "4.750 Ω ±1% (4.702,5 Ω ~ 4.797,5 Ω) — Amarelo, Violeta, Verde, Marrom, Marrom — 4K75");
}

void TesteJanelasCalculadoras::faixasSeisPorValor()
{
    const std::unique_ptr<JanelaFaixas> janela = AbreJanela(false);
    janela->MudaFaixas(6);
    const auto lista = [&janela](const char *nome) {
        return janela->findChild<QComboBox *>(QLatin1String(nome));
    };
    // The sixth list is found by cbCoeficiente, a name without a number, unlike the lists for the
    // first bands.
    QCOMPARE(lista("cbCoeficiente")->accessibleName(), "6ª banda (coeficiente de temperatura)");
    QCOMPARE(lista("cbCoeficiente")->currentText(), "100");
    // Marrom, Vermelho, Preto, Preto (×1), Marrom (1 %), Marrom (100 ppm/K): read backwards,
    // Marrom, Marrom, Preto, Preto (×1), Vermelho (2 %), Marrom (100 ppm/K).
    EscolhePeloTeclado(lista("cbBanda1"), 1);
    EscolhePeloTeclado(lista("cbBanda2"), 2);
    // 120 from the digits 1, 2 and 0 without a multiplier, and 1,2 either way. No tolerance was
    // picked, so this also shows that six bands start with 1%, where four start with 5%.
    QCOMPARE(Valor(janela.get(), "lbValorCalculado"), "120W 1%");
    QCOMPARE(Valor(janela.get(), "lbValoresTolerados"), "118,8W ~ 121,2W");
    QVERIFY(janela->findChild<QWidget *>(QStringLiteral("lbValorCalculado"))
                ->toolTip()
                .endsWith("\nLido ao contrário: 110 Ω ±2 % — valor E48"));

    // The sixth stripe sits on the right end cap.
    const QList<Forma *> listras = Listras(janela.get());
    QCOMPARE(listras.size(), 6);
    // The whole stripe must lie within the cap. One that stuck out on any side would fail.
    QVERIFY(janela->findChild<Forma *>(QStringLiteral("shRPD"))
                ->geometry()
                .contains(listras[5]->geometry()));
    QCOMPARE(listras[5]->Preenchimento(), CorQt(CoresBanda[Marrom]));

    if (EmWayland())
        QSKIP("headless Weston has no seat, and so no clipboard");
    // The temperature coefficient comes last, after the short code, and its colour is the sixth in
    // the list.
    QCOMPARE(Copia(janela.get()), "120 Ω ±1% (118,8 Ω ~ 121,2 Ω) — Marrom, Vermelho, Preto, "
                                  "Preto, Marrom, Marrom — 120R — 100 ppm/K");
}

void TesteJanelasCalculadoras::faixasMenuDeContexto()
{
    const std::unique_ptr<JanelaFaixas> janela = AbreJanela(true);
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    auto *desenho = janela->findChild<QWidget *>(QStringLiteral("shRPC"));
    QCOMPARE(desenho->toolTip(), "Botão direito ou Ctrl+3…Ctrl+6: número de faixas");
    // The event is built by hand and sent straight to the drawing. It carries the same point
    // twice, in the widget's coordinates and in those of the screen.
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5),
                             desenho->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(desenho, &evento);
    // The submenu can be looked up only after the event has been handled. Its parent is the
    // context menu itself, which is why the visibility check and the close go through
    // parentWidget().
    auto *faixas = janela->findChild<QMenu *>(QStringLiteral("menuFaixas"));
    QVERIFY(faixas);
    QTRY_VERIFY(faixas->parentWidget()->isVisible());
    QStringList itens, marcados;
    for (QAction *acao : faixas->actions()) {
        itens << acao->text();
        if (acao->isChecked())
            marcados << acao->text();
    }
    QCOMPARE(itens, QStringList({"3", "4", "5", "6"}));
    QCOMPARE(marcados, QStringList{"4"});
    // The menu is closed before an entry is triggered, so the change of bands does not happen
    // under an open popup.
    qobject_cast<QMenu *>(faixas->parentWidget())->close();
    // The entries start at 3, so index 0 asks for three bands.
    faixas->actions().at(0)->trigger();
    QCOMPARE(janela->Faixas(), 3);
    QVERIFY(faixas->actions().at(0)->isChecked());
    // The control of the fourth band must be gone from the window and not just hidden, since
    // findChild would still find a hidden one.
    QVERIFY(!janela->findChild<QWidget *>(QStringLiteral("udCor4")));
}

void TesteJanelasCalculadoras::faixasTrocaPedidaDuranteUmPasso()
{
    // A band being shown lets the window handle input; a switch asked for then would delete
    // the control whose click is still being handled. It waits for the click instead.
    const std::unique_ptr<JanelaFaixas> janela = AbreJanela(true);
    // A timer of 0 fires as soon as events are handled. It is started before the click, so it
    // comes due while the step is still being shown, and the request arrives in the middle of it.
    QTimer::singleShot(0, janela.get(), [&janela] { janela->MudaFaixas(5); });
    ClicaSeta(SobeDesce(janela.get(), 1), true);
    // The switch may be carried out after the click has returned, so the test waits for it.
    QTRY_COMPARE(janela->Faixas(), 5);
    // The click had moved band 1 to 1, which is worth 10 with four bands. A result of 0 shows that
    // the bands start afresh after the switch.
    QCOMPARE(Valor(janela.get(), "lbFinal"), "0W");
}

BANDORO_TESTE_GUI(TesteJanelasCalculadoras)
#include "tst_janelas_calculadoras.moc"
