/*
 * Drives the resistor colour-table window through Qt Test and checks what a user gets from it:
 * texts, sizes, fills, tab order, glyphs, copied text and the print preview. The tests build their
 * own window and look up its children by object name, so renaming a widget breaks them. Where a
 * test has a _data slot, Qt Test calls that first and then runs the test once per row. init()
 * gives each run a fresh dialog responder. A test that expects a dialog registers a handler before
 * the click that opens it, and cleanup() fails on a dialog that was unexpected or never came.
 */
#include "RespondeModais.h"

#include "config/Versao.h"
#include "report/CorQt.h"
#include "report/TabelaCores.h"
#include "ui/Modulos.h"
#include "ui/UIDCores.h"
#include "ui/UTabelaCores.h"
#include "visualizacao/JanelaVisualizacao.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace bandoro;

class TesteJanelaTabela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void guardaOsPixelsDoDispositivo();
    void titulos();
    void celulas_data();
    void celulas();
    void preenchimentosNaTela_data();
    void preenchimentosNaTela();
    void botoesETabulacao();
    void glifosNaEscalaDaTela_data();
    void glifosNaEscalaDaTela();
    void copiaATabela();
    void imprimirAbreAVisualizacaoDuasVezes();
    void visualizacaoQueNaoCarregaDizPorque_data();
    void visualizacaoQueNaoCarregaDizPorque();

private:
    // Lives from init() to cleanup(), so that a handler or an unexpected dialog of one run cannot
    // count for the next.
    std::unique_ptr<RespondeModais> modais_;
};

namespace {

// Object-name prefixes, indexed by column from 0, left to right. The title adds "Titulo" to the
// prefix and the cells add "Linha" and a row number.
const char *const Colunas[] = {"pnlColunaCor",   "pnlColunaRepresentacao", "pnlColunaAnel1",
                               "pnlColunaAnel2", "pnlColunaAnel3",         "pnlColunaAnel4"};

// Column 2, row 4 gives "pnlColunaAnel1Linha4". Columns count from 0 but rows from 1, and
// findChild returns null for a name that no label has, so both must be in range.
QLabel *Celula(QWidget *janela, int coluna, int linha)
{
    return janela->findChild<QLabel *>(
        QStringLiteral("%1Linha%2").arg(QLatin1String(Colunas[coluna])).arg(linha));
}

} // namespace

void TesteJanelaTabela::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

void TesteJanelaTabela::cleanup()
{
    // The checks read the responder, so they must come before the reset.
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY2(modais_->TodasUsadas(), "an expected dialog never showed");
    modais_.reset();
}

// Also run with QT_SCALE_FACTOR=2: the window must not grow with the pixel density.
void TesteJanelaTabela::guardaOsPixelsDoDispositivo()
{
    TfrTabelaCores janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), BANDORO_NOME_E_VERSAO " - Tabela de Cores");
    // Widgets are placed in whole logical pixels, so at 2x an odd size is off by one.
    const qreal escala = janela.devicePixelRatioF();
    // Converts a logical length to device pixels and allows an error of escala - 1: none at 1x,
    // one pixel at 2x. The height of 409 at 2x can only be 204 or 205 logical pixels, that is 408
    // or 410, and both pass.
    const auto emPixels = [escala](int logicos, int esperados) {
        return qAbs(qRound(logicos * escala) - esperados) <= escala - 1;
    };
    QVERIFY(emPixels(janela.width(), 602));
    QVERIFY(emPixels(janela.height(), 409));
    QVERIFY(emPixels(janela.findChild<QWidget *>("pnlPrinciapl")->height(), 276));
    QVERIFY(emPixels(janela.findChild<QWidget *>("bnFechar")->x(), 522));
}

void TesteJanelaTabela::titulos()
{
    TfrTabelaCores janela;
    const QStringList esperados{"Cor", "Representação", "1º Anel", "2º Anel", "3º Anel", "4º Anel"};
    for (int coluna = 0; coluna < 6; ++coluna) {
        auto *titulo = janela.findChild<QLabel *>(QLatin1String(Colunas[coluna]) + "Titulo");
        QCOMPARE(titulo->text(), esperados[coluna]);
        QCOMPARE(titulo->alignment(), Qt::AlignCenter);
        QVERIFY(titulo->font().bold());
    }
}

