// The camera module's entry: the plugin object the photo window gets from QPluginLoader.
#pragma once

#include "contratos/Camera.h"

#include <QObject>

namespace bandoro {

class PluginCamera : public QObject, public InterfaceCamera {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BANDORO_IID_CAMERA)
    Q_INTERFACES(bandoro::InterfaceCamera)

public:
    PluginCamera();

    QList<CameraDoSistema> Cameras() const override;
    VideoAoVivo *CriaVideo(QObject *pai) override;
};

} // namespace bandoro
