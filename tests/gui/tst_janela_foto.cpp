#include "ApoioJanelas.h"
#include "RespondeModais.h"

#include "ui/RotuloValor.h"
#include "ui/UFoto.h"
#include "ui/UIDCores.h"
#include "ui/VistaFoto.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace bandoro;

class TesteJanelaFoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void abrePeloDialogo();
    void colaImagem();
    void soltaArquivo();
    void arquivosRecusados_data();
    void arquivosRecusados();
    void corrigeUmaFaixa_data();
    void corrigeUmaFaixa();
    void inverte();
    void regiaoDesenhada();
    void linhaDesenhada();
    void leituraIncerta_data();
    void leituraIncerta();
    void usaNasFaixas();
    void novaFotoCancelaALeitura();
    void fechaDuranteALeitura();
    void copia();
    void nomesAcessiveis();

private:
    std::unique_ptr<RespondeModais> modais_;
};

namespace {

const QString Fotos = QStringLiteral(BANDORO_FOTOS);
const QString Resultado4k7 =
    QStringLiteral("4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7");

// Waits for the reading the window started.
bool EsperaLeitura(QSignalSpy &leu)
{
    return leu.count() > 0 || leu.wait(45000);
}

// Shows the window and reads the photo in the file in it.
bool LeFoto(TfrFoto &janela, const QString &caminho)
{
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela))
        return false;
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    janela.AbreArquivo(caminho);
    return EsperaLeitura(leu);
}

// A drag over the photo from `de` to `ate`, in the image's pixels; with Shift, a line.
void Arrasta(VistaFoto *vista, PontoFoto de, PontoFoto ate, Qt::KeyboardModifiers teclas = {})
{
    QTest::mousePress(vista, Qt::LeftButton, teclas, vista->NaVista(de).toPoint());
    QMouseEvent move(QEvent::MouseMove, vista->NaVista(ate),
                     vista->mapToGlobal(vista->NaVista(ate)), Qt::NoButton, Qt::LeftButton, teclas);
    QApplication::sendEvent(vista, &move);
    QTest::mouseRelease(vista, Qt::LeftButton, teclas, vista->NaVista(ate).toPoint());
}

} // namespace

void TesteJanelaFoto::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

void TesteJanelaFoto::cleanup()
{
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY(modais_->TodasUsadas());
    modais_.reset();
}

// Ctrl+O, the photo picked in the file dialog as a user types it, and the reading shown: the
// value as the calculators show it, the names on the photo, the certainty in words and figure.
void TesteJanelaFoto::abrePeloDialogo()
{
    if (EmWayland())
        QSKIP("headless Weston has no seat: no active window, no typing in a text field");
    TfrFoto janela;
    Mostra(janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    modais_->Espera([](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialogo);
        QCOMPARE(dialogo->objectName(), QStringLiteral("dialogoAbrirFoto"));
        QVERIFY(dialogo->nameFilters().constFirst().contains(QLatin1String("*.jpg")));
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QTRY_VERIFY(nome->hasFocus());
        QTest::keyClicks(nome, Foto("sintetico-4k7.png"));
        QTest::keyClick(nome, Qt::Key_Return);
    });
    QTest::keyClick(&janela, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(EsperaLeitura(leu));

    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);
    QCOMPARE(janela.findChild<RotuloValor *>(QStringLiteral("lbValor"))->Valor(),
             QStringLiteral("4.700W 5%"));
    const QRegularExpressionMatch certeza =
        QRegularExpression(QStringLiteral("^certeza (alta|média|baixa) — (\\d+) %$"))
            .match(Texto(&janela, "lbCerteza"));
    QVERIFY2(certeza.hasMatch(), qPrintable(Texto(&janela, "lbCerteza")));
    // Below «certeza alta», the window first says the reading is unsure and what would settle it.
    auto *aviso = janela.findChild<QLabel *>(QStringLiteral("lbAviso"));
    QCOMPARE(aviso->isVisible(), certeza.captured(2).toInt() < 80);
    auto *vista = janela.findChild<VistaFoto *>(QStringLiteral("vistaFoto"));
    QCOMPARE(vista->accessibleDescription(),
             QStringLiteral("Faixas: Amarelo, Violeta, Vermelho, Dourado"));
    for (int faixa = 0; faixa < 4; ++faixa)
        QVERIFY(vista->rect().contains(vista->CaixaDaFaixa(faixa)));
    QVERIFY(janela.findChild<QPushButton *>(QStringLiteral("bnUsar"))->isEnabled());
}

