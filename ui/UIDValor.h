// Identification by value: drop-down lists compose the value, and the window shows what its
// calculator (CalculadoraPorValor) computed; with 3, 5 or 6 bands the lists pick each band's
// meaning.
#pragma once

#include "ui/JanelaFaixas.h"

#include <array>

class QComboBox;
class QLabel;

namespace bandoro {

class RotuloValor;
struct DescricaoControle;

class TfrIDValor : public JanelaFaixas {
    Q_OBJECT
    Q_DISABLE_COPY(TfrIDValor)

public:
    explicit TfrIDValor(QWidget *pai = nullptr);

private:
    std::vector<DescricaoControle> ControlesDoModo(int faixas) override;
    void PreparaModo(int faixas) override;
    void FormCreate() override;
    // The change handler of every list, by the band it sets.
    void cbBandaChange(int banda);
    void CalculaFaixaTolerada();

    static const DescricaoControle Controles[];
    // What 5 and 6 bands add: the third digit's list, and the fifth band's swatch; then the
    // coefficient's list and heading, and the sixth band's swatch.
    static const DescricaoControle ExtrasCinco[];
    static const DescricaoControle ExtrasSeis[];
    static constexpr int Listas = FaixasProjetadas;

    std::array<QComboBox *, Listas> cbBanda_{}; // as designed: digits, multiplier, tolerance
    QComboBox *cbTerceiroDigito_ = nullptr;
    QComboBox *cbCoeficiente_ = nullptr;
    std::array<QComboBox *, MaximoFaixas> listaDaBanda_{}; // each band's list, in band order
    QLabel *lbTolerancia_ = nullptr;
    RotuloValor *lbValorCalculado_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
};

} // namespace bandoro