// clang-format off
void TesteJanelaTabela::celulas_data()
{
    // Rows count from 1, so a digit's colour stands one row below its value: Laranja, digit 3, is
    // in row 4. Prata and Dourado follow the ten digits, in rows 11 and 12.
    QTest::addColumn<int>("linha");
    QTest::addColumn<QStringList>("textos"); // Cor, 1º..4º Anel
    QTest::addColumn<bool>("multiplicadorADireita");

    QTest::newRow("preto") << 1 << QStringList{"Preto", "-", "0", "x 1", "-"} << true;
    QTest::newRow("laranja") << 4 << QStringList{"Laranja", "3", "3", "x 1.000", "3%"} << true;
    QTest::newRow("violeta") << 8 << QStringList{"Violeta", "7", "7", "x 10.000.000", "-"} << true;
    // Cinza has no multiplier here, and its dash is centred, whereas real multipliers are aligned
    // to the right.
    QTest::newRow("cinza") << 9 << QStringList{"Cinza", "8", "8", "-", "-"} << false;
    // Silver comes before gold in this table, the reverse of their order in the CoresBanda array
    // that the calculator tests index.
    QTest::newRow("prata-antes-do-dourado")
        << 11 << QStringList{"Prata", "-", "-", "x 0,01", "10%"} << true;
    QTest::newRow("dourado") << 12 << QStringList{"Dourado", "-", "-", "x 0,1", "5%"} << true;
}
// clang-format on

