// Identification by colour: four up-down controls step the bands, and the window shows
// what its CalculadoraCores computed.
#pragma once

#include "CalculadoraCores.h"
#include "DesenhoResistor.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace bandoro {

class ControleSobeDesce;
class Forma;
class RotuloValor;
struct DescricaoControle;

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

    static const DescricaoControle Controles[];
    static constexpr int Bandas = CalculadoraCores::NumeroBandas;

    CalculadoraCores calculadora_;
    std::array<ExibicaoBanda, Bandas> bandas_;
    std::array<Forma *, Bandas> shCor_{};
    std::array<QLabel *, Bandas> lbCor_{};
    std::array<Forma *, Bandas> shRCor_{};
    std::array<ControleSobeDesce *, Bandas> udCor_{};
    std::array<QLabel *, Bandas> lbVal_{};
    RotuloValor *lbFinal_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QLabel *lbMargem_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
