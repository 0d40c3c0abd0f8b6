// The photo as the photo window shows it: scaled to fit, every resistor found outlined, and
// at each band of the one being read a box with its colour's name in black on white, so that
// it reads on any photo and by anyone, whatever colours they tell apart. A click on a band's
// box or on the band asks for its colour (from the keyboard: the arrows pick a band, Enter or
// Space asks); a click on another resistor reads that one. A drag says where the resistor is:
// a rectangle dragged over the photo around it, or, with Shift held, a line dragged along its
// body from one end to the other.
#pragma once

#include "contratos/LeitorFoto.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace bandoro {

class VistaFoto : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(VistaFoto)

public:
    explicit VistaFoto(QWidget *pai = nullptr);

    // A new photo, with nothing found on it yet.
    void DefineImagem(const QImage &imagem);
    // The next frame of a live picture: what was found stays drawn until the next reading.
    void MostraQuadro(const QImage &quadro);
    // The resistors found and the one being read, with its bands' names in the order they
    // lie on the body from its first end.
    void DefineResistores(const std::vector<ResistorLido> &resistores, int atual,
                          const QStringList &nomesDasFaixas);

    const QImage &Imagem() const { return imagem_; }
    // Where a band's name is shown, in the widget's coordinates; empty when it is not.
    QRect CaixaDaFaixa(int faixa) const;
    // A point of the image in the widget's coordinates.
    QPointF NaVista(PontoFoto ponto) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void FaixaClicada(int faixa, const QPoint &global);
    void ResistorClicado(int resistor);
    void RegiaoDesenhada(const QRect &naImagem);
    // Both ends in the image's pixels, on the image.
    void LinhaDesenhada(PontoFoto inicio, PontoFoto fim);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // Where the photo lies in the widget, scaled to fit and centred.
    QRectF AreaDaFoto() const;
    // A point of the widget in the image's pixels.
    PontoFoto NaImagem(QPointF ponto) const;
    void PosicionaCaixas();
    int FaixaEm(QPoint ponto) const;
    int ResistorEm(QPoint ponto) const;

    QImage imagem_;
    QPixmap escalada_;
    std::vector<ResistorLido> resistores_;
    int atual_ = -1;
    QStringList nomes_;
    // Each band's name box and the point on the band it points at.
    std::vector<std::pair<QRectF, QPointF>> caixas_;
    // The band the keyboard is on.
    int selecionada_ = 0;
    // The drag under way: where it began, whether it draws a line (Shift was held) rather than
    // a rectangle, and where it is once it is too long to be a click.
    std::optional<QPoint> inicioArrasto_;
    bool arrastaLinha_ = false;
    std::optional<QPoint> fimArrasto_;
};

} // namespace bandoro
