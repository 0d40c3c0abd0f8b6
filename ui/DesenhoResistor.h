// The resistor picture every window shows: thirteen plain shapes placed around an anchor
// (the top-left corner of the left end cap), and MostraBanda, which shows one band's colour
// in a calculator window.
#pragma once

#include "CodigoCores.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace bandoro {

class Forma;

using ListrasResistor = std::array<TIndiceCor, 4>;

// Creates the shapes as children of `pai`, stacked above the children it already has, all
// but the two seam patches; SobrepoeEmendas creates those, so that a window can stack other
// controls between them. Returns the four stripes, "shRCor1" to "shRCor4".
std::array<Forma *, 4> CriaDesenhoResistor(QWidget *pai, QPoint ancora,
                                           const ListrasResistor &listras, double escala = 1);
void SobrepoeEmendas(QWidget *pai, QPoint ancora, double escala = 1);

// What band k (1..4) is, as screen readers name it: «1ª banda», ... «4ª banda (tolerância)».
QString PapelDaBanda(int banda);

// The three places a calculator window shows band k: the swatch "shCor<k>", the colour name
// "lbCor<k>" and the stripe "shRCor<k>"; and the band's PapelDaBanda.
struct ExibicaoBanda {
    Forma *amostra = nullptr;
    QLabel *nome = nullptr;
    Forma *listra = nullptr;
    QString papel;
};

// Paints the band's swatch, name and stripe (naming the colour to screen readers), lets the window
// repaint, runs `recalcula`, and lets it repaint again. Pending input is handled inside, so another
// band may be shown meanwhile; `recalcula` must read the current state. Returns early when the
// window goes away while events are handled.
void MostraBanda(const ExibicaoBanda &banda, TIndiceCor indice,
                 const std::function<void()> &recalcula);

} // namespace bandoro
