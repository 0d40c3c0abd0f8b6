/*
 * Turns the frames of a camera, or of a player writing to the sink, into images for the GUI
 * thread. LigaSaida and LigaCamera both call Desliga first, so a new source replaces the old one.
 * A frame goes from the sink to Chegou, on the delivering thread, and by a queued call to Entrega,
 * which emits Quadro. Those two share only ultimo_ and aEntregar_, under mutex_. Errors,
 * unplugging, stopping and silence all end in Falha, which switches off at once and emits Falhou
 * later.
 */
#include "camera/CameraAoVivo.h"

#include "core/FormatoCamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImage>

#include <algorithm>
#include <vector>

namespace bandoro {

namespace {

// Counted from the start and again from each image delivered: a gap of 4000 ms passes, 5000 ms
// without an image ends in Falha.
constexpr int SilencioMaximoMs = 5000;

// The camera's format chosen for reading (core/FormatoCamera.h).
QCameraFormat FormatoParaLer(const QCameraDevice &camera)
{
    const QList<QCameraFormat> formatos = camera.videoFormats();
    std::vector<FormatoCamera> medidas;
    for (const QCameraFormat &formato : formatos)
        medidas.push_back(
            {formato.resolution().width(), formato.resolution().height(), formato.maxFrameRate()});
    // An index into `medidas`, which keeps the order of `formatos`, so it serves both; negative
    // when none was chosen.
    const int escolhido = EscolheFormato(medidas);
    return escolhido < 0 ? QCameraFormat() : formatos[escolhido];
}

} // namespace

CameraAoVivo::CameraAoVivo(QObject *pai) : VideoAoVivo(pai)
{
    sessao_.setVideoSink(&saida_);
    // Direct: on the thread that delivers the frame, which only leaves it here.
    connect(&saida_, &QVideoSink::videoFrameChanged, this, &CameraAoVivo::Chegou,
            Qt::DirectConnection);
    connect(&dispositivos_, &QMediaDevices::videoInputsChanged, this, [this] {
        const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
        // id_ is empty while off or while only the sink is in use, and then a change of devices
        // concerns nobody.
        if (!id_.isEmpty() &&
            std::none_of(cameras.begin(), cameras.end(),
                         [this](const QCameraDevice &c) { return c.id() == id_; }))
            Falha(QStringLiteral("A câmera foi desconectada."));
    });
    silencio_.setSingleShot(true);
    silencio_.setInterval(SilencioMaximoMs);
    connect(&silencio_, &QTimer::timeout, this, [this] {
        Falha(QStringLiteral("A câmera não enviou imagens: talvez outro programa a esteja "
                             "usando."));
    });
}

CameraAoVivo::~CameraAoVivo()
{
    Desliga();
    // saida_ is declared before mutex_ and ultimo_, so it is destroyed after them; still
    // connected, a frame arriving in between would run Chegou on dead members.
    disconnect(&saida_, nullptr, this, nullptr);
}

QVideoSink *CameraAoVivo::LigaSaida()
{
    Desliga();
    ++ligacao_;
    silencio_.start();
    return &saida_;
}

void CameraAoVivo::LigaCamera(const QByteArray &id)
{
    Desliga();
    // Counted before anything can fail: a failure still queued from the previous source no longer
    // matches, even if this camera turns out to be missing.
    ++ligacao_;
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const auto camera = std::find_if(cameras.begin(), cameras.end(),
                                     [&id](const QCameraDevice &c) { return c.id() == id; });
    if (camera == cameras.end())
        return Falha(QStringLiteral("A câmera escolhida não está conectada."));

    camera_ = std::make_unique<QCamera>(*camera);
    camera_->setCameraFormat(FormatoParaLer(*camera));
    const auto recusada = [this](const QString &texto) {
        Falha(QStringLiteral("A câmera não pôde ser usada (%1).").arg(texto));
    };
    connect(camera_.get(), &QCamera::errorOccurred, this,
            [recusada](QCamera::Error, const QString &texto) { recusada(texto); });
    connect(camera_.get(), &QCamera::activeChanged, this, [this](bool ativa) {
        if (!ativa)
            Falha(QStringLiteral("A câmera parou de enviar imagens."));
    });
    id_ = id;
    sessao_.setCamera(camera_.get());
    camera_->start();
    // Some backends refuse at once, without a signal.
    if (camera_ && camera_->error() != QCamera::NoError)
        return recusada(camera_->errorString());
    silencio_.start();
}

void CameraAoVivo::Desliga()
{
    silencio_.stop();
    id_.clear();
    if (camera_) {
        // Stopping on request is no failure.
        camera_->disconnect(this);
        camera_->stop();
        sessao_.setCamera(nullptr);
        camera_.reset();
    }
    const std::lock_guard trava(mutex_);
    // An Entrega already queued then finds no frame and emits nothing. aEntregar_ stays as it is,
    // since that call will still run and clear it.
    ultimo_ = {};
}

void CameraAoVivo::Chegou(const QVideoFrame &quadro)
{
    {
        const std::lock_guard trava(mutex_);
        ultimo_ = quadro;
        // One queued call is enough: if three frames arrive before Entrega runs, the second and
        // third only replace ultimo_, and the third is delivered.
        if (aEntregar_)
            return;
        aEntregar_ = true;
    }
    QMetaObject::invokeMethod(this, &CameraAoVivo::Entrega, Qt::QueuedConnection);
}

void CameraAoVivo::Entrega()
{
    QVideoFrame quadro;
    {
        const std::lock_guard trava(mutex_);
        // Taken and cleared under one lock, so a frame arriving during the conversion below queues
        // a new Entrega. The conversion runs unlocked and does not hold up the delivering thread.
        quadro = std::exchange(ultimo_, {});
        aEntregar_ = false;
    }
    const QImage imagem = quadro.isValid() ? quadro.toImage() : QImage();
    if (imagem.isNull())
        return;
    // Only a running count is restarted; a late frame must not start one after Desliga.
    if (silencio_.isActive())
        silencio_.start();
    Q_EMIT Quadro(imagem);
}

void CameraAoVivo::Falha(const QString &motivo)
{
    Desliga();
    // Later, so that whoever started the camera has finished before it hears of the failure;
    // not at all if another camera has been started by then.
    QMetaObject::invokeMethod(
        this,
        [this, motivo, ligacao = ligacao_] {
            if (ligacao == ligacao_)
                Q_EMIT Falhou(motivo);
        },
        Qt::QueuedConnection);
}

} // namespace bandoro
