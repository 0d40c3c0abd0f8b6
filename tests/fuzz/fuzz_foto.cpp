// The photo path on any bytes: decoded as a file is decoded, then read by the reader itself and
// each body found by the band network, below the door that would catch OpenCV's exceptions. Neither
// may crash, throw, hang or take memory without bound; a readable image gives readings that are
// valid codes, best first, with confidences between 0 and 1.
#include "core/CodigoFaixas.h"
#include "core/LeituraFoto.h"
#include "foto/DecodificaFoto.h"
#include "foto/LeitorResistor.h"
#include "foto/RedeFaixas.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace bandoro;

namespace {

void Exige(bool condicao, const char *propriedade)
{
    if (condicao)
        return;
    std::fprintf(stderr, "property broken: %s\n", propriedade);
    std::abort();
}

// The colour model the reader ships.
const ModeloCores &Modelo()
{
    static const ModeloCores modelo = [] {
        std::string erro;
        std::optional<ModeloCores> lido = LeArquivoDeModelo(BANDORO_MODELO_CORES, erro);
        Exige(lido.has_value(), "the shipped colour model loads");
        return *lido;
    }();
    return modelo;
}

// The band network the reader ships.
const RedeFaixas &Rede()
{
    static const std::shared_ptr<const RedeFaixas> rede = [] {
        std::string erro;
        std::shared_ptr<const RedeFaixas> lida = RedeFaixas::Carrega(BANDORO_MODELO_FAIXAS, erro);
        Exige(lida != nullptr, "the shipped band network loads");
        return lida;
    }();
    return *rede;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    // Qt's image plugins are found through the application.
    static int argc = 1;
    static char nome[] = "fuzz_foto";
    static char *argv[] = {nome, nullptr};
    static QCoreApplication aplicacao(argc, argv);

    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    QBuffer arquivo(&bytes);
    arquivo.open(QIODevice::ReadOnly);
    QString erro;
    const QImage imagem = DecodificaFoto(arquivo, QStringLiteral("entrada"), erro);
    Exige(imagem.isNull() != erro.isEmpty(), "an image or a reason, never both");
    if (imagem.isNull())
        return 0;
    const QImage bgr = imagem.convertToFormat(QImage::Format_BGR888);
    const cv::Mat mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar *>(bgr.constBits()),
                      static_cast<size_t>(bgr.bytesPerLine()));
    for (ResistorAchado &resistor : AchaResistores(mat, cv::Rect(), Modelo(), nullptr)) {
        resistor.sinais.daRede = Rede().Le(mat, resistor, Modelo().calibracao.comuns);
        const std::vector<CandidatoFoto> candidatos = Candidatos(
            resistor.faixas, Sentido::QualquerUm, 3, resistor.sinais, Modelo().calibracao);
        Exige(candidatos.size() <= 3, "at most three readings");
        double anterior = 1;
        for (const CandidatoFoto &candidato : candidatos) {
            Exige(candidato.confianca >= 0 && candidato.confianca <= anterior,
                  "confidences between 0 and 1, best first");
            anterior = candidato.confianca;
            try {
                LeCores(candidato.cores);
            } catch (const ErroCodigo &) {
                Exige(false, "every reading a valid code");
            }
        }
    }
    return 0;
}
