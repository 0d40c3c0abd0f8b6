/*
 * Reads resistors from photos or live frames on a worker thread and keeps the result the user then
 * refines. Every request goes through Inicia, which cancels the reading before it; the worker's
 * result returns through the event loop to Recebe, which stores it and emits Leu. The cancel flag
 * stops work no longer wanted, and the generation number discards results already on their way.
 * Choosing, correcting and inverting afterwards act on the stored resistors without reading the
 * image again.
 */
#include "ui/SessaoFoto.h"

#include "ui/Modulos.h"

#include <cmath>

namespace bandoro {

SessaoFoto::SessaoFoto(QObject *pai) : QObject(pai)
{
    // One thread, so readings never overlap: a cancelled one has to end before the next begins.
    trabalhador_.setMaxThreadCount(1);
}

SessaoFoto::~SessaoFoto()
{
    // Cancelled first to shorten the wait, which is needed because the worker still uses this
    // object to deliver its result.
    if (cancelado_)
        *cancelado_ = true;
    trabalhador_.waitForDone();
}

void SessaoFoto::LeImagem(const QImage &imagem, const QRect &regiao)
{
    Inicia({}, imagem, {regiao, {}});
}

void SessaoFoto::LeArquivo(const QString &caminho)
{
    Inicia(caminho, {}, {});
}

void SessaoFoto::LeRegiao(const QImage &imagem, const QRect &regiao)
{
    // Live, the region is only remembered, and applies from the next frame read.
    if (aoVivo_)
        regiaoAoVivo_ = regiao;
    else
        Inicia({}, imagem, {regiao, {}});
}

void SessaoFoto::LeLinha(const QImage &imagem, PontoFoto inicio, PontoFoto fim)
{
    if (!aoVivo_) {
        Inicia({}, imagem, {{}, std::pair(inicio, fim)});
        return;
    }
    // The part moves between frames: they are read around the line, as wide as a body that
    // long is thick.
    const QPointF a(inicio.x, inicio.y), b(fim.x, fim.y);
    // A third of the line's length on every side: from (100, 100) to (400, 100) the margin is 100
    // and the region is 500 x 200 pixels from (0, 0).
    const double margem = std::hypot(b.x() - a.x(), b.y() - a.y()) / 3;
    regiaoAoVivo_ = QRectF(a, b).normalized().adjusted(-margem, -margem, margem, margem).toRect();
}

void SessaoFoto::Inicia(const QString &caminho, const QImage &imagem, const Marca &marca)
{
    // Loaded at the first reading. After a failure the next request tries again, and the session's
    // state is left as it was.
    if (!leitor_) {
        QString erro;
        leitor_ = CarregaLeitorFoto(erro);
        if (!leitor_) {
            Q_EMIT LeitorFaltou(erro);
            return;
        }
    }
    if (cancelado_)
        *cancelado_ = true;
    // A new flag for each reading: clearing the old one would revive the reading that still holds
    // it.
    cancelado_ = std::make_shared<std::atomic<bool>>(false);
    const int geracao = ++geracao_;
    lendo_ = true;
    Q_EMIT Comecou();

    // The worker gets copies, so it does not touch members that this object's thread may change
    // meanwhile.
    const LeitorFoto *leitor = leitor_;
    const std::shared_ptr<std::atomic<bool>> cancelado = cancelado_;
    trabalhador_.start([this, leitor, cancelado, geracao, caminho, imagem, marca] {
        QString erro;
        // A null image means the photo comes from the file, which is then opened on the worker
        // too.
        const QImage foto = imagem.isNull() ? leitor->abre(caminho, erro) : imagem;
        FotoLida lida;
        // A reading along a line takes no cancel flag: it runs to its end and is discarded just
        // below.
        if (!foto.isNull() && !*cancelado)
            lida = marca.linha ? leitor->leAoLongo(foto, marca.linha->first, marca.linha->second,
                                                   LeiturasMostradas)
                               : leitor->le(foto, marca.regiao, LeiturasMostradas, cancelado.get());
        if (*cancelado)
            return;
        // Queued to this object, which waits for this thread before it goes away.
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                Recebe(geracao, foto, lida, marca.linha || !marca.regiao.isEmpty(), erro);
            },
            Qt::QueuedConnection);
    });
}

void SessaoFoto::Recebe(int geracao, const QImage &imagem, const FotoLida &lida, bool marcado,
                        const QString &erro)
{
    // A newer reading was asked for after this one.
    if (geracao != geracao_)
        return;
    lendo_ = false;
    if (aoVivo_)
        quadroLido_ = imagem;
    resistores_ = lida.resistores;
    recusa_ = lida.recusa;
    marcado_ = marcado;
    // -1 stands for no resistor; otherwise the first resistor and its first candidate start out
    // chosen.
    atual_ = resistores_.empty() ? -1 : 0;
    sentido_ = Sentido::QualquerUm;
    candidatos_ = resistores_.empty() ? std::vector<CandidatoFoto>() : resistores_[0].candidatos;
    escolhido_ = 0;
    Q_EMIT Leu(imagem, erro);
}

