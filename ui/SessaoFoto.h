// The reading behind the photo window, apart from what shows it: the photo reader (loaded the
// first time), the worker thread it reads on, the readings of the photo or frame last read and
// the user's corrections to them.
//
// One reading runs at a time: a newer photo or region cancels the one running, and a reading
// that comes back after a newer one was asked for is dropped (each counts a generation). Live,
// this is where frames are chosen for reading, and nowhere else: a frame is read when the
// worker is free and at most five times a second; the others are only shown. The camera hands
// over only its newest frame, so that showing never falls behind either.
//
// Corrections (a band's colour, the direction, another reading, another resistor of the
// photo) rank the readings again at once, on the GUI thread, with the core alone
// (core/LeituraFoto.h).
#pragma once

#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace bandoro {

class SessaoFoto : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(SessaoFoto)

public:
    explicit SessaoFoto(QObject *pai = nullptr);
    // Waits for the reading still running, which reports to this object.
    ~SessaoFoto() override;

    // Reads an image already decoded, inside `regiao` when it is not empty.
    void LeImagem(const QImage &imagem, const QRect &regiao = {});
    // Decodes and reads the photo in a file.
    void LeArquivo(const QString &caminho);
    // The user marked where the resistor is: on `imagem`, the photo shown; live, on the frames
    // to come.
    void LeRegiao(const QImage &imagem, const QRect &regiao);
    // The user drew a line along the body, from one end to the other: on `imagem`, the photo
    // shown, read there; live, the frames to come are read around it.
    void LeLinha(const QImage &imagem, PontoFoto inicio, PontoFoto fim);

    // Live: the readings so far are forgotten, and frames are read as they come.
    void ComecaAoVivo();
    // A frame of the live picture, read if the worker is free and the last frame read is
    // old enough.
    void RecebeQuadro(const QImage &quadro);
    // No more frames: a reading still running still reports.
    void ParaAoVivo();
    // Cancels the reading still running, which will not report.
    void Cancela();
    bool AoVivo() const { return aoVivo_; }
    // Live, where the user said to look.
    QRect RegiaoAoVivo() const { return regiaoAoVivo_; }
    // Live, the frame the readings were read on.
    const QImage &QuadroLido() const { return quadroLido_; }
    bool Lendo() const { return lendo_; }

    // Every resistor found, largest first, and the one being read (-1 when none).
    const std::vector<ResistorLido> &Resistores() const { return resistores_; }
    // Whether the user marked the body (a region or a line) for the readings shown.
    bool CorpoMarcado() const { return marcado_; }
    // Why the photo or frame last read gave no resistor, when it said why.
    const std::optional<Recusa> &RecusaDaFoto() const { return recusa_; }
    int Atual() const { return atual_; }
    // The readings of the current resistor, best first, and the one shown.
    const std::vector<CandidatoFoto> &Candidatos() const { return candidatos_; }
    const CandidatoFoto *Escolhido() const;
    std::optional<Leitura> LeituraAtual() const;
    // The readings other than the one shown worth offering, best first, at most `quantas`, as
    // indices into Candidatos().
    std::vector<int> Alternativas(std::size_t quantas) const;
    // The colour of each band of the current resistor along its body (core/LeituraFoto.h).
    std::vector<std::optional<TIndiceCor>> CoresDasFaixas() const;

    // Each returns false, changing nothing, when there is nothing of the kind to choose or
    // correct.
    bool EscolheResistor(int resistor);
    bool EscolheCandidato(int candidato);
    bool CorrigeFaixa(int faixa, TIndiceCor cor);
    // Reads the bands from the end other than the one the reading shown starts from.
    bool Inverte();
    // Forgets the readings (live, when the first frame takes the place of the photo).
    void Esquece();

Q_SIGNALS:
    // A reading started (of a file, an image or a frame).
    void Comecou();
    // The photo reader cannot be loaded: nothing is read.
    void LeitorFaltou(const QString &erro);
    // A reading ended: `imagem` is what was read (null when the file could not be opened,
    // and why in `erro`).
    void Leu(const QImage &imagem, const QString &erro);

private:
    // The best reading and up to two alternatives.
    static constexpr int LeiturasMostradas = 3;
    // Live, a frame is read at most this often: five readings a second follow a part as it
    // is turned, and leave the processor to the picture.
    static constexpr int IntervaloAoVivoMs = 200;

    // Where the user said the resistor is: a region, or a line along the body.
    struct Marca {
        QRect regiao;
        std::optional<std::pair<PontoFoto, PontoFoto>> linha;
    };
    // Starts a reading of `imagem` (or of the file, when the image is null) on the worker.
    void Inicia(const QString &caminho, const QImage &imagem, const Marca &marca);
    void Recebe(int geracao, const QImage &imagem, const FotoLida &lida, bool marcado,
                const QString &erro);
    void Reclassifica();

    const LeitorFoto *leitor_ = nullptr;
    QThreadPool trabalhador_;
    std::shared_ptr<std::atomic<bool>> cancelado_;
    int geracao_ = 0;
    bool lendo_ = false;

    bool aoVivo_ = false;
    QElapsedTimer desdeLeituraAoVivo_;
    QImage quadroLido_;
    QRect regiaoAoVivo_;

    std::vector<ResistorLido> resistores_;
    std::optional<Recusa> recusa_;
    bool marcado_ = false;
    int atual_ = -1;
    std::vector<CandidatoFoto> candidatos_;
    int escolhido_ = 0;
    // The direction the user asked for with «Inverter», kept through colour corrections.
    Sentido sentido_ = Sentido::QualquerUm;
};

} // namespace bandoro
