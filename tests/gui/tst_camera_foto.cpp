// The photo window live. These machines have no camera: the live picture is fed as a camera
// feeds it, through the window's video sink, by a video that ffmpeg makes at the start from
// two photos (47 kΩ, then 22 kΩ, six seconds each) and Qt's media player plays. The
// cameras' own paths are tested by what Qt reports here, where there is none. With
// BANDORO_CAPTURAS set, the live window is saved there as seen, at each of the two readings.
#include "ApoioJanelas.h"
#include "RespondeModais.h"

#include "core/CodigoFaixas.h"
#include "ui/UFoto.h"
#include "ui/VistaFoto.h"

#include <QCameraDevice>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace bandoro;

class TesteCameraFoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void segueOVideoECongela();
    void imagemQueParaFicaComoFoto();
    void fotoAbertaDesligaOVideo();
    void cameraQueNaoEstaConectada();
    void menuDasCameras();

private:
    QTemporaryDir pasta_;
    QString video_;
    std::unique_ptr<RespondeModais> modais_;
};

namespace {

// The value's bands: in the video's frames the tolerance band is not always seen.
const QStringList Le47k{"Amarelo", "Violeta", "Laranja"};
const QStringList Le22k{"Vermelho", "Vermelho", "Laranja"};

QStringList CoresDoValor(const TfrFoto &janela)
{
    return CoresLidas(janela).mid(0, 3);
}

QString Ajuda(const TfrFoto &janela)
{
    return janela.findChild<QLabel *>(QStringLiteral("lbAjuda"))->text();
}

QPushButton *Botao(const TfrFoto &janela, const char *nome)
{
    return janela.findChild<QPushButton *>(QLatin1String(nome));
}

// Plays the video into the window's live picture, as a camera's frames come.
std::unique_ptr<QMediaPlayer> TocaAoVivo(TfrFoto &janela, const QString &video)
{
    QVideoSink *saida = janela.AoVivo(); // first: the module picks Qt's media backend
    auto tocador = std::make_unique<QMediaPlayer>();
    tocador->setVideoSink(saida);
    tocador->setSource(QUrl::fromLocalFile(video));
    tocador->play();
    return tocador;
}

// Reading a frame takes long in the sanitized build on a busy machine. A failed wait goes on
// as long again to say when the condition came true, which must still end within the suite's
// limit for a test function.
constexpr int Espera = 20000;

// The video shows the 47 kΩ part for this long, then the 22 kΩ part as long: long enough that
// a player that starts late on a busy machine, and drops the frames it is late for, still
// shows the first part.
constexpr int SegundosPorParte = 6;

void Captura(QWidget &janela, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("BANDORO_CAPTURAS");
    if (!pasta.isEmpty())
        janela.grab().save(pasta + u'/' + nome + QStringLiteral("-") +
                           QGuiApplication::platformName() + QStringLiteral(".png"));
}

} // namespace