// An image copied on the desktop (a screenshot) is pasted with Ctrl+V.
void TesteJanelaFoto::colaImagem()
{
    if (EmWayland())
        QSKIP("headless Weston has no seat: no active window, no clipboard");
    TfrFoto janela;
    Mostra(janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    QGuiApplication::clipboard()->setImage(QImage(Foto("sintetico-4k7.jpg")));
    QTest::keyClick(&janela, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(EsperaLeitura(leu));
    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);

    leu.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("um texto"));
    QTest::keyClick(&janela, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Texto(&janela, "lbAjuda"),
             QStringLiteral("A área de transferência não tem uma imagem."));
    // The reading shown stays.
    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);
}

// A file dropped from a file manager.
void TesteJanelaFoto::soltaArquivo()
{
    TfrFoto janela;
    Mostra(janela);
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(Foto("sintetico-4k7-cmyk.jpg"))});
    QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&janela, &entra);
    QVERIFY(entra.isAccepted());
    QDropEvent solta(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&janela, &solta);
    QVERIFY(EsperaLeitura(leu));
    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);
}

void TesteJanelaFoto::arquivosRecusados_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("mensagem"); // the start of what the window says

    // clang-format off
    QTest::newRow("vazio") << "vazio.jpg" << "A foto não pôde ser aberta: o arquivo";
    QTest::newRow("texto-com-nome-de-jpeg") << "texto.jpg" << "A foto não pôde ser aberta:";
    QTest::newRow("jpeg-truncado") << "truncado.jpg" << "A foto não pôde ser aberta:";
    QTest::newRow("30000x30000") << "enorme.png" << "A foto não pôde ser aberta:";
    QTest::newRow("pagina-em-branco") << "branco.png" << "Não encontrei um resistor com faixas nesta foto.";
    QTest::newRow("outra-coisa") << "nuvens.jpg" << "Não encontrei um resistor com faixas nesta foto.";
    QTest::newRow("desfocada") << "sintetico-4k7-desfocado.jpg" << "A foto está desfocada: ";
    QTest::newRow("escura") << "sintetico-4k7-escuro.png" << "Luz fraca demais: ";
    // Drawn 13.9 pixels thick; the body's rectangle, as found, 15.
    QTest::newRow("pequena") << "sintetico-4k7-pequeno.png" << "O resistor está pequeno demais na foto (15 pixels";
    // clang-format on
}

// What cannot be read says why in the window, and leaves no reading to use.
void TesteJanelaFoto::arquivosRecusados()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, mensagem);
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Fotos + u'/' + arquivo));
    QVERIFY2(Texto(&janela, "lbAjuda").startsWith(mensagem), qPrintable(Texto(&janela, "lbAjuda")));
    QCOMPARE(Texto(&janela, "lbResultado"), QString());
    QVERIFY(!janela.LeituraAtual());
    QVERIFY(!janela.findChild<QPushButton *>(QStringLiteral("bnUsar"))->isEnabled());
}

void TesteJanelaFoto::corrigeUmaFaixa_data()
{
    QTest::addColumn<bool>("peloTeclado");
    QTest::newRow("clique-no-nome") << false;
    QTest::newRow("setas-e-enter") << true;
}

