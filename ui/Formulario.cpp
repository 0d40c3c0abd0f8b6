/*
 * Turns a layout drawn in 96 dpi pixels into window geometry and fonts. Rectangles, sizes and font
 * heights are multiplied by the same factor and rounded to whole pixels, so a form and its
 * contents grow together. PreparaFormulario builds on the other helpers to set up a whole window.
 */
#include "ui/Formulario.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <cmath>

namespace bandoro {

// Each of the four numbers is rounded on its own, so neighbours that touch may overlap or part by
// a pixel: at 1.5, x 5 and width 5 both become 8 and end at 16, while a neighbour at x 10 starts
// at 15.
QRect Escala(const QRect &r, double escala)
{
    if (escala == 1)
        return r;
    return QRect(int(std::lround(r.x() * escala)), int(std::lround(r.y() * escala)),
                 int(std::lround(r.width() * escala)), int(std::lround(r.height() * escala)));
}

QFont FonteDesenhada(const Fonte &fonte, const QFont &base)
{
    QFont qfonte = base;
    if (fonte.familia)
        qfonte.setFamilies({QString::fromLatin1(fonte.familia)});
    if (fonte.pixels > 0)
        qfonte.setPixelSize(fonte.pixels);
    qfonte.setBold(fonte.negrito);
    return qfonte;
}

QFont FonteEmPixels(const Fonte &fonte, const QFont &base, double escala)
{
    QFont qfonte = FonteDesenhada(fonte, base);
    // A bitmap face only comes in its few pixel sizes and turns ragged on a scaled screen;
    // there the metric-compatible scalable face draws it.
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (fonte.familia && tela && tela->devicePixelRatio() != 1 &&
        !QFontDatabase::isSmoothlyScalable(QString::fromLatin1(fonte.familia)))
        qfonte.setFamilies({QStringLiteral("Arial")});
    // Replaces the unscaled size FonteDesenhada set: 11 at 1.5 gives 17. Never below 1, since Qt
    // refuses a pixel size of zero.
    if (fonte.pixels > 0)
        qfonte.setPixelSize(std::max(1, int(std::lround(fonte.pixels * escala))));
    return qfonte;
}

void PreparaFormulario(QWidget *janela, const QString &titulo, QSize tamanho, double escala)
{
    janela->setWindowTitle(titulo);
    janela->setFont(FonteEmPixels({"MS Sans Serif", 11, true}, janela->font(), escala));
    tamanho = Escala(QRect(QPoint(), tamanho), escala).size();
    janela->setFixedSize(tamanho);
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (tela) {
        QRect quadro(QPoint(), tamanho);
        // Centres the client area in the part of the screen that panels leave free; the window's
        // frame is not counted.
        quadro.moveCenter(tela->availableGeometry().center());
        janela->move(quadro.topLeft());
    }
}

void MostraTexto(QLabel *rotulo, const QString &texto)
{
    rotulo->setText(texto);
    rotulo->adjustSize();
}

} // namespace bandoro
