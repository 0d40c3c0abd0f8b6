// Reading a resistor from a photo. A photo comes from a file (Ctrl+O, a file dropped on the
// window, `bandoro FOTO.jpg`) or the clipboard (Ctrl+V); the photo reader, loaded for it, reads
// it on a worker thread while the window stays responsive, and a newer photo or region
// cancels a reading still running. The window shows the photo with every band's colour named
// on it, the best reading as the calculators show a result, up to two alternatives, and how
// sure the reading is. The user corrects it: a click on a band picks its colour, a rectangle
// dragged on the photo says where the resistor is, «Inverter» reads it the other way; each
// correction ranks the readings again at once (core/LeituraFoto.h). «Usar nas faixas» opens
// the window by colour on those bands.
//
// «Câmera» shows a camera's picture live instead (the camera module, loaded for it): every
// frame is shown with the bands of the last reading named on it, and a frame is read at a
// steady rate whenever the worker is free, so a slow reading skips frames and never holds the
// picture back. Espaço or «Congelar» keeps the frame on show, which is then read as a photo.
#pragma once

#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QThreadPool>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QVideoSink;

namespace bandoro {

class InterfaceCamera;
class RotuloValor;
class VideoAoVivo;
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

    // Shows and reads the camera `id` live, and remembers it as the one to offer next time.
    void LigaCamera(const QByteArray &id);
    // Shows and reads live what is played into the returned sink, as it does a camera's
    // picture, which passes through the same sink; nullptr when the camera module cannot be
    // loaded, which the window then says.
    QVideoSink *AoVivo();
    // Keeps the frame on show and reads it as a photo.
    void Congela();
    bool EstaAoVivo() const { return aoVivo_; }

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
    void PreencheMenuCameras();
    // The camera module, loaded the first time; nullptr when it cannot be, with the sentence
    // that tells the user why in `erro`.
    InterfaceCamera *Camera(QString &erro);
    // The live picture, made the first time it is needed; nullptr when the camera module
    // cannot be loaded, which the window then says.
    VideoAoVivo *Video();
    void ComecaAoVivo();
    void ParaAoVivo();
    void RecebeQuadro(const QImage &quadro);
    void CameraFalhou(const QString &motivo);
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
    InterfaceCamera *camera_ = nullptr;
    VideoAoVivo *video_ = nullptr;
    bool aoVivo_ = false;
    // Whether a frame came since the picture went live: until one does, the photo before it
    // stays, and is what a camera that fails at once falls back to.
    bool quadroChegou_ = false;
    QElapsedTimer desdeLeituraAoVivo_;
    // The live frame the resistors shown were read on, and where the user said to look.
    QImage quadroLido_;
    QRect regiaoAoVivo_;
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
    QPushButton *bnCamera_ = nullptr;
    QMenu *menuCameras_ = nullptr;
    QPushButton *bnCongelar_ = nullptr;
    QAction *congelar_ = nullptr;
    QPushButton *bnInverter_ = nullptr;
    QPushButton *bnUsar_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
