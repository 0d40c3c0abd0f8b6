// Draws the picture of the printed chart's worked example: the resistor drawing with the
// stripes Amarelo, Vermelho, Azul and Dourado on white, 226 x 94 pixels, saved as JPEG.
// Usage: gera_figura_grafico resources/grafico/resistor.jpg
#include "ui/DesenhoResistor.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ARQUIVO.jpg\n", argv[0]);
        return 2;
    }
    QWidget tela;
    tela.setAttribute(Qt::WA_StyledBackground);
    tela.setStyleSheet(QStringLiteral("background: white"));
    tela.setFixedSize(226, 94);
    // The drawing spans 215 x 88 pixels from 23 pixels left of its anchor: centre it.
    const QPoint ancora(28, 3);
    bandoro::CriaDesenhoResistor(&tela, ancora, {4, 2, 6, 10});
    bandoro::SobrepoeEmendas(&tela, ancora);

    const QImage figura = tela.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!figura.save(QString::fromLocal8Bit(argv[1]), "JPG", 95)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
