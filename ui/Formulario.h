// The form every window shares, and the scaling of the sizes and fonts its layout was drawn
// with: pixels at 96 dpi and fonts as pixel heights.
#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QLabel;
class QString;
class QWidget;

namespace bandoro {

struct Fonte {
    const char *familia = nullptr; // nullptr: the window's own font
    int pixels = 0;
    bool negrito = false;
};

QFont FonteEmPixels(const Fonte &fonte, const QFont &base, double escala = 1);
// The face and pixel size as designed, whatever the screen: for drawing at a ratio of 1.
QFont FonteDesenhada(const Fonte &fonte, const QFont &base);
QRect Escala(const QRect &retangulo, double escala);

// Gives `janela` its caption, the default font ("MS Sans Serif" 11 px bold) and a fixed
// client size, centred on the screen; all scaled by `escala`.
void PreparaFormulario(QWidget *janela, const QString &titulo, QSize tamanho, double escala = 1);

// Sets a label's text and resizes it to the text, as self-sizing labels do.
void MostraTexto(QLabel *rotulo, const QString &texto);

} // namespace bandoro