// A click on a band's name, or the arrows and Enter, offer the colours; the one picked ranks
// the readings again.
void TesteJanelaFoto::corrigeUmaFaixa()
{
    QFETCH(bool, peloTeclado);
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Foto("sintetico-4k7.png")));
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    auto *vista = janela.findChild<VistaFoto *>(QStringLiteral("vistaFoto"));
    QVERIFY(!janela.Candidatos().empty());
    // The third band from the drawing's left end is the multiplier, read first to last.
    const int terceira = janela.Candidatos().front().invertido ? 1 : 2;
    if (peloTeclado) {
        vista->setFocus();
        for (int i = 0; i < terceira; ++i)
            QTest::keyClick(vista, Qt::Key_Right);
        QCOMPARE(vista->accessibleName().left(18),
                 QStringLiteral("Foto, faixa %1 de 4").arg(terceira + 1));
        QTest::keyClick(vista, Qt::Key_Return);
    } else {
        QTest::mouseClick(vista, Qt::LeftButton, {}, vista->CaixaDaFaixa(terceira).center());
    }
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(menu->actions().size(), 12);
    leu.clear();
    for (QAction *acao : menu->actions())
        if (acao->text() == QLatin1String("Laranja"))
            acao->trigger();
    menu->close();
    QCOMPARE(leu.count(), 1);
    QCOMPARE(CoresLidas(janela), (QStringList{"Amarelo", "Violeta", "Laranja", "Dourado"}));
    QVERIFY(Texto(&janela, "lbResultado").startsWith(QStringLiteral("47.000 Ω ±5%")));
}

// «Inverter» reads the bands from the other end, and again from the first.
void TesteJanelaFoto::inverte()
{
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Foto("sintetico-4k7.png")));
    QVERIFY(!janela.Candidatos().empty());
    const bool invertido = janela.Candidatos().front().invertido;
    auto *inverter = janela.findChild<QPushButton *>(QStringLiteral("bnInverter"));
    QTest::mouseClick(inverter, Qt::LeftButton);
    for (const CandidatoFoto &candidato : janela.Candidatos())
        QCOMPARE(candidato.invertido, !invertido);
    QVERIFY(Texto(&janela, "lbResultado") != Resultado4k7);
    QTest::mouseClick(inverter, Qt::LeftButton);
    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);
}

// A rectangle dragged around the resistor reads it there; one on the blank paper finds none.
void TesteJanelaFoto::regiaoDesenhada()
{
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Foto("sintetico-4k7.png")));
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    auto *vista = janela.findChild<VistaFoto *>(QStringLiteral("vistaFoto"));
    leu.clear();
    Arrasta(vista, {100, 70}, {380, 170});
    QVERIFY(EsperaLeitura(leu));
    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);
    leu.clear();
    Arrasta(vista, {10, 170}, {100, 235});
    QVERIFY(EsperaLeitura(leu));
    QVERIFY(!janela.LeituraAtual());
}

// In the MIT-licensed photo of a 4,7 kΩ part on a scratched metal plate the reader finds no
// body; a line drawn with Shift from one end of the body to the other reads it there.
void TesteJanelaFoto::linhaDesenhada()
{
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Fotos + QStringLiteral("/barrettotte/4B-4K7-T5.jpg")));
    QVERIFY(!janela.LeituraAtual());
    QVERIFY2(Texto(&janela, "lbAjuda").contains(QStringLiteral("com Shift, uma linha")),
             qPrintable(Texto(&janela, "lbAjuda")));
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    Arrasta(janela.findChild<VistaFoto *>(QStringLiteral("vistaFoto")), {506, 432}, {812, 430},
            Qt::ShiftModifier);
    QVERIFY(EsperaLeitura(leu));
    QVERIFY2(Texto(&janela, "lbResultado").startsWith(QStringLiteral("4.700 Ω ±5%")),
             qPrintable(Texto(&janela, "lbResultado")));
}

// Below «certeza alta», the first thing the window says, above the value, is that the reading
// is unsure and what would settle it; at «certeza alta» it says nothing of the kind.
void TesteJanelaFoto::leituraIncerta_data()
{
    QTest::addColumn<QString>("foto");

    QTest::newRow("desenhada") << Foto("sintetico-4k7.png");
    for (const char *nome : {"4B-47K-T5.jpg", "4B-22K-T5.jpg", "4B-220R-T5.jpg"})
        QTest::newRow(nome) << Fotos + QStringLiteral("/barrettotte/") + QLatin1String(nome);
}

