// Identification by value: drop-down lists compose the value, and the window shows what its
// calculator computed: the designed CalculadoraValor with four bands, a CalculadoraFaixas
// with 3, 5 or 6, whose lists pick each band's meaning.
#pragma once

#include "CalculadoraFaixas.h"
#include "CalculadoraValor.h"
#include "DesenhoResistor.h"
#include "JanelaFaixas.h"

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace bandoro {

class Forma;
class RotuloValor;
struct DescricaoControle;

class TfrIDValor : public JanelaFaixas {
    Q_OBJECT
    Q_DISABLE_COPY(TfrIDValor)

public:
    explicit TfrIDValor(QWidget *pai = nullptr);

    const CalculadoraValor &Calculadora() const { return calculadora_; }
    // The reading with 3, 5 or 6 bands; none with four.
    const std::optional<CalculadoraFaixas> &CalculadoraDasFaixas() const
    {
        return calculadoraFaixas_;
    }

private:
    void ConstroiModo(int faixas) override;
    void FormCreate();
    // The change handler of every list, by the band it sets.
    void cbBandaChange(int banda);
    void CalculaFaixaTolerada();
    Leitura LeituraAtual() const override;

    static const DescricaoControle Controles[];
    // What 5 and 6 bands add: the third digit's list, and the fifth band's swatch; then the
    // coefficient's list and heading, and the sixth band's swatch.
    static const DescricaoControle ExtrasCinco[];
    static const DescricaoControle ExtrasSeis[];
    static constexpr int Listas = CalculadoraValor::NumeroListas;

    CalculadoraValor calculadora_;
    std::optional<CalculadoraFaixas> calculadoraFaixas_;
    std::array<ExibicaoBanda, MaximoFaixas> bandas_;
    std::array<Forma *, MaximoFaixas> shCor_{};
    std::array<QLabel *, MaximoFaixas> lbCor_{};
    std::array<Forma *, MaximoFaixas> shRCor_{};
    std::array<QComboBox *, Listas> cbBanda_{}; // as designed: digits, multiplier, tolerance
    QComboBox *cbTerceiroDigito_ = nullptr;
    QComboBox *cbCoeficiente_ = nullptr;
    std::array<QComboBox *, MaximoFaixas> listaDaBanda_{}; // each band's list, in band order
    QLabel *lbTolerancia_ = nullptr;
    RotuloValor *lbValorCalculado_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
