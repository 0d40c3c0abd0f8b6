// The resistor picture every window shows: plain shapes placed around an anchor (the
// top-left corner of the left end cap) with four stripes, or 3, 5 or 6 in a calculator
// window that reads that many bands; and MostraBanda, which shows one band's colour there.
#pragma once

#include "core/CodigoFaixas.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace bandoro {

class Forma;

// The colours of a four-band drawing.
using ListrasResistor = std::array<TIndiceCor, 4>;
using ListrasCriadas = std::array<Forma *, MaximoFaixas>;

// Creates the shapes as children of `pai`, stacked above the children it already has, all
// but the two seam patches; SobrepoeEmendas creates those, so that a window can stack other
// controls between them. With four bands the stripes have the colours given; with another
// count they are black until shown. `dica` is every shape's tooltip. Returns the stripes,
// "shRCor1" onwards.
ListrasCriadas CriaDesenhoResistor(QWidget *pai, QPoint ancora, const ListrasResistor &listras,
                                   double escala = 1, int faixas = 4, const QString &dica = {});
void SobrepoeEmendas(QWidget *pai, QPoint ancora, double escala = 1, const QString &dica = {});

// What band k is in a resistor of that many bands, as screen readers name it: «1ª banda»,
// «3ª banda (multiplicador)», «5ª banda (tolerância)», «6ª banda (coeficiente de
// temperatura)».
QString PapelDaBanda(int banda, int faixas = 4);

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
