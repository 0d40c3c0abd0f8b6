#include "ui/Forma.h"

#include <QPainter>

#include <algorithm>

namespace bandoro {

Forma::Forma(QWidget *pai) : QWidget(pai)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forma::DefineTipo(Tipo tipo)
{
    tipo_ = tipo;
    update();
}

void Forma::DefinePreenchimento(const QColor &cor)
{
    preenchimento_ = cor;
    update();
}

void Forma::DefineContorno(std::optional<QColor> cor)
{
    contorno_ = cor;
    update();
}

void Forma::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    const QRectF area = rect();
    if (contorno_)
        pintor.setPen(QPen(*contorno_, 1));
    else
        pintor.setPen(Qt::NoPen);
    pintor.setBrush(preenchimento_);

    // A one-pixel pen centred half a pixel inside the edge covers exactly the border pixels,
    // at any device pixel ratio.
    const QRectF caixa = contorno_ ? area.adjusted(0.5, 0.5, -0.5, -0.5) : area;
    if (tipo_ == Tipo::RetanguloArredondado) {
        // Corners are quarter-size ellipses of the shorter side, as rounded shapes usually are.
        const qreal raio = std::min(width(), height()) / 8.0;
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.drawRoundedRect(caixa, raio, raio);
    } else {
        pintor.drawRect(caixa);
    }
}

} // namespace bandoro