void TesteCameraFoto::initTestCase()
{
    QVERIFY(pasta_.isValid());
    video_ = pasta_.filePath(QStringLiteral("47k-22k.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral(BANDORO_FFMPEG),
                 {"-loglevel",
                  "error",
                  "-y",
                  "-loop",
                  "1",
                  "-t",
                  QString::number(SegundosPorParte),
                  "-i",
                  Foto("barrettotte/4B-47K-T5.jpg"),
                  "-loop",
                  "1",
                  "-t",
                  QString::number(SegundosPorParte),
                  "-i",
                  Foto("barrettotte/4B-22K-T5.jpg"),
                  "-filter_complex",
                  "[0:v]scale=1280:720,setsar=1[a];[1:v]scale=1280:720,setsar=1[b];"
                  "[a][b]concat=n=2:v=1,format=yuv420p",
                  "-r",
                  "15",
                  "-c:v",
                  "mpeg4",
                  "-q:v",
                  "3",
                  video_});
    QVERIFY(ffmpeg.waitForFinished(120000));
    QVERIFY2(ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().constData());
}

void TesteCameraFoto::init()
{
    modais_ = std::make_unique<RespondeModais>();
}

void TesteCameraFoto::cleanup()
{
    QVERIFY2(modais_->Inesperados().isEmpty(), qPrintable(modais_->Inesperados().join(", ")));
    modais_.reset();
}

// The reading follows the picture, the bands named on it, and corrections wait; Espaço, with
// the keyboard on the picture, keeps the frame on show, which is then read as a photo: newer
// frames no longer change it, and Espaço is the picture's own again (it asks for a colour).
void TesteCameraFoto::segueOVideoECongela()
{
    TfrFoto janela;
    Mostra(janela);
    auto *vista = janela.findChild<VistaFoto *>();
    const std::unique_ptr<QMediaPlayer> video = TocaAoVivo(janela, video_);
    QVERIFY(janela.EstaAoVivo());
    QVERIFY(Botao(janela, "bnCongelar")->isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(CoresDoValor(janela), Le47k, Espera);
    QVERIFY(!vista->CaixaDaFaixa(3).isEmpty());
    QVERIFY(!Botao(janela, "bnUsar")->isEnabled());
    QVERIFY(!Botao(janela, "bnInverter")->isEnabled());
    QVERIFY(Ajuda(janela).startsWith(QStringLiteral("Ao vivo:")));
    Captura(janela, QStringLiteral("ao-vivo-47k"));
    QTRY_COMPARE_WITH_TIMEOUT(CoresDoValor(janela), Le22k, Espera);
    Captura(janela, QStringLiteral("ao-vivo-22k"));
    QVERIFY(video->playbackState() == QMediaPlayer::PlayingState);

    QSignalSpy leu(&janela, &TfrFoto::Leu);
    vista->setFocus();
    // Headless Weston has no seat, so no window is active, and window shortcuts wait for one.
    if (EmWayland())
        QTest::mouseClick(Botao(janela, "bnCongelar"), Qt::LeftButton);
    else
        QTest::keyClick(vista, Qt::Key_Space);
    QVERIFY(!janela.EstaAoVivo());
    QVERIFY(!Botao(janela, "bnCongelar")->isVisible());
    QVERIFY(leu.wait(Espera));
    QCOMPARE(CoresDoValor(janela), Le22k);
    QVERIFY(Botao(janela, "bnUsar")->isEnabled());
    QVERIFY(Botao(janela, "bnInverter")->isEnabled());
    const qint64 congelado = vista->Imagem().cacheKey();
    QTest::qWait(500);
    QCOMPARE(vista->Imagem().cacheKey(), congelado);

    QTest::keyClick(vista, Qt::Key_Space);
    QMenu *cores = nullptr;
    QTRY_VERIFY((cores = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(cores->objectName(), QStringLiteral("menuCores"));
    cores->close();
    video->stop();
}

// A picture that stops coming (a camera unplugged, or taken by another program without a
// word) is given up after a while: the window says so and keeps, as a photo, the frame the
// bands shown were read on.
void TesteCameraFoto::imagemQueParaFicaComoFoto()
{
    TfrFoto janela;
    Mostra(janela);
    const std::unique_ptr<QMediaPlayer> video = TocaAoVivo(janela, video_);
    QTRY_COMPARE_WITH_TIMEOUT(CoresDoValor(janela), Le47k, Espera);
    video->pause();

    QTRY_VERIFY_WITH_TIMEOUT(!janela.EstaAoVivo(), Espera);
    QCOMPARE(Ajuda(janela),
             QStringLiteral("A câmera não enviou imagens: talvez outro programa a esteja usando. "
                            "Abra uma foto (Ctrl+O) ou escolha outra câmera."));
    QCOMPARE(CoresDoValor(janela), Le47k);
    QVERIFY(!janela.findChild<VistaFoto *>()->CaixaDaFaixa(3).isEmpty());
    QVERIFY(Botao(janela, "bnUsar")->isEnabled());
    QVERIFY(!Botao(janela, "bnCongelar")->isVisible());
}

// Opening a photo while live ends the live picture: the frames still coming change nothing.
void TesteCameraFoto::fotoAbertaDesligaOVideo()
{
    TfrFoto janela;
    Mostra(janela);
    const std::unique_ptr<QMediaPlayer> video = TocaAoVivo(janela, video_);
    QTRY_COMPARE_WITH_TIMEOUT(CoresDoValor(janela), Le47k, Espera);

    QSignalSpy leu(&janela, &TfrFoto::Leu);
    janela.AbreArquivo(Foto("sintetico-4k7.jpg"));
    QVERIFY(!janela.EstaAoVivo());
    QVERIFY(leu.wait(Espera));
    const QStringList le4k7{"Amarelo", "Violeta", "Vermelho", "Dourado"};
    QCOMPARE(CoresLidas(janela), le4k7);
    // Past the change to 22 kΩ in the video, and a few of its frames delivered.
    QTRY_VERIFY_WITH_TIMEOUT(video->position() > SegundosPorParte * 1000 + 500, Espera);
    QCOMPARE(CoresLidas(janela), le4k7);
    QCOMPARE(janela.findChild<VistaFoto *>()->Imagem().size(), QSize(480, 240));
    video->stop();
}

// A camera chosen that is not there (remembered from another day, or unplugged since the list
// was shown): the window says so, and the photo it had stays, with its reading. The choice is
// remembered, for when the camera is back.
void TesteCameraFoto::cameraQueNaoEstaConectada()
{
    TfrFoto janela;
    Mostra(janela);
    QSignalSpy leu(&janela, &TfrFoto::Leu);
    janela.AbreArquivo(Foto("sintetico-4k7.jpg"));
    QVERIFY(leu.wait(Espera));

    leu.clear();
    janela.LigaCamera("/dev/video-que-nao-existe");
    QVERIFY(leu.wait(Espera));
    QVERIFY(!janela.EstaAoVivo());
    QCOMPARE(Ajuda(janela), QStringLiteral("A câmera escolhida não está conectada. Abra uma foto "
                                           "(Ctrl+O) ou escolha outra câmera."));
    QCOMPARE(CoresLidas(janela), (QStringList{"Amarelo", "Violeta", "Vermelho", "Dourado"}));
    QCOMPARE(janela.findChild<VistaFoto *>()->Imagem().size(), QSize(480, 240));
    QVERIFY(Botao(janela, "bnUsar")->isEnabled());
    QCOMPARE(QSettings(QStringLiteral("Bandoro"), QStringLiteral("Bandoro"))
                 .value(QStringLiteral("foto/camera"))
                 .toByteArray(),
             QByteArray("/dev/video-que-nao-existe"));
}

// «Câmera» lists the cameras Qt finds, by name; with none, it says so. (The machines the suite
// runs on have none.)
void TesteCameraFoto::menuDasCameras()
{
    TfrFoto janela;
    Mostra(janela);
    QStringList lidos;
    bool habilitados = true;
    auto *menu = janela.findChild<QMenu *>(QStringLiteral("menuCameras"));
    // The menu holds the test until it closes.
    QTimer::singleShot(0, menu, [&] {
        QTRY_VERIFY(menu->isVisible());
        for (QAction *acao : menu->actions()) {
            lidos << acao->text();
            habilitados = habilitados && acao->isEnabled();
        }
        menu->close();
    });
    QTest::mouseClick(Botao(janela, "bnCamera"), Qt::LeftButton);
    // Asked after the module has chosen Qt's media backend, as the window asks.
    QStringList esperados;
    for (const QCameraDevice &camera : QMediaDevices::videoInputs())
        esperados << camera.description();
    if (esperados.isEmpty()) {
        QCOMPARE(lidos, QStringList{QStringLiteral("Nenhuma câmera encontrada")});
        QVERIFY(!habilitados);
    } else {
        QCOMPARE(lidos, esperados);
        QVERIFY(habilitados);
    }
}

QTEST_MAIN(TesteCameraFoto)
#include "tst_camera_foto.moc"
