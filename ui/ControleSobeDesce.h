// A vertical up-down control: two arrow buttons stepping a position through a range,
// stopping at both ends. Up raises the position. Works by mouse (with auto-repeat while
// held) and by the Up and Down keys when focused.
#pragma once

#include <QTimer>
#include <QWidget>

namespace bandoro {

class ControleSobeDesce : public QWidget {
    Q_OBJECT

public:
    explicit ControleSobeDesce(QWidget *pai = nullptr);

    void DefineMaximo(int maximo);
    int Maximo() const { return maximo_; }
    int Posicao() const { return posicao_; }
    // Places the control without a step: no Passou.
    void DefinePosicao(int posicao);
    // Moves by `direcao` positions, as far as the range allows.
    void Passo(int direcao);

    QSize sizeHint() const override { return {13, 40}; }

Q_SIGNALS:
    // After a step that changed the position.
    void Passou(int posicao);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    enum class Seta { Nenhuma, Cima, Baixo };

    void Repete();

    int maximo_ = 0;
    int posicao_ = 0;
    Seta pressionada_ = Seta::Nenhuma;
    QTimer repeticao_;
};

} // namespace bandoro
