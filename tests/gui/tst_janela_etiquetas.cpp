/*
 * Works the labels window as a user would, finding its controls by object name, and checks the
 * count or refusal it shows, whether the preview may be opened and the plan it returns. Every test
 * builds its own window, so the choices start from the defaults each time. A new dialog responder
 * is made before each test and checked after it, so a test that opens a dialog must announce it
 * beforehand.
 */
#include "RespondeModais.h"

#include "config/Versao.h"
#include "ui/ListaEscolha.h"
#include "ui/UEtiquetas.h"
#include "visualizacao/JanelaVisualizacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace bandoro;

class TesteJanelaEtiquetas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void aoAbrir();
    void escolhas_data();
    void escolhas();
    void outraFolhaGuardaAPrimeiraLivre();
    void visualizarAbreAPrevia();

private:
    // Qt Test calls init and cleanup around every data row too, so no expected dialog is carried
    // over from one row to the next.
    std::unique_ptr<RespondeModais> modais_;
};

namespace {

// Both the object name and the class must match the control, or the assertion stops the run.
template <class Controle> Controle *Filho(QWidget &janela, const char *nome)
{
    auto *controle = janela.findChild<Controle *>(QLatin1String(nome));
    Q_ASSERT(controle);
    return controle;
}

} // namespace

void TesteJanelaEtiquetas::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

void TesteJanelaEtiquetas::cleanup()
{
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY2(modais_->TodasUsadas(), "an expected dialog never showed");
    modais_.reset();
}

void TesteJanelaEtiquetas::aoAbrir()
{
    TfrEtiquetas janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), BANDORO_NOME_E_VERSAO " - Etiquetas");
    QCOMPARE(Filho<ListaEscolha>(janela, "cbValores")->currentText(), "Série E12");
    QCOMPARE(Filho<ListaEscolha>(janela, "cbFolha")->count(), 3);
    QCOMPARE(Filho<ListaEscolha>(janela, "cbInicio")->count(), 33);
    QVERIFY(!Filho<QLineEdit>(janela, "edLista")->isEnabled());
    // 61 is five decades of 12 values plus the closing one; at 33 labels a sheet that takes two
    // sheets.
    QCOMPARE(Filho<QLabel>(janela, "lbContagem")->text(), "61 etiquetas em 2 folhas");
    QVERIFY(Filho<QPushButton>(janela, "bnVisualizar")->isEnabled());
    QCOMPARE(Filho<QLineEdit>(janela, "edDe")->accessibleName(), "De");
}

void TesteJanelaEtiquetas::escolhas_data()
{
    QTest::addColumn<QString>("valores");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("contagem");

    // Six decades of 96 values plus the final 1M make 577 labels; 577/33 is 17.5, so 18 sheets.
    QTest::newRow("E96-1-a-1M") << "Série E96"
                                << "1"
                                << "1M"
                                << ""
                                << "577 etiquetas em 18 folhas";
    // A reversed range is refused with a message, not swapped. The message shows the values as
    // they were understood, with their units.
    QTest::newRow("intervalo-invertido")
        << "Série E24"
        << "1M"
        << "10"
        << ""
        << "O intervalo vai de 1 MΩ a 10 Ω: o primeiro valor deve ser o menor";
    QTest::newRow("valor-ilegivel") << "Série E24"
                                    << "dez"
                                    << "1M"
                                    << ""
                                    << "\"dez\" não é um valor de resistência";
    QTest::newRow("lista") << "Lista de valores"
                           << ""
                           << ""
                           << "10, 220, 4k7, 1M"
                           << "4 etiquetas em 1 folha";
    QTest::newRow("lista-recusada") << "Lista de valores"
                                    << ""
                                    << ""
                                    << "10, 4x7"
                                    << "\"4x7\" não é um valor de resistência";
    QTest::newRow("lista-vazia") << "Lista de valores"
                                 << ""
                                 << ""
                                 << ""
                                 << "A lista de valores está vazia";
}

void TesteJanelaEtiquetas::escolhas()
{
    QFETCH(QString, valores);
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(QString, lista);
    QFETCH(QString, contagem);
    TfrEtiquetas janela;
    janela.show();
    Filho<ListaEscolha>(janela, "cbValores")->setCurrentText(valores);
    // The list and the range exclude each other: only the fields of the chosen way are enabled,
    // and only those are typed into.
    const bool porLista = valores == QLatin1String("Lista de valores");
    QCOMPARE(Filho<QLineEdit>(janela, "edLista")->isEnabled(), porLista);
    QCOMPARE(Filho<QLineEdit>(janela, "edDe")->isEnabled(), !porLista);
    if (porLista) {
        DigitaNoCampo(Filho<QLineEdit>(janela, "edLista"), lista);
    } else {
        DigitaNoCampo(Filho<QLineEdit>(janela, "edDe"), de);
        DigitaNoCampo(Filho<QLineEdit>(janela, "edAte"), ate);
    }
    QCOMPARE(Filho<QLabel>(janela, "lbContagem")->text(), contagem);
    // The expected text itself tells the outcome: counts contain this word and the refusals here
    // do not. A new refusal row must keep to that, as the button and the plan are both checked
    // against it.
    const bool aceito = contagem.contains(QLatin1String("etiqueta"));
    QCOMPARE(Filho<QPushButton>(janela, "bnVisualizar")->isEnabled(), aceito);
    QCOMPARE(janela.Plano().has_value(), aceito);
}

void TesteJanelaEtiquetas::outraFolhaGuardaAPrimeiraLivre()
{
    TfrEtiquetas janela;
    auto *inicio = Filho<ListaEscolha>(janela, "cbInicio");
    auto *folha = Filho<ListaEscolha>(janela, "cbFolha");
    // Only labels 32 and 33 are left on the first sheet. The other 59 need two more, 33 and 26,
    // which makes three.
    inicio->setCurrentIndex(31); // label 32 of Pimaco A4256's 33
    QCOMPARE(Filho<QLabel>(janela, "lbContagem")->text(), "61 etiquetas em 3 folhas");
    folha->setCurrentIndex(1); // Pimaco 6180 has 30: the last one
    QCOMPARE(inicio->count(), 30);
    QCOMPARE(inicio->currentText(), "30");
    // Label 30 stands in the last of the sheet's rows, nine steps of 25.4 mm below the first at
    // 12.7, so at 241.3 mm.
    QCOMPARE(janela.Plano()->etiquetas.front().yMm, 12.7 + 9 * 25.4);
    // Label 5 exists on both sheets, so going back to the larger one must keep it.
    inicio->setCurrentIndex(4);
    folha->setCurrentIndex(0);
    QCOMPARE(inicio->currentText(), "5");
}

void TesteJanelaEtiquetas::visualizarAbreAPrevia()
{
    TfrEtiquetas janela;
    janela.show();
    QString titulo;
    int paginas = 0;
    // Announced before the click, because the preview is modal and is answered while it is open.
    // The handler copies what is needed into the local variables and accepts the dialog, so that
    // the checks can follow once it has closed.
    modais_->Espera([&](QWidget *modal) {
        auto *previa = qobject_cast<JanelaVisualizacao *>(modal);
        QVERIFY(previa);
        titulo = previa->windowTitle();
        paginas = previa->NumeroPaginas();
        previa->accept();
    });
    Filho<QPushButton>(janela, "bnVisualizar")->click();
    QCOMPARE(titulo, "Bandoro - Etiquetas de Resistores");
    // The two sheets of the default choice, one page for each.
    QCOMPARE(paginas, 2);
}

BANDORO_TESTE_GUI(TesteJanelaEtiquetas)
#include "tst_janela_etiquetas.moc"
