#include "RespondeModais.h"

#include "visualizacao/JanelaVisualizacao.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

using namespace bandoro;

// Qt Test runs the private slots as tests in the order they are declared, apart from init(),
// cleanup() and the _data slots, which it calls around them.
class TesteVisualizacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void abreComOGraficoPreparado();
    void salvaEAbreDeVolta();
    void salvaPeloDialogo();
    // Qt Test pairs this slot with its test by the _data suffix alone, so the two must be renamed
    // together.
    void naoSalvaOndeNaoPodeEscrever_data();
    void naoSalvaOndeNaoPodeEscrever();
    void recusaArquivosQueNaoSaoRelatorios_data();
    void recusaArquivosQueNaoSaoRelatorios();
    void semImpressoraAvisaAoImprimir();
    void fecharNaoDeixaFios();
    void atalhosDoTeclado_data();
    void atalhosDoTeclado();
    void zoomPeloTeclado();

private:
    // Rebuilt for each test, so that answers queued by one test can't serve the next.
    std::unique_ptr<RespondeModais> modais_;
    // Destroying the QTemporaryDir deletes the folder with the files a test left in it.
    std::unique_ptr<QTemporaryDir> pasta_;
};

void TesteVisualizacao::init()
{
    modais_ = std::make_unique<RespondeModais>();
    pasta_ = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta_->isValid());
}

// Runs after a failed test too. A check that fails here returns before the resets, and the next
// init() then replaces both objects by assignment.
void TesteVisualizacao::cleanup()
{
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
    // The page index counts from 0 but the label from 1, so index 0 reads "Página 1 de 1".
    QCOMPARE(janela.PaginaAtual(), 0);
    QVERIFY(janela.RelatorioPreparado().startsWith("%PDF-"));
    QCOMPARE(janela.findChild<QLabel *>("lbPagina")->text().trimmed(), "Página 1 de 1");
    // With a single page there is no next one to go to.
    QVERIFY(!janela.findChild<QAction *>("acaoProxima")->isEnabled());
}

void TesteVisualizacao::salvaEAbreDeVolta()
{
    JanelaVisualizacao janela;
    const QString caminho = pasta_->filePath(QStringLiteral("tabela.pdf"));
    QVERIFY(janela.SalvaRelatorio(caminho));
    QFile salvo(caminho);
    QVERIFY(salvo.open(QIODevice::ReadOnly));
    // The file must hold the prepared report byte for byte, not a fresh rendering of it.
    QCOMPARE(salvo.readAll(), janela.RelatorioPreparado());

    // Another window does the reading, so the opening doesn't lean on the state of the window that
    // saved.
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
    // The name has no suffix on purpose: the last check looks for this path with ".pdf" added. It
    // also holds a space.
    const QString caminho = pasta_->filePath(QStringLiteral("pelo dialogo"));
    // Runs while trigger() below is still executing. A check that fails in here leaves only the
    // lambda, and the test function goes on to its own checks.
    modais_->Espera([caminho](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialogo);
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptSave);
        // Typed into the name field, as a user would: once the dialog has the keyboard. While
        // the path is typed the dialog selects the folders it passes through, and only a
        // focused field drops them again; a folder left selected makes Return open it.
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        // The object name belongs to Qt's own file dialog; a native dialog of the platform would
        // have no such child.
        auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nome);
        QTRY_VERIFY(nome->hasFocus());
        // Drops any name already in the field, which the typed path would otherwise be added to.
        nome->clear();
        QTest::keyClicks(nome, caminho);
        QTest::keyClick(nome, Qt::Key_Return);
    });
    janela.findChild<QAction *>("acaoSalvar")->trigger();
    // The suffix is added when the user leaves it out.
    QVERIFY(QFile::exists(caminho + ".pdf"));
}

// clang-format off
void TesteVisualizacao::naoSalvaOndeNaoPodeEscrever_data()
{
    // The rows carry only a label. Qt Test calls this slot before init(), when the test's folder
    // isn't there yet, so the test itself builds the paths.
    QTest::addColumn<QString>("falha");

    QTest::newRow("pasta-inexistente") << "pasta-inexistente";
    QTest::newRow("pasta-sem-escrita") << "pasta-sem-escrita";
    QTest::newRow("disco-cheio") << "disco-cheio";
}
// clang-format on

