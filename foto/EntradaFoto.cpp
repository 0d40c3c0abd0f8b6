// The reader's door: Qt decodes the file (turned as its EXIF data says) and hands the pixels
// over as an OpenCV image; the bands found come back with their readings ranked by the core.
#include "contratos/LeitorFoto.h"
#include "foto/DecodificaFoto.h"
#include "foto/LeitorResistor.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <opencv2/core.hpp>

#include <memory>
#include <mutex>

namespace bandoro {
namespace {

// The model in use, replaced whole: a reading keeps the one it started with.
std::mutex travaModelo;
std::shared_ptr<const ModeloCores> modeloEmUso;

std::shared_ptr<const ModeloCores> ModeloEmUso()
{
    const std::lock_guard trava(travaModelo);
    return modeloEmUso;
}

void UsaModelo(const ModeloCores &modelo)
{
    auto novo = std::make_shared<const ModeloCores>(modelo);
    const std::lock_guard trava(travaModelo);
    modeloEmUso = std::move(novo);
}

bool CarregaModelo(const std::filesystem::path &pasta, std::string &erro)
{
    const std::optional<ModeloCores> modelo = LeArquivoDeModelo(pasta / "cores.tsv", erro);
    if (modelo)
        UsaModelo(*modelo);
    return modelo.has_value();
}

CalibracaoConfianca Calibracao()
{
    const std::shared_ptr<const ModeloCores> modelo = ModeloEmUso();
    return modelo ? modelo->calibracao : CalibracaoConfianca{1, 0};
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

std::vector<ResistorLido> Le(const QImage &imagem, const QRect &regiao, int candidatos,
                             const std::atomic<bool> *cancelado)
{
    const std::shared_ptr<const ModeloCores> modelo = ModeloEmUso();
    if (imagem.isNull() || !modelo)
        return {};
    // A pasted picture may be larger than any photo file we decode: read it at the size a file
    // is decoded to, and give the places back in its own pixels.
    const double reducao = EscalaDeLeitura(imagem.size());
    // OpenCV's 8-bit BGR, whatever the photo's depth, colour model or alpha.
    const QImage bgr = (reducao < 1 ? imagem.scaled(imagem.size() * reducao, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation)
                                    : imagem)
                           .convertToFormat(QImage::Format_BGR888);
    const cv::Mat mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar *>(bgr.constBits()),
                      static_cast<size_t>(bgr.bytesPerLine()));
    const QRect lida = regiao.isEmpty() ? QRect()
                                        : QRect((QPointF(regiao.topLeft()) * reducao).toPoint(),
                                                (QSizeF(regiao.size()) * reducao).toSize());
    const cv::Rect dentro = cv::Rect(lida.x(), lida.y(), lida.width(), lida.height()) &
                            cv::Rect(0, 0, mat.cols, mat.rows);

    const auto ponto = [reducao](cv::Point2f p) { return PontoFoto{p.x / reducao, p.y / reducao}; };
    // OpenCV reports a broken assumption of ours by an exception: the photo is then one we
    // cannot read, and the program (a window's worker thread, the command line) goes on.
    // The fuzzer calls the reader below this door, where such an exception still ends it.
    std::vector<ResistorAchado> achados;
    try {
        achados = AchaResistores(mat, dentro, *modelo, cancelado);
    } catch (const cv::Exception &) {
        return {};
    }
    std::vector<ResistorLido> lidos;
    for (const ResistorAchado &achado : achados) {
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
        lido.candidatos =
            Candidatos(lido.faixas, Sentido::QualquerUm, candidatos, modelo->calibracao);
        // A body whose bands make no code is not a resistor we can read.
        if (!lido.candidatos.empty())
            lidos.push_back(std::move(lido));
    }
    return lidos;
}

std::vector<ResistorLido> LeArquivo(const QString &caminho, int candidatos, QString &erro)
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
    static const bandoro::LeitorFoto leitor{bandoro::LimitePixelsFoto,
                                            bandoro::AbreImagem,
                                            bandoro::Le,
                                            bandoro::LeArquivo,
                                            bandoro::ProbabilidadesDaCor,
                                            bandoro::Calibracao,
                                            bandoro::CarregaModelo,
                                            bandoro::UsaModelo};
    return &leitor;
}
