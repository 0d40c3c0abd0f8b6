/*
 * Checks the report preview by opening, saving, reloading and printing as far as the
 * missing-printer message, always comparing with the PDF bytes the window says it prepared. init()
 * and cleanup() bracket each test with a new temporary folder and a new modal answerer. Where a
 * dialog is expected, its answer is registered with Espera() first and the action is run after it;
 * cleanup() reports dialogs nobody awaited and awaited ones that never appeared.
 */
#include "RespondeModais.h"

#include "JanelaVisualizacao.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace bandoro;

class TesteVisualizacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void abreComOGraficoPreparado();
    void salvaEAbreDeVolta();
    void salvaPeloDialogo();
    void naoSalvaOndeNaoPodeEscrever();
    // Supplies the rows of the test declared next; the _data suffix is what links them.
    void recusaArquivosQueNaoSaoRelatorios_data();
    void recusaArquivosQueNaoSaoRelatorios();
    void semImpressoraAvisaAoImprimir();

private:
    // Both members are made anew by init() and released by cleanup(), so no queued answer or file
    // passes from one test to another.
    std::unique_ptr<RespondeModais> modais_;
    std::unique_ptr<QTemporaryDir> pasta_;
};

void TesteVisualizacao::init()
{
    modais_ = std::make_unique<RespondeModais>();
    pasta_ = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta_->isValid());
}

void TesteVisualizacao::cleanup()
{
    // Qt Test calls cleanup() even when the test failed, so a stray dialog is named in the output
    // along with that failure.
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    QVERIFY2(modais_->TodasUsadas(), "an expected dialog never showed");
    modais_.reset();
    pasta_.reset();
}

void TesteVisualizacao::abreComOGraficoPreparado()
{
    JanelaVisualizacao janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), "Bandoro - Tabela de Cores dos Resistores");
    QCOMPARE(janela.NumeroPaginas(), 1);
    // Zero-based, unlike the label checked below, which shows this page as 1.
    QCOMPARE(janela.PaginaAtual(), 0);
    QVERIFY(janela.RelatorioPreparado().startsWith("%PDF-"));
    QCOMPARE(janela.findChild<QLabel *>("lbPagina")->text().trimmed(), "Página 1 de 1");
    QVERIFY(!janela.findChild<QAction *>("acaoProxima")->isEnabled());
}

void TesteVisualizacao::salvaEAbreDeVolta()
{
    JanelaVisualizacao janela;
    const QString caminho = pasta_->filePath(QStringLiteral("tabela.pdf"));
    QVERIFY(janela.SalvaRelatorio(caminho));
    QFile salvo(caminho);
    QVERIFY(salvo.open(QIODevice::ReadOnly));
    // Saving must write the prepared bytes unchanged, so the two are compared in full.
    QCOMPARE(salvo.readAll(), janela.RelatorioPreparado());

    JanelaVisualizacao outra;
    QVERIFY(outra.AbreRelatorio(caminho));
    QCOMPARE(outra.NumeroPaginas(), 1);
    QCOMPARE(outra.RelatorioPreparado(), janela.RelatorioPreparado());
}

void TesteVisualizacao::salvaPeloDialogo()
{
    if (EmWayland())
        QSKIP("typing into a line edit needs a keyboard, which headless Weston has not");
    JanelaVisualizacao janela;
    janela.show();
    // Left without a suffix so that the last check can prove ".pdf" was added.
    const QString caminho = pasta_->filePath(QStringLiteral("pelo dialogo"));
    // The path is captured by value and the lambda runs during trigger() below. Its checks return
    // from the lambda only, not from the test.
    modais_->Espera([caminho](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialogo);
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptSave);
        // Typed into the name field, as a user would.
        auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nome);
        // Whatever name the dialog proposes would otherwise be mixed with the typed path.
        nome->clear();
        QTest::keyClicks(nome, caminho);
        QTest::keyClick(nome, Qt::Key_Return);
    });
    janela.findChild<QAction *>("acaoSalvar")->trigger();
    // The suffix is added when the user leaves it out.
    QVERIFY(QFile::exists(caminho + ".pdf"));
}