void TesteVisualizacao::naoSalvaOndeNaoPodeEscrever()
{
    QFETCH(QString, falha);
    JanelaVisualizacao janela;
    janela.show();
    // These two defaults serve the "pasta-inexistente" row, where the parent folders nao/existe
    // are missing. `pasta` is the folder whose listing is compared before and after the save.
    QString pasta = pasta_->path();
    QString caminho = pasta_->filePath(QStringLiteral("nao/existe/tabela.pdf"));
    // The limit holds for the whole process, so the old one is kept to be put back after the save.
    rlimit limiteAntes{};
    getrlimit(RLIMIT_FSIZE, &limiteAntes);
    if (falha == QLatin1String("pasta-sem-escrita")) {
        // Permissions do not stop root: there, a folder of the kernel's takes no new files.
        pasta = geteuid() == 0 ? QStringLiteral("/proc/self") : pasta_->filePath("so-leitura");
        // The folder can be listed and entered but not written to. As root the first operand is
        // true and mkdir() isn't called, since /proc/self exists.
        QVERIFY(geteuid() == 0 || QDir().mkdir(pasta, QFile::ReadOwner | QFile::ExeOwner));
        caminho = QDir(pasta).filePath(QStringLiteral("tabela.pdf"));
    } else if (falha == QLatin1String("disco-cheio")) {
        if (EmWayland())
            QSKIP("the file-size limit would also stop the shared memory of Wayland's buffers");
        // The disk fills up after the first kilobyte; the write then fails instead of
        // ending the process.
        caminho = pasta_->filePath(QStringLiteral("tabela.pdf"));
        // The default action of SIGXFSZ ends the process; once it is ignored, a write past the
        // limit returns an error the window can report.
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 1024 bytes. The hard one stays, because an unprivileged
        // process couldn't raise it again afterwards.
        const rlimit cheio{1024, limiteAntes.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &cheio), 0);
    }
    // Taken once the folder is set up, so that a partial or temporary file left by the failed save
    // shows as a difference.
    const QStringList antes = QDir(pasta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    QString mensagem;
    QString titulo;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem, &titulo));
    // The result is kept and checked later: a failing QVERIFY here would return with the file-size
    // limit still in force for the tests that follow.
    const bool salvou = janela.SalvaRelatorio(caminho);
    // Done for every row; where no limit was set this writes back the same values.
    setrlimit(RLIMIT_FSIZE, &limiteAntes);
    signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!salvou);
    QCOMPARE(titulo, "Erro");
    QVERIFY2(mensagem.startsWith("Não foi possível salvar o relatório"), qPrintable(mensagem));
    QVERIFY(mensagem.contains(caminho));
    QVERIFY(!QFile::exists(caminho));
    QCOMPARE(QDir(pasta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), antes);

    // The preview goes on: the same report saves where it can.
    QCOMPARE(janela.NumeroPaginas(), 1);
    // Must come after the limit is restored, or the "disco-cheio" row would fail here as well.
    QVERIFY(janela.SalvaRelatorio(pasta_->filePath(QStringLiteral("depois.pdf"))));
}

// clang-format off
void TesteVisualizacao::recusaArquivosQueNaoSaoRelatorios_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("inicioMensagem");

    // A window that lives only for this expression supplies a real report, which the cut row
    // needs; the byte array outlives it.
    const QByteArray pdf = JanelaVisualizacao().RelatorioPreparado();
    // The expected openings tell two failures apart: "O arquivo" for a file that was there but is
    // no report, and "Não foi possível abrir" for one that isn't there.
    QTest::newRow("texto-com-nome-de-pdf")
        << QByteArray("Tabela de cores\n") << "O arquivo";
    QTest::newRow("arquivo-vazio") << QByteArray() << "O arquivo";
    // The first half keeps the "%PDF-" header but loses the trailer, so checking the header alone
    // wouldn't refuse it.
    QTest::newRow("pdf-cortado-ao-meio") << pdf.left(pdf.size() / 2) << "O arquivo";
    // Has a header, a catalog and a trailer, but its page tree is empty: /Count is 0.
    QTest::newRow("pdf-sem-paginas")
        << QByteArray("%PDF-1.4\n"
                      "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                      "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                      "trailer << /Root 1 0 R >>\n%%EOF\n")
        << "O arquivo";
    // "-" is a marker, not content: the test then creates no file. Empty bytes couldn't play this
    // part, as the "arquivo-vazio" row uses them.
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
        // The inner scope closes the file, and so flushes it, before the window tries to read it.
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
    // The message is expected only where no printer is installed, so the test can't run on a
    // machine that has one.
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

