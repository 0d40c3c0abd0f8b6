// The reader's door: Qt decodes the file (turned as its EXIF data says) and hands the pixels
// over as an OpenCV image; the bands found come back with their readings ranked by the core.
#include "contratos/LeitorFoto.h"
#include "foto/LeitorResistor.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QString>

#include <opencv2/core.hpp>

#include <mutex>
#include <string_view>

namespace bandoro {
namespace {

// 50 megapixels: more than any phone or microscope gives, and little enough that decoding
// stays within about 200 MB.
constexpr long long LimitePixels = 50'000'000;

// Qt's image plugins report a truncated file as a warning and still return what they decoded,
// grey where the data ran out. While a file is decoded on this thread, their warnings are
// caught here: a truncation refuses the file; the others (extra bytes some cameras leave
// before a marker) do not harm the picture and are not printed.
thread_local bool *avisoDoDecodificador = nullptr;
QtMessageHandler tratadorAnterior = nullptr;

void TrataMensagem(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (avisoDoDecodificador && contexto.category &&
        std::string_view(contexto.category).starts_with("qt.gui.imageio")) {
        if (mensagem.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            *avisoDoDecodificador = true;
        return;
    }
    tratadorAnterior(tipo, contexto, mensagem);
}

QImage Decodifica(QImageReader &leitor, bool &danificado)
{
    static std::once_flag instalado;
    std::call_once(instalado, [] { tratadorAnterior = qInstallMessageHandler(TrataMensagem); });
    danificado = false;
    avisoDoDecodificador = &danificado;
    QImage imagem = leitor.read();
    avisoDoDecodificador = nullptr;
    return imagem;
}

QImage AbreImagem(const QString &caminho, QString &erro)
{
    const QFileInfo arquivo(caminho);
    if (!arquivo.exists()) {
        erro = QStringLiteral("o arquivo \"%1\" não existe").arg(caminho);
        return {};
    }
    QImageReader leitor(caminho);
    leitor.setAutoTransform(true);
    if (!leitor.canRead()) {
        erro = arquivo.size() == 0
                   ? QStringLiteral("o arquivo \"%1\" está vazio").arg(caminho)
                   : QStringLiteral("\"%1\" não é uma imagem que eu saiba ler").arg(caminho);
        return {};
    }
    const QSize tamanho = leitor.size();
    if (qint64(tamanho.width()) * tamanho.height() > LimitePixels) {
        erro = QStringLiteral("\"%1\" tem %2 × %3 pixels; o limite é %4 milhões de pixels")
                   .arg(caminho)
                   .arg(tamanho.width())
                   .arg(tamanho.height())
                   .arg(LimitePixels / 1'000'000);
        return {};
    }
    // The first frame of an animation is the photo.
    bool danificado = false;
    QImage imagem = Decodifica(leitor, danificado);
    if (imagem.isNull() || danificado) {
        erro = QStringLiteral("\"%1\" está incompleto ou danificado").arg(caminho);
        return {};
    }
    return imagem;
}

std::vector<ResistorLido> Le(const QImage &imagem, const QRect &regiao, int candidatos,
                             const std::atomic<bool> *cancelado)
{
    // OpenCV's 8-bit BGR, whatever the photo's depth, colour model or alpha.
    const QImage bgr = imagem.convertToFormat(QImage::Format_BGR888);
    const cv::Mat mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar *>(bgr.constBits()),
                      static_cast<size_t>(bgr.bytesPerLine()));
    const cv::Rect dentro = cv::Rect(regiao.x(), regiao.y(), regiao.width(), regiao.height()) &
                            cv::Rect(0, 0, mat.cols, mat.rows);

    std::vector<ResistorLido> lidos;
    for (const ResistorAchado &achado : AchaResistores(mat, dentro, cancelado)) {
        ResistorLido lido;
        cv::Point2f cantos[4];
        achado.corpo.points(cantos);
        for (const cv::Point2f &canto : cantos)
            lido.contorno.push_back({canto.x, canto.y});
        lido.inicio = {achado.inicio.x, achado.inicio.y};
        lido.fim = {achado.fim.x, achado.fim.y};
        for (const cv::Point2f &centro : achado.centros)
            lido.centros.push_back({centro.x, centro.y});
        lido.faixas = achado.faixas;
        lido.candidatos = Candidatos(lido.faixas, Sentido::QualquerUm, candidatos);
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

} // namespace
} // namespace bandoro

const bandoro::LeitorFoto *bandoro_leitor_foto()
{
    static const bandoro::LeitorFoto leitor{bandoro::LimitePixels, bandoro::AbreImagem, bandoro::Le,
                                            bandoro::LeArquivo};
    return &leitor;
}
