/*
 * Mouse, keyboard and timer all end in Passo, the one place here that emits Passou; DefineMaximo
 * and DefinePosicao change the position silently. A left press records the arrow in pressionada_,
 * takes one step and then starts repeticao_, whose timeouts run Repete until the release stops it.
 * paintEvent draws from the same fields, so changes to them are followed by update().
 */
#include "ui/ControleSobeDesce.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace bandoro {

namespace {
constexpr int AtrasoRepeticaoMs = 400;
constexpr int IntervaloRepeticaoMs = 100;
} // namespace

ControleSobeDesce::ControleSobeDesce(QWidget *pai) : QWidget(pai)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&repeticao_, &QTimer::timeout, this, &ControleSobeDesce::Repete);
}

void ControleSobeDesce::DefineMaximo(int maximo)
{
    maximo_ = std::max(0, maximo);
    // A lowered maximum pulls the position down with it: position 7 with a new maximum of 4
    // becomes 4, and no Passou tells the window.
    posicao_ = std::min(posicao_, maximo_);
    update();
}

void ControleSobeDesce::DefinePosicao(int posicao)
{
    posicao_ = std::clamp(posicao, 0, maximo_);
    update();
}

void ControleSobeDesce::Passo(int direcao)
{
    // A step larger than the room left still moves: from 9 with a maximum of 10, a step of 3 gives
    // 10. At the limit nothing changes, so repaint, accessibility events and signal are skipped.
    const int nova = std::clamp(posicao_ + direcao, 0, maximo_);
    if (nova == posicao_)
        return;
    posicao_ = nova;
    update();
    // Screen readers announce the new position; the accessible name carries it too.
    QAccessibleValueChangeEvent valor(this, posicao_);
    QAccessible::updateAccessibility(&valor);
    QAccessibleEvent nome(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nome);
    // Last, because a receiver may destroy this control; no member is touched after it.
    Q_EMIT Passou(posicao_);
}

void ControleSobeDesce::Repete()
{
    // The first timeout comes after AtrasoRepeticaoMs; from here on the timer runs at the shorter
    // interval.
    repeticao_.setInterval(IntervaloRepeticaoMs);
    Passo(pressionada_ == Seta::Cima ? 1 : -1);
}

void ControleSobeDesce::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(evento);
    // The middle itself belongs to the lower arrow: at height 40, y = 19.5 steps up and y = 20
    // down.
    pressionada_ = evento->position().y() < height() / 2.0 ? Seta::Cima : Seta::Baixo;
    update();
    const QPointer<ControleSobeDesce> guarda(this);
    Passo(pressionada_ == Seta::Cima ? 1 : -1);
    // The delay before repeating counts from the end of the step: the window repaints
    // within it, and on a slow machine that could outlast the delay and turn one click into
    // two. The button may have been released meanwhile, or the window closed.
    if (guarda && pressionada_ != Seta::Nenhuma)
        repeticao_.start(AtrasoRepeticaoMs);
}

void ControleSobeDesce::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(evento);
    repeticao_.stop();
    pressionada_ = Seta::Nenhuma;
    update();
}

void ControleSobeDesce::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Up)
        Passo(1);
    else if (evento->key() == Qt::Key_Down)
        Passo(-1);
    else
        QWidget::keyPressEvent(evento);
}

void ControleSobeDesce::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    const int meio = height() / 2;
    const QRect metades[] = {QRect(0, 0, width(), meio), QRect(0, meio, width(), height() - meio)};
    const Seta setas[] = {Seta::Cima, Seta::Baixo};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton botao;
        botao.initFrom(this);
        botao.rect = metades[i];
        // An arrow at its end of the range is drawn disabled, yet a press there is still taken and
        // Passo finds no change.
        const bool noLimite = setas[i] == Seta::Cima ? posicao_ == maximo_ : posicao_ == 0;
        if (pressionada_ == setas[i])
            botao.state |= QStyle::State_Sunken;
        else
            botao.state |= QStyle::State_Raised;
        if (noLimite)
            botao.state &= ~QStyle::State_Enabled;
        pintor.drawPrimitive(QStyle::PE_PanelButtonBevel, botao);
        botao.rect = metades[i].adjusted(2, 2, -2, -2);
        pintor.drawPrimitive(setas[i] == Seta::Cima ? QStyle::PE_IndicatorArrowUp
                                                    : QStyle::PE_IndicatorArrowDown,
                             botao);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = rect().adjusted(1, 1, -1, -1);
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

} // namespace bandoro