// The threads this process runs, its own and its libraries', once Qt's global pool has let its
// idle threads go: Qt scales and converts large images on that pool, which keeps up to one
// thread a core for half a minute after, so that how many are left says how many cores the
// machine has, not whether a window leaves a thread behind.
static int Fios()
{
    QThreadPool::globalInstance()->waitForDone();
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

void TesteVisualizacao::fecharNaoDeixaFios()
{
    {
        JanelaVisualizacao primeira; // Qt's own helper threads start with the first one
        primeira.show();
        QVERIFY(QTest::qWaitForWindowExposed(&primeira));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int antes = Fios();
    // A thread left behind by one preview shows after a few; more would only measure the
    // machine's speed under the sanitizers.
    for (int vez = 0; vez < 5; ++vez) {
        JanelaVisualizacao janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::qWait(10); // the page renderer is at work
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fewer is no fault: a thread the first preview's document started may end since.
    QTRY_VERIFY2(Fios() <= antes,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(Fios()).arg(antes)));
}

// clang-format off
void TesteVisualizacao::atalhosDoTeclado_data()
{
    // Each row gives an action's object name, a key sequence it must answer to, and its whole
    // tooltip.
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QKeySequence>("teclas");
    QTest::addColumn<QString>("dica");

    QTest::newRow("imprimir") << "acaoImprimir" << QKeySequence(QKeySequence::Print) << "Imprimir (Ctrl+P)";
    QTest::newRow("salvar") << "acaoSalvar" << QKeySequence(QKeySequence::Save) << "Salvar em PDF (Ctrl+S)";
    QTest::newRow("abrir") << "acaoAbrir" << QKeySequence(QKeySequence::Open) << "Abrir um relatório salvo (Ctrl+O)";
    QTest::newRow("ampliar") << "acaoAmpliar" << QKeySequence(QKeySequence::ZoomIn) << "Ampliar (Ctrl++)";
    QTest::newRow("reduzir") << "acaoReduzir" << QKeySequence(QKeySequence::ZoomOut) << "Reduzir (Ctrl+-)";
    // Qt has no standard key for the actual size, so the combination is spelled out.
    QTest::newRow("tamanho-real") << "acaoTamanhoReal" << QKeySequence(Qt::CTRL | Qt::Key_0) << "Tamanho real (Ctrl+0)";
    QTest::newRow("primeira") << "acaoPrimeira" << QKeySequence(Qt::Key_Home) << "Primeira página (Home)";
    QTest::newRow("anterior") << "acaoAnterior" << QKeySequence(Qt::Key_PageUp) << "Página anterior (PgUp)";
    QTest::newRow("proxima") << "acaoProxima" << QKeySequence(Qt::Key_PageDown) << "Próxima página (PgDown)";
    QTest::newRow("ultima") << "acaoUltima" << QKeySequence(Qt::Key_End) << "Última página (End)";
    QTest::newRow("fechar") << "acaoFechar" << QKeySequence(Qt::Key_Escape) << "Fechar (Esc)";
}
// clang-format on

void TesteVisualizacao::atalhosDoTeclado()
{
    QFETCH(QString, acao);
    QFETCH(QKeySequence, teclas);
    QFETCH(QString, dica);
    // Never shown: the test reads only properties of the actions, so it needs neither focus nor a
    // keyboard.
    JanelaVisualizacao janela;
    auto *a = janela.findChild<QAction *>(acao);
    QVERIFY(a);
    // An action may have several shortcuts; the row's sequence need only be one of them.
    QVERIFY2(a->shortcuts().contains(teclas), qPrintable(teclas.toString()));
    QCOMPARE(a->toolTip(), dica);
}

void TesteVisualizacao::zoomPeloTeclado()
{
    if (EmWayland())
        QSKIP("keys reach a window's shortcuts only once it is active");
    JanelaVisualizacao janela;
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    auto *zoom = janela.findChild<QLabel *>("lbZoom");

    // Goes to 100% first, so that the steps below don't depend on the zoom the window opened with.
    QTest::keySequence(&janela, QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(janela.ZoomEfetivo(), 1.0);
    QCOMPARE(zoom->text().trimmed(), "100%");
    QTest::keySequence(&janela, QKeySequence::ZoomIn);
    QCOMPARE(zoom->text().trimmed(), "125%");
    // Two steps down from 125% end at 80%, which fits a factor of 1.25 each way: 100 × 1.25 = 125,
    // then 125 / 1.25 / 1.25 = 80.
    QTest::keySequence(&janela, QKeySequence::ZoomOut);
    QTest::keySequence(&janela, QKeySequence::ZoomOut);
    QCOMPARE(zoom->text().trimmed(), "80%");

    // Printing with no printer says so; Escape closes.
    QString mensagem;
    modais_->Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    QTest::keySequence(&janela, QKeySequence::Print);
    QVERIFY2(mensagem.startsWith("Nenhuma impressora"), qPrintable(mensagem));
    QTest::keyClick(&janela, Qt::Key_Escape);
    QVERIFY(!janela.isVisible());
}

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp; Qt Test
// finds the test slots through the meta-object generated there.
BANDORO_TESTE_GUI(TesteVisualizacao)
#include "tst_visualizacao.moc"
