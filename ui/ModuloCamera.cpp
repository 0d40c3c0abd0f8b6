/*
 * Loads the camera's plugin through CarregaPlugin, under the module's own file name.
 */
#include "ui/ModuloCamera.h"

namespace bandoro {

InterfaceCamera *CarregaCamera(const QStringList &pastas, QString &erro)
{
    return CarregaPlugin<InterfaceCamera>(QStringLiteral(BANDORO_ARQUIVO_CAMERA), pastas, erro);
}

} // namespace bandoro
