// The photo window live, fed as a camera feeds it: a video that ffmpeg makes from a photo of
// the tests (tests/fotos/barrettotte, 47 kΩ), at a webcam's sizes and 30 frames a second,
// played into the window's sink. Printed for each size: the frames the window showed and the
// frames it read, each a second, and how long the GUI thread was held at worst (the longest
// gap between the ticks of a 5 ms timer), which a reading must never lengthen. Runs on the
// platform QT_QPA_PLATFORM names (offscreen when unset).
//   ao_vivo [SEGUNDOS]     (6 unless told)
#include "contratos/Camera.h"
#include "ui/UFoto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace bandoro;

namespace {

struct Medida {
    int quadros = 0;
    int leituras = 0;
    qint64 maiorParada = 0;
    double segundos = 0;
};

Medida Mede(const QString &video)
{
    TfrFoto janela;
    janela.show();
    Medida medida;
    QVideoSink *saida = janela.AoVivo();
    auto *aoVivo = janela.findChild<VideoAoVivo *>();
    if (!saida || !aoVivo)
        return medida;
    QObject::connect(aoVivo, &VideoAoVivo::Quadro, &janela, [&] { ++medida.quadros; });
    QObject::connect(&janela, &TfrFoto::Leu, &janela, [&] { ++medida.leituras; });

    QElapsedTimer relogio, desdeTique;
    QTimer tique;
    QObject::connect(&tique, &QTimer::timeout, &janela, [&] {
        medida.maiorParada = std::max(medida.maiorParada, desdeTique.restart());
    });
    QMediaPlayer tocador;
    tocador.setVideoSink(saida);
    tocador.setSource(QUrl::fromLocalFile(video));
    QEventLoop laco;
    QObject::connect(
        &tocador, &QMediaPlayer::mediaStatusChanged, &laco, [&](QMediaPlayer::MediaStatus estado) {
            if (estado == QMediaPlayer::EndOfMedia || estado == QMediaPlayer::InvalidMedia)
                laco.quit();
        });
    // The first reading pays OpenCV's set-up, as it does once in the program: not counted.
    QObject::connect(&janela, &TfrFoto::Leu, &laco, [&] {
        if (relogio.isValid())
            return;
        medida.quadros = medida.leituras = 0;
        relogio.start();
        desdeTique.start();
        tique.start(5);
    });
    tocador.play();
    laco.exec();
    medida.segundos = relogio.isValid() ? relogio.elapsed() / 1000.0 : 0;
    tocador.stop();
    return medida;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const int segundos = argc > 1 ? std::max(2, atoi(argv[1])) : 6;
    QTemporaryDir pasta;

    std::printf("%-10s %10s %10s %14s\n", "tamanho", "quadros/s", "leituras/s", "maior parada");
    for (const QSize tamanho : {QSize(800, 600), QSize(1280, 720), QSize(1920, 1080)}) {
        const QString video = pasta.filePath(QStringLiteral("%1.mp4").arg(tamanho.height()));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-loglevel", "error", "-y", "-loop", "1", "-t", QString::number(segundos),
                      "-i", QStringLiteral(BANDORO_FOTOS "/barrettotte/4B-47K-T5.jpg"), "-vf",
                      QStringLiteral("scale=%1:%2,setsar=1,format=yuv420p")
                          .arg(tamanho.width())
                          .arg(tamanho.height()),
                      "-r", "30", "-c:v", "mpeg4", "-q:v", "3", video});
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
            std::fprintf(stderr, "ffmpeg (Debian package ffmpeg) could not make the video\n");
            return 1;
        }
        const Medida medida = Mede(video);
        if (medida.segundos <= 0) {
            std::fprintf(stderr, "the window read no frame of the %dx%d video\n", tamanho.width(),
                         tamanho.height());
            return 1;
        }
        std::printf("%4dx%-5d %10.1f %10.1f %11lld ms\n", tamanho.width(), tamanho.height(),
                    medida.quadros / medida.segundos, medida.leituras / medida.segundos,
                    medida.maiorParada);
    }
    return 0;
}
