// A live picture from a camera through Qt Multimedia. Frames reach the sink on whatever
// thread the backend delivers them; only the newest is kept and handed to the GUI thread,
// converted there, so that a slow window drops frames instead of queueing them.
#pragma once

#include "contratos/Camera.h"

#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>
#include <mutex>

class QCamera;

namespace bandoro {

class CameraAoVivo : public VideoAoVivo {
    Q_OBJECT
    Q_DISABLE_COPY(CameraAoVivo)

public:
    explicit CameraAoVivo(QObject *pai = nullptr);
    ~CameraAoVivo() override;

    QVideoSink *LigaSaida() override;
    void LigaCamera(const QByteArray &id) override;
    void Desliga() override;

private:
    // On the backend's thread.
    void Chegou(const QVideoFrame &quadro);
    // On the GUI thread.
    void Entrega();
    void Falha(const QString &motivo);

    QVideoSink saida_;
    QMediaCaptureSession sessao_;
    QMediaDevices dispositivos_;
    std::unique_ptr<QCamera> camera_;
    QByteArray id_;
    // Counts the cameras (and sinks) started, so that a failure heard late is of this one.
    int ligacao_ = 0;
    // A camera that films nothing for this long is given up (some report no error when
    // another program has them).
    QTimer silencio_;

    std::mutex mutex_;
    QVideoFrame ultimo_;
    bool aEntregar_ = false;
};

} // namespace bandoro
