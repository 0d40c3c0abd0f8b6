// Reading the code printed on a surface-mount resistor: as the user types it, the window
// shows the value, its presumed tolerance and range, the colour bands of the same part (four
// for a code of up to three characters, five for the others) on swatches and the drawing,
// the other markings of the value and the E-series hint; a code that is refused shows why.
#pragma once

#include "core/CodigoFaixas.h"
#include "ui/DesenhoResistor.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bandoro {

class Forma;
class RotuloValor;
struct DescricaoControle;

class TfrCodigoSMD : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TfrCodigoSMD)

public:
    explicit TfrCodigoSMD(QWidget *pai = nullptr);

    // The reading of the code in the field; none while it is refused.
    const std::optional<Leitura> &LeituraAtual() const { return leitura_; }

private:
    void edCodigoChange();

    static constexpr int FaixasMaximas = 5;
    static const DescricaoControle Controles[];

    std::optional<Leitura> leitura_;
    QLineEdit *edCodigo_ = nullptr;
    RotuloValor *lbValor_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    std::array<Forma *, FaixasMaximas> shCor_{};
    std::array<QLabel *, FaixasMaximas> lbCor_{};
    // One drawing for four bands and one for five, the one in use shown.
    QWidget *desenho4_ = nullptr;
    QWidget *desenho5_ = nullptr;
    std::array<Forma *, 4> listras4_{};
    std::array<Forma *, FaixasMaximas> listras5_{};
    QLabel *lbMarcacoes_ = nullptr;
    QLabel *lbDica_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
