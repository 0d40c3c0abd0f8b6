#include "FilaX11.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>

namespace bandoro {

void AcertaFilaX11AoFechar(QWidget *janela)
{
    // The offscreen platform answers for X11 too, without a display.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    QObject::connect(janela, &QObject::destroyed, qGuiApp, [display] { XSync(display, False); });
}

} // namespace bandoro
