// A calculator window that reads 3, 4, 5 or 6 bands. Every opening shows the designed
// four-band window. Ctrl+3 to Ctrl+6 and the "Faixas" submenu of the window's context menu
// build its controls anew for another count: the window grows by whole band columns on its
// grid, stays centred and says the count in its caption; four gives the designed window back.
//
// Building a count is the same road in both windows: a calculator for the count (Calculadora,
// the window's own kind), the window's table of controls for it, the controls that show each
// band (swatch, colour name, stripe) and the close button, which every column added moves;
// then the window wires its own controls and shows the first reading.
#pragma once

#include "core/Calculadora.h"
#include "ui/DesenhoResistor.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace bandoro {

class Forma;
struct DescricaoControle;

class JanelaFaixas : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(JanelaFaixas)

public:
    int Faixas() const { return faixas_; }
    // Applied at once, or, while a handler is showing bands, as soon as it ends.
    void MudaFaixas(int faixas);

protected:
    using FabricaCalculadora = std::unique_ptr<Calculadora> (*)(int faixas);

    // `titulo` and `tamanho` are the designed caption and client size; a count above four
    // adds `larguraColuna` pixels a band. `fabrica` makes the window's calculator for a count.
    JanelaFaixas(QWidget *pai, const char *titulo, QSize tamanho, int larguraColuna,
                 FabricaCalculadora fabrica);

    // The window's table of controls for that count (the designed table for four), once it
    // has forgotten the controls of the count before.
    virtual std::vector<DescricaoControle> ControlesDoModo(int faixas) = 0;
    // Once the table is built and bandas_ hold the bands: removes what the count has not,
    // and connects and fills the window's own controls.
    virtual void PreparaModo(int faixas) = 0;
    // Shows the calculator's first reading.
    virtual void FormCreate() = 0;
    // Builds the designed window: called once by the window's own constructor.
    void IniciaModo();
    // What the window reads now: what Ctrl+C and "Copiar" copy as one line.
    Leitura LeituraAtual() const { return calculadora_->LeituraAtual(); }
    QAction *AcaoCopiar() const { return copiar_; }

    // Held by a handler that shows bands (they let the window handle input meanwhile), so
    // that a switch does not delete the control whose handler is running.
    class Ocupada {
    public:
        explicit Ocupada(JanelaFaixas &janela);
        ~Ocupada();
        Q_DISABLE_COPY_MOVE(Ocupada)

    private:
        JanelaFaixas &janela_;
    };

    // A band column's heading with 3, 5 or 6 bands: «3ª Banda», «Multiplicador»,
    // «Tolerância», «Coef. (ppm/K)».
    static QString CabecalhoDaBanda(Papel papel, int banda);
    // The value's tooltip: whether it is a value of the E series (E96 with three digits),
    // and what the bands say read from the other end, when that is a resistor too.
    static QString DicaDaLeitura(const Leitura &leitura, int faixas);

    // The resistor drawing's tooltip: how to change the count.
    static constexpr const char *DicaDesenho = "Botão direito ou Ctrl+3…Ctrl+6: número de faixas";

    void contextMenuEvent(QContextMenuEvent *evento) override;

    std::unique_ptr<Calculadora> calculadora_;
    std::array<ExibicaoBanda, MaximoFaixas> bandas_;
    std::array<Forma *, MaximoFaixas> shCor_{};
    std::array<QLabel *, MaximoFaixas> lbCor_{};
    std::array<Forma *, MaximoFaixas> shRCor_{};
    QPushButton *bnFechar_ = nullptr;

private:
    void Constroi(int faixas);
    void ConstroiModo(int faixas);

    const QString titulo_;
    const QSize tamanho_;
    const int larguraColuna_;
    const FabricaCalculadora fabrica_;
    int faixas_ = 4;
    int ocupada_ = 0;
    std::optional<int> pendente_;
    QAction *copiar_ = nullptr;
    QMenu *menu_ = nullptr;
    QActionGroup *grupoFaixas_ = nullptr;
};

} // namespace bandoro
