// The reader's door: Qt decodes the file (turned as its EXIF data says) and hands the pixels
// over as an OpenCV image; the bands found come back with their readings ranked by the core.
#include "contratos/LeitorFoto.h"
#include "foto/DecodificaFoto.h"
#include "foto/LeitorResistor.h"
#include "foto/RedeFaixas.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <array>

#include <memory>
#include <mutex>

namespace bandoro {
namespace {

// The colour model and the band network in use, each replaced whole: a reading keeps the ones
// it started with.
std::mutex travaModelo;
std::shared_ptr<const ModeloCores> modeloEmUso;
std::shared_ptr<const RedeFaixas> redeEmUso;

std::shared_ptr<const ModeloCores> ModeloEmUso()
{
    const std::lock_guard trava(travaModelo);
    return modeloEmUso;
}

std::shared_ptr<const RedeFaixas> RedeEmUso()
{
    const std::lock_guard trava(travaModelo);
    return redeEmUso;
}

void UsaModelo(const ModeloCores &modelo)
{
    auto novo = std::make_shared<const ModeloCores>(modelo);
    const std::lock_guard trava(travaModelo);
    modeloEmUso = std::move(novo);
}

bool UsaRedeFaixas(const std::filesystem::path &arquivo, std::string &erro)
{
    std::shared_ptr<const RedeFaixas> rede = RedeFaixas::Carrega(arquivo, erro);
    if (!rede)
        return false;
    const std::lock_guard trava(travaModelo);
    redeEmUso = std::move(rede);
    return true;
}

bool CarregaModelo(const std::filesystem::path &pasta, std::string &erro)
{
    const std::optional<ModeloCores> modelo = LeArquivoDeModelo(pasta / "cores.tsv", erro);
    if (!modelo || !UsaRedeFaixas(pasta / "faixas.onnx", erro))
        return false;
    UsaModelo(*modelo);
    return true;
}

CalibracaoConfianca Calibracao()
{
    const std::shared_ptr<const ModeloCores> modelo = ModeloEmUso();
    return modelo ? modelo->calibracao : SemCalibracao;
}

QImage AbreImagem(const QString &caminho, QString &erro)
{
    QFile arquivo(caminho);
    if (!arquivo.exists()) {
        erro = QStringLiteral("o arquivo \"%1\" não existe").arg(caminho);
        return {};
    }
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("o arquivo \"%1\" não pôde ser aberto: %2")
                   .arg(caminho, arquivo.errorString());
        return {};
    }
    return DecodificaFoto(arquivo, caminho, erro);
}

// An image as the reader reads it: OpenCV's 8-bit BGR, whatever the photo's depth, colour
// model or alpha, and no larger than a decoded file may be (a pasted picture may be): `reducao`
// is how much it was scaled down.
struct ImagemLida {
    QImage bgr;
    cv::Mat mat;
    double reducao = 1;
};

ImagemLida ParaLer(const QImage &imagem)
{
    ImagemLida lida;
    lida.reducao = EscalaDeLeitura(imagem.size());
    lida.bgr = (lida.reducao < 1 ? imagem.scaled(imagem.size() * lida.reducao,
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 : imagem)
                   .convertToFormat(QImage::Format_BGR888);
    lida.mat = cv::Mat(lida.bgr.height(), lida.bgr.width(), CV_8UC3,
                       const_cast<uchar *>(lida.bgr.constBits()),
                       static_cast<size_t>(lida.bgr.bytesPerLine()));
    return lida;
}

// The brightness (0 to 1) that the brightest twentieth of the image's pixels reach.
double LuzDaFoto(const cv::Mat &bgr)
{
    cv::Mat cinza;
    cv::cvtColor(bgr, cinza, cv::COLOR_BGR2GRAY);
    std::array<int, 256> contagem{};
    for (auto pixel = cinza.begin<uchar>(); pixel != cinza.end<uchar>(); ++pixel)
        ++contagem[*pixel];
    long long acima = 0;
    for (int nivel = 255; nivel >= 0; --nivel) {
        acima += contagem[size_t(nivel)];
        if (acima * 20 >= static_cast<long long>(cinza.total()))
            return nivel / 255.0;
    }
    return 0;
}

// The bodies found, in the photo's pixels, each with its readings; a body whose signals say it
// cannot be read is left out, and when it is the largest, or when nothing was found on a photo
// too dark, the photo says why instead. A body guessed where no even one was found is no
// resistor where the band network reads no code along it, nor behind a body read.
FotoLida Resultado(const std::vector<ResistorAchado> &achados, const ImagemLida &imagem,
                   const cv::Rect &lida, int candidatos, const ModeloCores &modelo,
                   const RedeFaixas *rede)
{
    const auto ponto = [&imagem](cv::Point2f p) {
        return PontoFoto{p.x / imagem.reducao, p.y / imagem.reducao};
    };
    FotoLida foto;
    for (const ResistorAchado &achado : achados) {
        const std::optional<Recusa> recusa = RecusaDoCorpo(achado.sinais);
        // The guesses after a body read are not read at all.
        if (achado.soComARede && !foto.resistores.empty())
            break;
        // A body read is read by the network too; a guessed one is so before it can be refused,
        // since unconfirmed it is no resistor at all.
        std::optional<CandidatoFoto> daRede;
        if (rede != nullptr && (!recusa || achado.soComARede))
            daRede = rede->Le(imagem.mat, achado, modelo.calibracao.comuns);
        if (achado.soComARede && !daRede)
            continue;
        if (recusa) {
            // The largest body readable or not decides: behind a refused one, nothing is read.
            if (foto.resistores.empty()) {
                foto.recusa = recusa;
                break;
            }
            continue;
        }
        ResistorLido lido;
        cv::Point2f cantos[4];
        achado.corpo.points(cantos);
        for (const cv::Point2f &canto : cantos)
            lido.contorno.push_back(ponto(canto));
        lido.inicio = ponto(achado.inicio);
        lido.fim = ponto(achado.fim);
        for (const cv::Point2f &centro : achado.centros)
            lido.centros.push_back(ponto(centro));
        lido.faixas = achado.faixas;
        for (const cv::Vec3f &lab : achado.coresLab)
            lido.coresCorrigidas.push_back({lab[0], lab[1], lab[2]});
        lido.azulClaro = achado.azulClaro;
        lido.desigual = achado.desigual;
        lido.sinais = achado.sinais;
        lido.sinais.daRede = daRede;
        lido.candidatos = Candidatos(lido.faixas, Sentido::QualquerUm, candidatos, lido.sinais,
                                     modelo.calibracao, &lido.certeza);
        // A body whose bands make no code is not a resistor we can read.
        if (!lido.candidatos.empty())
            foto.resistores.push_back(std::move(lido));
    }
    if (foto.resistores.empty() && !foto.recusa && !imagem.mat.empty() &&
        LuzFraca(LuzDaFoto(lida.empty() ? imagem.mat : imagem.mat(lida))))
        foto.recusa = Recusa{MotivoRecusa::Escura};
    return foto;
}

// OpenCV reports a broken assumption of ours by an exception: the photo is then one we cannot
// read, and the program (a window's worker thread, the command line) goes on. The fuzzer calls
// the reader below this door, where such an exception still ends it.
template <typename Leitura> FotoLida Protegida(Leitura leitura)
{
    try {
        return leitura();
    } catch (const cv::Exception &) {
        return {};
    }
}

FotoLida Le(const QImage &imagem, const QRect &regiao, int candidatos,
            const std::atomic<bool> *cancelado)
{
    const std::shared_ptr<const ModeloCores> modelo = ModeloEmUso();
    const std::shared_ptr<const RedeFaixas> rede = RedeEmUso();
    if (imagem.isNull() || !modelo)
        return {};
    const ImagemLida lida = ParaLer(imagem);
    const double reducao = lida.reducao;
    const QRect naLida = regiao.isEmpty() ? QRect()
                                          : QRect((QPointF(regiao.topLeft()) * reducao).toPoint(),
                                                  (QSizeF(regiao.size()) * reducao).toSize());
    const cv::Rect dentro = cv::Rect(naLida.x(), naLida.y(), naLida.width(), naLida.height()) &
                            cv::Rect(0, 0, lida.mat.cols, lida.mat.rows);
    return Protegida([&] {
        return Resultado(AchaResistores(lida.mat, dentro, *modelo, cancelado), lida, dentro,
                         candidatos, *modelo, rede.get());
    });
}

FotoLida LeAoLongoDe(const QImage &imagem, PontoFoto inicio, PontoFoto fim, int candidatos)
{
    const std::shared_ptr<const ModeloCores> modelo = ModeloEmUso();
    const std::shared_ptr<const RedeFaixas> rede = RedeEmUso();
    if (imagem.isNull() || !modelo)
        return {};
    const ImagemLida lida = ParaLer(imagem);
    const auto naLida = [&lida](PontoFoto p) {
        return cv::Point2f(float(p.x * lida.reducao), float(p.y * lida.reducao));
    };
    return Protegida([&] {
        ResistorAchado achado = LeAoLongo(lida.mat, naLida(inicio), naLida(fim), *modelo);
        std::vector<ResistorAchado> achados;
        if (!achado.faixas.empty())
            achados.push_back(std::move(achado));
        return Resultado(achados, lida, cv::Rect(), candidatos, *modelo, rede.get());
    });
}

FotoLida LeArquivo(const QString &caminho, int candidatos, QString &erro)
{
    const QImage imagem = AbreImagem(caminho, erro);
    if (imagem.isNull())
        return {};
    return Le(imagem, QRect(), candidatos, nullptr);
}

ProbabilidadesCor ProbabilidadesDaCor(const CorCorrigida &cor)
{
    const std::shared_ptr<const ModeloCores> modelo = ModeloEmUso();
    return modelo ? ProbabilidadesDe(cv::Vec3f(cor[0], cor[1], cor[2]), *modelo)
                  : ProbabilidadesCor{};
}

} // namespace
} // namespace bandoro

const bandoro::LeitorFoto *bandoro_leitor_foto()
{
    static const bandoro::LeitorFoto leitor{
        bandoro::LimitePixelsFoto, bandoro::AbreImagem,    bandoro::Le,
        bandoro::LeAoLongoDe,      bandoro::LeArquivo,     bandoro::ProbabilidadesDaCor,
        bandoro::Calibracao,       bandoro::CarregaModelo, bandoro::UsaModelo,
        bandoro::UsaRedeFaixas};
    return &leitor;
}
