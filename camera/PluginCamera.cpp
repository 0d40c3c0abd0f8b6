#include "camera/PluginCamera.h"

#include "camera/CameraAoVivo.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaDevices>

namespace bandoro {

PluginCamera::PluginCamera()
{
    // Qt turns a frame into an image through OpenGL where the display offers it: a context
    // and shaders for a conversion the processor does in a few milliseconds a frame, and on
    // software OpenGL far slower. The windows are plain raster ones anyway; this only keeps
    // the frames' conversion off OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
#ifndef Q_OS_WIN
    // Qt picks GStreamer first here, and films nothing without the GStreamer plugins that
    // Qt's package does not bring; FFmpeg's backend needs only the libraries it does bring.
    // Set before Qt Multimedia is first used, which is after this module is loaded.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

QList<CameraDoSistema> PluginCamera::Cameras() const
{
    QList<CameraDoSistema> cameras;
    for (const QCameraDevice &camera : QMediaDevices::videoInputs())
        cameras.append({camera.id(), camera.description()});
    return cameras;
}

VideoAoVivo *PluginCamera::CriaVideo(QObject *pai)
{
    return new CameraAoVivo(pai);
}

} // namespace bandoro
