// Reading a resistor from a photo. A photo comes from a file (Ctrl+O, a file dropped on the
// window, `bandoro FOTO.jpg`) or the clipboard (Ctrl+V); the photo reader, loaded for it, reads
// it on a worker thread while the window stays responsive, and a newer photo or region
// cancels a reading still running. The window shows the photo with every band's colour named
// on it, the best reading as the calculators show a result, up to two alternatives, and how
// sure the reading is. The user corrects it: a click on a band picks its colour, a rectangle
// dragged on the photo says where the resistor is, «Inverter» reads it the other way; each
// correction ranks the readings again at once (core/LeituraFoto.h). «Usar nas faixas» opens
// the window by colour on those bands. The reading itself, and the corrections, are the
// session's (ui/SessaoFoto.h): this window shows them and takes the user's input.
//
// «Câmera» shows a camera's picture live instead (the camera module, loaded for it): every
// frame is shown with the bands of the last reading named on it, and a frame is read at a
// steady rate whenever the worker is free, so a slow reading skips frames and never holds the
// picture back. Espaço or «Congelar» keeps the frame on show, which is then read as a photo.
#pragma once

#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QVideoSink;

namespace bandoro {

class InterfaceCamera;
class RotuloValor;
class SessaoFoto;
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
    bool EstaAoVivo() const;

    // The readings of the resistor being read, best first, and the one shown.
    const std::vector<CandidatoFoto> &Candidatos() const;
    std::optional<Leitura> LeituraAtual() const;
    bool Lendo() const;

Q_SIGNALS:
    // A reading ended: with readings, with none found, or with an error shown.
    void Leu();

protected:
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    // The constructor's parts: the widgets, in the order they are laid out, then what the
    // keyboard and the session reach.
    void CriaVista();
    void CriaLeitura();
    QLayout *CriaAlternativas();
    void CriaBotoes();
    void Dispoe(QLayout *alternativas);
    void CriaAtalhos();
    void Conecta();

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
    void PerguntaCor(int faixa, const QPoint &global);
    void EscolheResistor(int resistor);
    // What the session says.
    void Comecou();
    void LeitorFaltou(const QString &erro);
    void Recebe(const QImage &imagem, const QString &erro);
    // After a correction: shows the readings ranked again.
    void Reclassificou();
    // Shows the session's readings: the bands named on the photo, the other readings offered,
    // and the one chosen with how sure it is.
    void Mostra();
    void MostraFaixas();
    void MostraAlternativas();
    void MostraLeitura();
    void MostraMensagem(const QString &mensagem);

    SessaoFoto *sessao_ = nullptr;
    InterfaceCamera *camera_ = nullptr;
    VideoAoVivo *video_ = nullptr;
    // Whether a frame came since the picture went live: until one does, the photo before it
    // stays, and is what a camera that fails at once falls back to.
    bool quadroChegou_ = false;

    VistaFoto *vista_ = nullptr;
    RotuloValor *lbValor_ = nullptr;
    RotuloValor *lbValoresTolerados_ = nullptr;
    // Above the value when the reading is unsure: that it is, and what would settle it.
    QLabel *lbAviso_ = nullptr;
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
