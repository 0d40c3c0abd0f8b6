// Identification by colour: four up-down controls step the bands, and the window shows
// what its CalculadoraCores computed.
#pragma once

#include "CalculadoraCores.h"
#include "DesenhoResistor.h"

#include <QDialog>

#include <array>

class QLabel;

namespace bandoro {

class ControleSobeDesce;
class RotuloValor;

class TfrIDCores : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TfrIDCores)

public:
    explicit TfrIDCores(QWidget *pai = nullptr);

    const CalculadoraCores &Calculadora() const { return calculadora_; }

private:
    void FormCreate();
    void udCorClick(int banda);
    void CalculaValor();

    CalculadoraCores calculadora_;
    std::array<ExibicaoBanda, CalculadoraCores::NumeroBandas> bandas_;
    std::array<ControleSobeDesce *, CalculadoraCores::NumeroBandas> udCor_{};
    std::array<QLabel *, CalculadoraCores::NumeroBandas> lbVal_{};
    RotuloValor *lbFinal_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QLabel *lbMargem_ = nullptr;
};

} // namespace bandoro
