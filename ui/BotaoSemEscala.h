// A push button for a window that keeps its device pixels on a scaled screen: it draws
// itself as it looks at a ratio of 1 (its designed face at its designed pixel size, the
// 16 x 16 glyph art, one-pixel bevels) and puts that image on the screen pixel for pixel,
// instead of drawing its caption and frame at half their logical size.
#pragma once

#include <QFont>
#include <QPushButton>

namespace bandoro {

class BotaoSemEscala : public QPushButton {
    Q_OBJECT

public:
    // `fonteDesenhada` is the caption's face at the designed pixel size, `tamanhoDesenhado`
    // the button's designed size: logical coordinates fall on even device pixels only, so
    // the widget may be a pixel larger.
    BotaoSemEscala(const QString &texto, const QFont &fonteDesenhada, QSize tamanhoDesenhado,
                   QWidget *pai = nullptr);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QFont fonteDesenhada_;
    QSize tamanhoDesenhado_;
};

} // namespace bandoro
