// The preview module's entry: the plugin object the program gets from QPluginLoader.
#pragma once

#include "contratos/Visualizacao.h"

#include <QObject>

namespace bandoro {

class PluginVisualizacao : public QObject, public InterfaceVisualizacao {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BANDORO_IID_VISUALIZACAO)
    Q_INTERFACES(bandoro::InterfaceVisualizacao)

public:
    void Mostra(QWidget *pai, const Relatorio &relatorio) override;
};

} // namespace bandoro
