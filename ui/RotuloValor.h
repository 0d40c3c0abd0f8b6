// A label for value texts. It keeps the text as stored ("47.000W", "0W ~ 0W") and draws it
// in the Symbol face, where "W" reads as Ω and "~" as ∼; screen readers get it in words
// ("47.000 ohms").
#pragma once

#include <QLabel>

namespace bandoro {

class RotuloValor : public QLabel {
    Q_OBJECT

public:
    explicit RotuloValor(QWidget *pai = nullptr);

    void DefineValor(const QString &textoArmazenado);
    const QString &Valor() const { return valor_; }

private:
    QString valor_;
};

} // namespace bandoro