void SessaoFoto::Cancela()
{
    if (cancelado_)
        *cancelado_ = true;
    // A result may already be queued, past the flag's reach; the new number makes Recebe drop it.
    // Recebe then does not clear lendo_, so it is done here.
    ++geracao_;
    lendo_ = false;
}

void SessaoFoto::ComecaAoVivo()
{
    // A photo's reading still running is of no use now.
    Cancela();
    aoVivo_ = true;
    quadroLido_ = {};
    regiaoAoVivo_ = {};
    // An invalid timer lets the first frame be read without waiting for the interval.
    desdeLeituraAoVivo_.invalidate();
}

// A reading under way is not cancelled, and its result still arrives.
void SessaoFoto::ParaAoVivo()
{
    aoVivo_ = false;
}

void SessaoFoto::RecebeQuadro(const QImage &quadro)
{
    // Frames that come during a reading or too soon are dropped, not queued. The interval runs
    // from the start of one reading to the start of the next.
    if (!aoVivo_ || lendo_ ||
        (desdeLeituraAoVivo_.isValid() && desdeLeituraAoVivo_.elapsed() < IntervaloAoVivoMs))
        return;
    desdeLeituraAoVivo_.start();
    Inicia({}, quadro, {regiaoAoVivo_, {}});
}

void SessaoFoto::Esquece()
{
    resistores_.clear();
    recusa_.reset();
    marcado_ = false;
    atual_ = -1;
    candidatos_.clear();
    escolhido_ = 0;
}

// The pointer is good only until candidatos_ next changes.
const CandidatoFoto *SessaoFoto::Escolhido() const
{
    return candidatos_.empty() ? nullptr : &candidatos_[std::size_t(escolhido_)];
}

std::optional<Leitura> SessaoFoto::LeituraAtual() const
{
    const CandidatoFoto *escolhido = Escolhido();
    return escolhido ? std::optional(LeCores(escolhido->cores)) : std::nullopt;
}

// Returns indices that EscolheCandidato accepts, leaving out the current choice. A confidence of
// 0.004 rounds to 0 and is left out; 0.006 rounds to 1 and stays.
std::vector<int> SessaoFoto::Alternativas(std::size_t quantas) const
{
    // Readings that round to 0 % are not worth offering.
    std::vector<int> alternativas;
    for (int i = 0; i < int(candidatos_.size()) && alternativas.size() < quantas; ++i)
        if (i != escolhido_ && std::lround(candidatos_[std::size_t(i)].confianca * 100) > 0)
            alternativas.push_back(i);
    return alternativas;
}

std::vector<std::optional<TIndiceCor>> SessaoFoto::CoresDasFaixas() const
{
    if (atual_ < 0)
        return {};
    return CoresAoLongoDoCorpo(resistores_[std::size_t(atual_)].faixas, Escolhido());
}

bool SessaoFoto::EscolheResistor(int resistor)
{
    // Refused while live, when the next reading would replace the choice. A refusal changes
    // nothing.
    if (aoVivo_ || resistor < 0 || resistor >= int(resistores_.size()))
        return false;
    atual_ = resistor;
    sentido_ = Sentido::QualquerUm;
    candidatos_ = resistores_[std::size_t(resistor)].candidatos;
    escolhido_ = 0;
    return true;
}

bool SessaoFoto::EscolheCandidato(int candidato)
{
    if (candidato < 0 || candidato >= int(candidatos_.size()))
        return false;
    escolhido_ = candidato;
    return true;
}

bool SessaoFoto::CorrigeFaixa(int faixa, TIndiceCor cor)
{
    // Corrections belong to a frame that stays: after «Congelar».
    if (aoVivo_ || atual_ < 0 || faixa < 0 ||
        faixa >= int(resistores_[std::size_t(atual_)].faixas.size()))
        return false;
    // The correction is kept in the band itself, so later corrections and inversions build on it.
    resistores_[std::size_t(atual_)].faixas[std::size_t(faixa)].corrigida = cor;
    Reclassifica();
    return true;
}

bool SessaoFoto::Inverte()
{
    if (atual_ < 0)
        return false;
    const CandidatoFoto *escolhido = Escolhido();
    // Turns round the direction of the candidate now chosen; with no candidate, reads from the
    // last band.
    sentido_ = escolhido && escolhido->invertido ? Sentido::DoPrimeiro : Sentido::DoUltimo;
    Reclassifica();
    return true;
}

void SessaoFoto::Reclassifica()
{
    // Callers make sure a resistor is chosen; one can only come from a reading, so leitor_ is
    // loaded by then.
    const ResistorLido &resistor = resistores_[std::size_t(atual_)];
    candidatos_ = bandoro::Candidatos(resistor.faixas, sentido_, LeiturasMostradas, resistor.sinais,
                                      leitor_->calibracao());
    // The new list has its own order, so the old index means nothing in it.
    escolhido_ = 0;
}

} // namespace bandoro
