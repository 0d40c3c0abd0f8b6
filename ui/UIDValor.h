// Identification by value: four drop-down lists compose the value, and the window shows
// what its CalculadoraValor computed.
#pragma once

#include "CalculadoraValor.h"
#include "DesenhoResistor.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace bandoro {

class Forma;
class RotuloValor;
struct DescricaoControle;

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

    static const DescricaoControle Controles[];
    static constexpr int Listas = CalculadoraValor::NumeroListas;

    CalculadoraValor calculadora_;
    std::array<ExibicaoBanda, Listas> bandas_;
    std::array<Forma *, Listas> shCor_{};
    std::array<QLabel *, Listas> lbCor_{};
    std::array<Forma *, Listas> shRCor_{};
    std::array<QComboBox *, Listas> cbBanda_{};
    RotuloValor *lbValorCalculado_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
