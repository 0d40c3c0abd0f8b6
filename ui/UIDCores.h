// Identification by colour: up-down controls step the bands, and the window shows what its
// calculator (CalculadoraPorCor) computed.
#pragma once

#include "ui/JanelaFaixas.h"

#include <array>
#include <span>

class QLabel;

namespace bandoro {

class ControleSobeDesce;
class RotuloValor;
struct DescricaoControle;

class TfrIDCores : public JanelaFaixas {
    Q_OBJECT
    Q_DISABLE_COPY(TfrIDCores)

public:
    explicit TfrIDCores(QWidget *pai = nullptr);

    // Steps the window to these colours, first band to last, in the mode of their count (3 to
    // 6): how a reading made elsewhere (a photo) is shown here.
    void MostraCores(std::span<const TIndiceCor> cores);

private:
    std::vector<DescricaoControle> ControlesDoModo(int faixas) override;
    void PreparaModo(int faixas) override;
    void FormCreate() override;
    void udCorClick(int banda);
    void CalculaValor();

    static const DescricaoControle Controles[];
    // The band columns a count above four adds, on the designed grid: the fifth, then the
    // sixth.
    static const DescricaoControle ColunasExtras[];

    std::array<QLabel *, MaximoFaixas> lbCabecalho_{};
    std::array<ControleSobeDesce *, MaximoFaixas> udCor_{};
    std::array<QLabel *, MaximoFaixas> lbVal_{};
    RotuloValor *lbFinal_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QLabel *lbMargem_ = nullptr;
};

} // namespace bandoro
