#include "plataforma/FilaX11.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <X11/Xlib.h>

namespace bandoro {

namespace {

class AcertoFilaX11 : public QObject {
public:
    AcertoFilaX11(Display *display, QObject *pai) : QObject(pai), display_(display) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent *>(evento)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
            objeto->isWindowType()) {
            // The window is destroyed right after this event: catch up once that went out.
            QMetaObject::invokeMethod(
                this, [this] { XSync(display_, False); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    Display *display_;
};

} // namespace

void AcertaFilaX11AoFecharJanelas()
{
    // The offscreen platform answers for X11 too, without a display.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display *display = x11 ? x11->display() : nullptr)
        qGuiApp->installEventFilter(new AcertoFilaX11(display, qGuiApp));
}

} // namespace bandoro
