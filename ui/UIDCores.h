// Identification by colour: up-down controls step the bands, and the window shows what its
// calculator computed: the designed CalculadoraCores with four bands, a CalculadoraFaixas
// with 3, 5 or 6.
#pragma once

#include "CalculadoraCores.h"
#include "CalculadoraFaixas.h"
#include "DesenhoResistor.h"
#include "JanelaFaixas.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace bandoro {

class ControleSobeDesce;
class Forma;
class RotuloValor;
struct DescricaoControle;

class TfrIDCores : public JanelaFaixas {
    Q_OBJECT
    Q_DISABLE_COPY(TfrIDCores)

public:
    explicit TfrIDCores(QWidget *pai = nullptr);

    const CalculadoraCores &Calculadora() const { return calculadora_; }
    // The reading with 3, 5 or 6 bands; none with four.
    const std::optional<CalculadoraFaixas> &CalculadoraDasFaixas() const
    {
        return calculadoraFaixas_;
    }

private:
    void ConstroiModo(int faixas) override;
    void FormCreate();
    void udCorClick(int banda);
    void CalculaValor();
    Leitura LeituraAtual() const override;

    static const DescricaoControle Controles[];
    // The band columns a count above four adds, on the designed grid: the fifth, then the
    // sixth.
    static const DescricaoControle ColunasExtras[];

    CalculadoraCores calculadora_;
    std::optional<CalculadoraFaixas> calculadoraFaixas_;
    std::array<ExibicaoBanda, MaximoFaixas> bandas_;
    std::array<QLabel *, MaximoFaixas> lbCabecalho_{};
    std::array<Forma *, MaximoFaixas> shCor_{};
    std::array<QLabel *, MaximoFaixas> lbCor_{};
    std::array<Forma *, MaximoFaixas> shRCor_{};
    std::array<ControleSobeDesce *, MaximoFaixas> udCor_{};
    std::array<QLabel *, MaximoFaixas> lbVal_{};
    RotuloValor *lbFinal_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QLabel *lbMargem_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
