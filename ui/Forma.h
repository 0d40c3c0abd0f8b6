// A plain filled shape with an optional one-pixel outline: the building block of the
// resistor drawing and of the colour swatches.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace bandoro {

class Forma : public QWidget {
    Q_OBJECT

public:
    enum class Tipo { Retangulo, RetanguloArredondado };

    explicit Forma(QWidget *pai = nullptr);

    void DefineTipo(Tipo tipo);
    void DefinePreenchimento(const QColor &cor);
    // No colour: the shape has no outline.
    void DefineContorno(std::optional<QColor> cor);

    QColor Preenchimento() const { return preenchimento_; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    Tipo tipo_ = Tipo::Retangulo;
    QColor preenchimento_ = Qt::white;
    std::optional<QColor> contorno_ = QColor(Qt::black);
};

} // namespace bandoro