void TesteVisualizacao::naoSalvaOndeNaoPodeEscrever()
{
    JanelaVisualizacao janela;
    // Neither nao nor nao/existe is created, so there is no folder to put the file in.
    const QString caminho = pasta_->filePath(QStringLiteral("nao/existe/tabela.pdf"));
    QString mensagem;
    QString titulo;
    // The two strings are filled while SalvaRelatorio() runs, and so can be checked only after it.
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem, &titulo));
    QVERIFY(!janela.SalvaRelatorio(caminho));
    QCOMPARE(titulo, "Erro");
    QVERIFY2(mensagem.startsWith("Não foi possível salvar o relatório"), qPrintable(mensagem));
    QVERIFY(mensagem.contains(caminho));
    QVERIFY(!QFile::exists(caminho));
    // The failed save must leave nothing behind, not even the missing parent folders.
    QCOMPARE(QDir(pasta_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

// clang-format off
void TesteVisualizacao::recusaArquivosQueNaoSaoRelatorios_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("inicioMensagem");

    // Taken from a short-lived window, because one row needs a genuine report to cut in half.
    const QByteArray pdf = JanelaVisualizacao().RelatorioPreparado();
    QTest::newRow("texto-com-nome-de-pdf")
        << QByteArray("Tabela de cores\n") << "O arquivo";
    // A zero-length file exists and can be opened, so it must be refused for its content, with the
    // same message as the text file.
    QTest::newRow("arquivo-vazio") << QByteArray() << "O arquivo";
    // The header survives the cut but the end of the document doesn't.
    QTest::newRow("pdf-cortado-ao-meio") << pdf.left(pdf.size() / 2) << "O arquivo";
    // Structured as a PDF, yet with no page to show: /Kids is empty and /Count is 0.
    QTest::newRow("pdf-sem-paginas")
        << QByteArray("%PDF-1.4\n"
                      "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                      "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                      "trailer << /Root 1 0 R >>\n%%EOF\n")
        << "O arquivo";
    // The test reads "-" as "create no file", which sets this row apart from the empty one.
    QTest::newRow("arquivo-inexistente") << QByteArray("-") << "Não foi possível abrir";
}
// clang-format on

void TesteVisualizacao::recusaArquivosQueNaoSaoRelatorios()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, inicioMensagem);

    JanelaVisualizacao janela;
    const QByteArray antes = janela.RelatorioPreparado();
    QString caminho = pasta_->filePath(QStringLiteral("relatorio.pdf"));
    if (conteudo == "-") {
        caminho = pasta_->filePath(QStringLiteral("nao-existe.pdf"));
    } else {
        // Leaving this block closes the file, so its bytes are on disk when AbreRelatorio() reads
        // it.
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
    }

    QString mensagem;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    QVERIFY(!janela.AbreRelatorio(caminho));
    QVERIFY2(mensagem.startsWith(inicioMensagem), qPrintable(mensagem));
    // The report on show stays the one that was there.
    QCOMPARE(janela.RelatorioPreparado(), antes);
    QCOMPARE(janela.NumeroPaginas(), 1);
}

void TesteVisualizacao::semImpressoraAvisaAoImprimir()
{
    // An installed printer would lead to something other than the awaited message.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer installed");
    JanelaVisualizacao janela;
    janela.show();
    QString mensagem;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    janela.findChild<QAction *>("acaoImprimir")->trigger();
    QVERIFY(mensagem.startsWith("Nenhuma impressora está instalada."));

    // Saving to PDF still works.
    QVERIFY(janela.SalvaRelatorio(pasta_->filePath(QStringLiteral("sem impressora.pdf"))));
}

// Q_OBJECT in a .cpp needs the .moc include that follows, since no header carries the class.
BANDORO_TESTE_GUI(TesteVisualizacao)
#include "tst_visualizacao.moc"
