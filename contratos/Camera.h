// The live camera lives in a plugin of its own (camera/, with Qt Multimedia and the media
// libraries it brings), loaded the first time the photo window lists the cameras, so that
// starting the program does not load them. The photo window shows and reads the frames; the
// plugin finds the cameras, starts one in the format chosen for reading and hands over its
// frames.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtPlugin>

class QImage;
class QVideoSink;

namespace bandoro {

struct CameraDoSistema {
    QByteArray id;
    QString nome;
};

// One live picture: what its camera films, or what a video player plays into its sink.
class VideoAoVivo : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(VideoAoVivo)

public:
    using QObject::QObject;

    // Shows what is played into the returned sink, the one a camera's frames pass through, as
    // a camera's picture, in place of any camera: a picture that stops coming fails as a
    // camera's does.
    virtual QVideoSink *LigaSaida() = 0;
    // Starts the camera `id` (one of InterfaceCamera::Cameras), in the format chosen for
    // reading, in place of any other. When it cannot, Falhou says why, later.
    virtual void LigaCamera(const QByteArray &id) = 0;
    // Stops the camera and lets other programs have it.
    virtual void Desliga() = 0;

Q_SIGNALS:
    // The newest frame, on the GUI thread. Frames that arrive while one waits to be taken
    // replace it: a slow taker drops frames, it never falls behind.
    void Quadro(const QImage &quadro);
    // The camera cannot be used, or stopped being usable (unplugged, taken, silent); why, in
    // Portuguese. It is off by then.
    void Falhou(const QString &motivo);
};

class InterfaceCamera {
public:
    virtual ~InterfaceCamera() = default;
    // The cameras on the system now (webcams and USB microscopes alike), the default first.
    virtual QList<CameraDoSistema> Cameras() const = 0;
    virtual VideoAoVivo *CriaVideo(QObject *pai) = 0;
};

} // namespace bandoro

#define BANDORO_IID_CAMERA "example.bandoro.Bandoro.Camera/1"
Q_DECLARE_INTERFACE(bandoro::InterfaceCamera, BANDORO_IID_CAMERA)
