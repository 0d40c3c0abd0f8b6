// A calculator window that reads 3, 4, 5 or 6 bands. Every opening shows the designed
// four-band window. Ctrl+3 to Ctrl+6 and the "Faixas" submenu of the window's context menu
// build its controls anew for another count: the window grows by whole band columns on its
// grid, stays centred and says the count in its caption; four gives the designed window back.
#pragma once

#include "CodigoFaixas.h"

#include <QDialog>

#include <optional>

class QAction;
class QActionGroup;
class QMenu;

namespace bandoro {

class JanelaFaixas : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(JanelaFaixas)

public:
    int Faixas() const { return faixas_; }
    // Applied at once, or, while a handler is showing bands, as soon as it ends.
    void MudaFaixas(int faixas);

protected:
    // `titulo` and `tamanho` are the designed caption and client size; a count above four
    // adds `larguraColuna` pixels a band.
    JanelaFaixas(QWidget *pai, const char *titulo, QSize tamanho, int larguraColuna);

    // Creates the controls for that count on the empty window; the designed ones for four.
    virtual void ConstroiModo(int faixas) = 0;
    // Builds the designed window: called once by the window's own constructor.
    void IniciaModo();
    // What the window reads now: what Ctrl+C and "Copiar" copy as one line.
    virtual Leitura LeituraAtual() const = 0;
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

private:
    void Constroi(int faixas);

    const QString titulo_;
    const QSize tamanho_;
    const int larguraColuna_;
    int faixas_ = 4;
    int ocupada_ = 0;
    std::optional<int> pendente_;
    QAction *copiar_ = nullptr;
    QMenu *menu_ = nullptr;
    QActionGroup *grupoFaixas_ = nullptr;
};

} // namespace bandoro
