// Identification by value: four drop-down lists compose the value, and the window shows
// what its CalculadoraValor computed.
#pragma once

#include "CalculadoraValor.h"
#include "DesenhoResistor.h"

#include <QDialog>

#include <array>

class QComboBox;

namespace bandoro {

class RotuloValor;

class TfrIDValor : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TfrIDValor)

public:
    explicit TfrIDValor(QWidget *pai = nullptr);

    const CalculadoraValor &Calculadora() const { return calculadora_; }

private:
    void FormCreate();
    // The change handler of all four lists.
    void cbBandaChange(int lista);
    void CalculaFaixaTolerada();

    CalculadoraValor calculadora_;
    std::array<ExibicaoBanda, CalculadoraValor::NumeroListas> bandas_;
    std::array<QComboBox *, CalculadoraValor::NumeroListas> cbBanda_{};
    RotuloValor *lbValorCalculado_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
};

} // namespace bandoro
