// Reading a resistor from a photo. A photo comes from a file (Ctrl+O, a file dropped on the
// window, `bandoro FOTO.jpg`) or the clipboard (Ctrl+V); the photo reader, loaded for it, reads
// it on a worker thread while the window stays responsive, and a newer photo or region
// cancels a reading still running. The window shows the photo with every band's colour named
// on it, the best reading as the calculators show a result, up to two alternatives, and how
// sure the reading is. The user corrects it: a click on a band picks its colour, a rectangle
// dragged on the photo says where the resistor is, «Inverter» reads it the other way; each
// correction ranks the readings again at once (core/LeituraFoto.h). «Usar nas faixas» opens
// the window by colour on those bands.
#pragma once

#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"

#include <QDialog>
#include <QImage>
#include <QThreadPool>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace bandoro {

class RotuloValor;
class VistaFoto;

class TfrFoto : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TfrFoto)

public:
    explicit TfrFoto(QWidget *pai = nullptr);
    ~TfrFoto() override;

    // Decodes and reads the photo in a file, off the GUI thread.
    void AbreArquivo(const QString &caminho);
    // Reads an image already decoded (pasted), off the GUI thread.
    void LeImagem(const QImage &imagem);

    // The readings of the resistor being read, best first, and the one shown.
    const std::vector<CandidatoFoto> &Candidatos() const { return candidatos_; }
    std::optional<Leitura> LeituraAtual() const;
    bool Lendo() const { return lendo_; }

Q_SIGNALS:
    // A reading ended: with readings, with none found, or with an error shown.
    void Leu();

protected:
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    void bnAbrirClick();
    void Cola();
    void bnInverterClick();
    void bnUsarClick();
    void EscolheAlternativa(int alternativa);
    // The readings the alternative buttons offer, best first, as indices into candidatos_.
    std::vector<int> Alternativas() const;
    void PerguntaCor(int faixa, const QPoint &global);
    void EscolheResistor(int resistor);
    void LeRegiao(const QRect &regiao);
    // Starts a reading of `imagem` (or of the file, when the image is null) on the worker.
    void Inicia(const QString &caminho, const QImage &imagem, const QRect &regiao);
    void Recebe(int geracao, const QImage &imagem, const std::vector<ResistorLido> &resistores,
                const QString &erro);
    // Ranks the readings of the current resistor again, with the user's corrections.
    void Reclassifica(Sentido sentido);
    void Mostra();
    void MostraMensagem(const QString &mensagem);

    const LeitorFoto *leitor_ = nullptr;
    QThreadPool trabalhador_;
    std::shared_ptr<std::atomic<bool>> cancelado_;
    int geracao_ = 0;
    bool lendo_ = false;

    std::vector<ResistorLido> resistores_;
    int atual_ = -1;
    std::vector<CandidatoFoto> candidatos_;
    int escolhido_ = 0;
    // The direction the user asked for with «Inverter», kept through colour corrections.
    Sentido sentido_ = Sentido::QualquerUm;

    VistaFoto *vista_ = nullptr;
    RotuloValor *lbValor_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    QLabel *lbResultado_ = nullptr;
    QLabel *lbCerteza_ = nullptr;
    QLabel *lbAjuda_ = nullptr;
    QLabel *lbOutras_ = nullptr;
    std::array<QPushButton *, 2> bnAlternativa_{};
    QPushButton *bnAbrir_ = nullptr;
    QPushButton *bnInverter_ = nullptr;
    QPushButton *bnUsar_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
