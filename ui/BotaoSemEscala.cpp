/*
 * At a ratio of 1 the stock button painting runs; otherwise the style paints the button into an
 * off-screen image, and that image goes to the widget with its ratio set.
 */
#include "ui/BotaoSemEscala.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace bandoro {

BotaoSemEscala::BotaoSemEscala(const QString &texto, const QFont &fonteDesenhada,
                               QSize tamanhoDesenhado, QWidget *pai)
    : QPushButton(texto, pai), fonteDesenhada_(fonteDesenhada), tamanhoDesenhado_(tamanhoDesenhado)
{}

void BotaoSemEscala::paintEvent(QPaintEvent *evento)
{
    const qreal razao = devicePixelRatioF();
    if (razao == 1)
        return QPushButton::paintEvent(evento);

    QImage imagem(tamanhoDesenhado_, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    {
        QPainter pintor(&imagem);
        pintor.setFont(fonteDesenhada_);
        QStyleOptionButton opcao;
        initStyleOption(&opcao);
        opcao.rect = imagem.rect();
        // iconSize() is logical while the image counts device pixels: 8 x 8 at a ratio of 2
        // becomes the full 16 x 16.
        opcao.iconSize = (QSizeF(iconSize()) * razao).toSize();
        opcao.fontMetrics = QFontMetrics(fonteDesenhada_, &imagem);
        style()->drawControl(QStyle::CE_PushButton, &opcao, &pintor, this);
    }
    imagem.setDevicePixelRatio(razao);
    QPainter(this).drawImage(0, 0, imagem);
}

} // namespace bandoro