void TesteJanelaFoto::leituraIncerta()
{
    QFETCH(QString, foto);
    TfrFoto janela;
    QVERIFY(LeFoto(janela, foto));
    QVERIFY(janela.LeituraAtual());
    const int porcento =
        Texto(&janela, "lbCerteza").section(QStringLiteral("— "), 1).section(u' ', 0, 0).toInt();
    auto *aviso = janela.findChild<QLabel *>(QStringLiteral("lbAviso"));
    QCOMPARE(aviso->isVisible(), porcento < 80);
    if (porcento >= 80)
        return;
    QVERIFY2(aviso->text().startsWith(QStringLiteral("Leitura incerta: confira as faixas")),
             qPrintable(aviso->text()));
    QVERIFY(aviso->geometry().bottom() <
            janela.findChild<QWidget *>(QStringLiteral("lbValor"))->geometry().top());
}

// «Usar nas faixas» opens the window by colour in the reading's band mode, on its colours.
void TesteJanelaFoto::usaNasFaixas()
{
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Foto("sintetico-4k7.png")));
    QStringList cores;
    int faixas = 0;
    modais_->Espera([&](QWidget *modal) {
        auto *porCor = qobject_cast<TfrIDCores *>(modal);
        QVERIFY(porCor);
        faixas = porCor->Faixas();
        for (int banda = 1; banda <= faixas; ++banda)
            cores << porCor->findChild<QLabel *>(QStringLiteral("lbCor%1").arg(banda))->text();
        porCor->reject();
    });
    QTest::mouseClick(janela.findChild<QPushButton *>(QStringLiteral("bnUsar")), Qt::LeftButton);
    QCOMPARE(faixas, 4);
    QCOMPARE(cores, (QStringList{"Amarelo", "Violeta", "Vermelho", "Dourado"}));
}

// A newer photo wins over a reading still running, whichever ends first.
void TesteJanelaFoto::novaFotoCancelaALeitura()
{
    TfrFoto janela;
    Mostra(janela);
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    QImage grande(4000, 3000, QImage::Format_RGB32);
    grande.fill(Qt::white);
    janela.LeImagem(grande);
    janela.AbreArquivo(Foto("sintetico-4k7.png"));
    QVERIFY(EsperaLeitura(leu));
    QCOMPARE(leu.count(), 1);
    QCOMPARE(Texto(&janela, "lbResultado"), Resultado4k7);
    QCOMPARE(janela.findChild<VistaFoto *>(QStringLiteral("vistaFoto"))->Imagem().size(),
             QSize(480, 240));
}

void TesteJanelaFoto::fechaDuranteALeitura()
{
    auto janela = std::make_unique<TfrFoto>();
    Mostra(*janela);
    QImage grande(6000, 4000, QImage::Format_RGB32);
    grande.fill(Qt::darkGray);
    janela->LeImagem(grande);
    QVERIFY(janela->Lendo());
    janela.reset();
    // The reading's answer, if it was queued, goes nowhere.
    QCoreApplication::processEvents();
}

void TesteJanelaFoto::copia()
{
    if (EmWayland())
        QSKIP("headless Weston has no seat, and so no clipboard");
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Foto("sintetico-4k7-16bits.png")));
    QGuiApplication::clipboard()->clear();
    auto *copiar = janela.findChild<QAction *>(QStringLiteral("acaoCopiar"));
    QVERIFY(copiar);
    copiar->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), Resultado4k7);
}

// Every control a screen reader reaches has a name; the reading is in the result's name.
void TesteJanelaFoto::nomesAcessiveis()
{
    TfrFoto janela;
    QVERIFY(LeFoto(janela, Foto("sintetico-4k7-animado.gif")));
    for (QWidget *controle : janela.findChildren<QWidget *>()) {
        if (!controle->isVisible())
            continue;
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(controle);
        QVERIFY(acessivel);
        QVERIFY2(!acessivel->text(QAccessible::Name).isEmpty() ||
                     acessivel->role() == QAccessible::Client ||
                     acessivel->role() == QAccessible::Grouping,
                 qPrintable(controle->objectName() + u' ' + controle->metaObject()->className()));
    }
    QCOMPARE(janela.findChild<QLabel *>(QStringLiteral("lbResultado"))->accessibleName().left(9),
             QStringLiteral("Leitura: "));
}

BANDORO_TESTE_GUI(TesteJanelaFoto)
#include "tst_janela_foto.moc"