void TesteJanelaTabela::celulas()
{
    QFETCH(int, linha);
    QFETCH(QStringList, textos);
    QFETCH(bool, multiplicadorADireita);

    TfrTabelaCores janela;
    // Maps positions in textos to table columns. Column 1 is left out because it shows the colour
    // as a fill, so textos[3], the multiplier, is read from column 4.
    const int colunasDeTexto[] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Celula(&janela, colunasDeTexto[i], linha)->text(), textos[i]);
    QVERIFY(Celula(&janela, 1, linha)->text().isEmpty());
    QCOMPARE(Celula(&janela, 0, linha)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(Celula(&janela, 4, linha)->alignment(),
             multiplicadorADireita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    QCOMPARE(Celula(&janela, 2, linha)->alignment(), Qt::AlignCenter);
    QVERIFY(!Celula(&janela, 2, linha)->font().bold());
}

// clang-format off
void TesteJanelaTabela::preenchimentosNaTela_data()
{
    QTest::addColumn<int>("linha");
    // Red is in the lowest byte: 0x00FFFF has red and green set and is yellow, while 0xFF0000 is
    // blue.
    QTest::addColumn<int>("cor"); // 0x00BBGGRR

    QTest::newRow("preto") << 1 << 0x000000;
    QTest::newRow("marrom") << 2 << 0x65798F;
    QTest::newRow("amarelo") << 5 << 0x00FFFF;
    QTest::newRow("azul") << 7 << 0xFF0000;
    QTest::newRow("cinza-e-o-escuro") << 9 << 0x808080;
    QTest::newRow("branco") << 10 << 0xFFFFFF;
    QTest::newRow("prata-e-o-claro") << 11 << 0xC0C0C0;
    QTest::newRow("dourado") << 12 << 0x22BCD2;
}
// clang-format on

void TesteJanelaTabela::preenchimentosNaTela()
{
    QFETCH(int, linha);
    QFETCH(int, cor);

    TfrTabelaCores janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QLabel *celula = Celula(&janela, 1, linha);
    const QImage imagem = celula->grab().toImage();
    // The centre is taken from the image's own size, because a grab is in device pixels and may be
    // larger than the label's logical size. It also keeps clear of the edges of the cell.
    const QColor centro = imagem.pixelColor(imagem.width() / 2, imagem.height() / 2);
    QCOMPARE(centro, CorQt(ValorCor(cor)));
}

void TesteJanelaTabela::botoesETabulacao()
{
    TfrTabelaCores janela;
    janela.show();
    auto *imprime = janela.findChild<QPushButton *>("bnImprime");
    QCOMPARE(imprime->text(), "&Imprimir");
    QCOMPARE(imprime->toolTip(), "Imprime a Tabela de Cores");
    QVERIFY(!imprime->icon().isNull());
    auto *fechar = janela.findChild<QPushButton *>("bnFechar");
    QCOMPARE(fechar->text(), "&Fechar");
    QCOMPARE(fechar->toolTip(), "Fecha esta janela");

    imprime->setFocus();
    QCOMPARE(janela.focusWidget(), imprime);
    // Returns the next widget that Tab can reach. The focus chain is a ring that also holds
    // widgets without tab focus, so those are stepped over. The loop moves before it tests, so it
    // does not simply return the widget it was given.
    const auto proximoNaTabulacao = [](QWidget *widget) {
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    QCOMPARE(proximoNaTabulacao(imprime), fechar);
    QCOMPARE(proximoNaTabulacao(fechar)->objectName(), "pnlPrinciapl");

    QTest::mouseClick(fechar, Qt::LeftButton);
    QCOMPARE(janela.result(), int(QDialog::Accepted));
}

// Makes the window a data row opens.
using Fabrica = std::function<std::unique_ptr<QWidget>()>;

// clang-format off
void TesteJanelaTabela::glifosNaEscalaDaTela_data()
{
    QTest::addColumn<Fabrica>("janela");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("glifo");
    QTest::addColumn<bool>("pixelsDoDispositivo"); // the window keeps its device pixels

    // The rows hold factories, not windows, because Qt Test builds the whole data table before it
    // runs init() for the first row. Each window is then made inside its own run.
    const Fabrica tabela = [] { return std::make_unique<TfrTabelaCores>(); };
    const Fabrica porCor = [] { return std::make_unique<TfrIDCores>(); };
    QTest::newRow("tabela-imprimir") << tabela << "bnImprime" << "impressora" << true;
    QTest::newRow("tabela-fechar") << tabela << "bnFechar" << "porta" << true;
    QTest::newRow("por-cor-fechar") << porCor << "bnFechar" << "porta" << false;
}
// clang-format on

// A window that scales with the screen draws the double-size pictures at a device pixel
// ratio of 2, not the 16 x 16 ones scaled up. The colour table keeps its device pixels, and
// its glyphs keep theirs: the 16 x 16 art, one image pixel per screen pixel, as at a ratio
// of 1. Normal on the left, disabled beside it.
void TesteJanelaTabela::glifosNaEscalaDaTela()
{
    QFETCH(Fabrica, janela);
    QFETCH(QString, botao);
    QFETCH(QString, glifo);
    QFETCH(bool, pixelsDoDispositivo);
    const std::unique_ptr<QWidget> aberta = janela();
    aberta->show();
    auto *botaoComGlifo = aberta->findChild<QPushButton *>(botao);
    const qreal razao = botaoComGlifo->devicePixelRatioF();
    const bool dobro = razao >= 2 && !pixelsDoDispositivo;
    const QImage par(QStringLiteral(":/glifos/%1%2.xpm").arg(glifo, dobro ? "@2x" : ""));
    const int lado = dobro ? 32 : 16;
    const QSize tamanho = botaoComGlifo->iconSize();
    // At a ratio of 2 the colour table must ask for icons of 8 x 8 logical pixels, which make 16 x
    // 16 on the screen. The scaling window keeps 16 x 16 logical pixels.
    QCOMPARE(tamanho * (pixelsDoDispositivo ? razao : 1), QSize(16, 16));
    const auto desenhado = [&](QIcon::Mode modo) {
        return botaoComGlifo->icon()
            .pixmap(tamanho, razao, modo)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    // Cuts one square out of the picture pair, starting at column x: 0 for normal, lado for
    // disabled. Format and pixel ratio are set to those of the drawn icon, so that the comparison
    // comes down to the pixels.
    const auto arte = [&](int x) {
        QImage imagem = par.copy(x, 0, lado, lado).convertToFormat(QImage::Format_ARGB32);
        imagem.setDevicePixelRatio(razao);
        return imagem;
    };
    QCOMPARE(desenhado(QIcon::Normal), arte(0));
    QCOMPARE(desenhado(QIcon::Disabled), arte(lado));
}

void TesteJanelaTabela::imprimirAbreAVisualizacaoDuasVezes()
{
    TfrTabelaCores janela;
    janela.show();
    auto *imprime = janela.findChild<QPushButton *>("bnImprime");
    // The second round shows that closing the first preview leaves the button able to open
    // another.
    for (int vez = 1; vez <= 2; ++vez) {
        bool abriu = false;
        // The handler must be registered before the click, which blocks while the preview is open.
        // A failed check inside the lambda leaves only the lambda, so abriu is set after the
        // checks to tell the test that they passed.
        modais_->Espera([&](QWidget *modal) {
            auto *visualizacao = qobject_cast<JanelaVisualizacao *>(modal);
            QVERIFY(visualizacao);
            QCOMPARE(visualizacao->windowTitle(), "Bandoro - Tabela de Cores dos Resistores");
            QCOMPARE(visualizacao->NumeroPaginas(), 1);
            abriu = true;
            visualizacao->findChild<QAction *>("acaoFechar")->trigger();
        });
        QTest::mouseClick(imprime, Qt::LeftButton);
        // The click returns only once the preview has been closed.
        QVERIFY(abriu);
        QVERIFY(janela.findChildren<JanelaVisualizacao *>().isEmpty());
    }
}

void TesteJanelaTabela::visualizacaoQueNaoCarregaDizPorque_data()
{
    QTest::addColumn<QByteArray>("conteudo"); // of the plugin's file; empty: no file at all
    QTest::addColumn<QString>("erro");

    QTest::newRow("ausente") << QByteArray() << "não foi encontrado em";
    // The literal is split after \x7f because a hexadecimal escape takes in as many hex digits as
    // follow, and the E of "ELF" is one.
    QTest::newRow("danificado") << QByteArray("\x7f"
                                              "ELF, mas truncado")
                                << "";
}

void TesteJanelaTabela::visualizacaoQueNaoCarregaDizPorque()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, erro);
    QString motivo;
    // Loading from the real folders must work first, so that the failure below can be put down to
    // the folder passed there. It also shows that a module already loaded does not make a later
    // call with a bad folder succeed.
    QVERIFY(CarregaVisualizacao(PastasDosModulos(), motivo));

    QTemporaryDir pasta;
    if (!conteudo.isEmpty()) {
        // The QFile is closed at the end of this block, which writes its contents out before the
        // loader looks at the file.
        QFile plugin(pasta.filePath(QStringLiteral(BANDORO_ARQUIVO_VISUALIZACAO)));
        QVERIFY(plugin.open(QIODevice::WriteOnly));
        plugin.write(conteudo);
    }
    QVERIFY(!CarregaVisualizacao({pasta.path().toStdString()}, motivo));
    QVERIFY2(!motivo.isEmpty() && motivo.contains(erro), qPrintable(motivo));
}

void TesteJanelaTabela::copiaATabela()
{
    if (EmWayland())
        QSKIP("headless Weston has no seat, and so no clipboard");
    TfrTabelaCores janela;
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // Emptied first, so that text from an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(&janela, QKeySequence::Copy);

    const QStringList linhas = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(linhas.size(), 14); // titles, 12 colours, and the line end of the last
    // The titles take index 0, so an index here equals the table row: Amarelo is row 5. The second
    // column, which has no text on screen, is copied as #RRGGBB.
    QCOMPARE(linhas[0], "Cor\tRepresentação\t1º Anel\t2º Anel\t3º Anel\t4º Anel");
    QCOMPARE(linhas[5], "Amarelo\t#FFFF00\t4\t4\tx 10.000\t4%");
    QCOMPARE(linhas[9], "Cinza\t#808080\t8\t8\t-\t-");
    QCOMPARE(linhas[11], "Prata\t#C0C0C0\t-\t-\tx 0,01\t10%");
    QCOMPARE(linhas[13], "");
}

BANDORO_TESTE_GUI(TesteJanelaTabela)
#include "tst_janela_tabela.moc"
