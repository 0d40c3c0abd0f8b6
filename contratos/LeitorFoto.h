// What the photo reader's library offers the program and the windows, which load it only
// when a photo is read, so that starting the program does not load OpenCV.
#pragma once

#include "contratos/Modulos.h"
#include "core/ModeloCores.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QRect;
class QString;

namespace bandoro {

// A point of the image, in its pixels.
struct PontoFoto {
    double x = 0;
    double y = 0;
};

// A band's colour once the light is corrected against the body, and the camera's contrast
// against the bands: CIELAB, L from 0 to 100.
using CorCorrigida = std::array<float, 3>;

// A resistor found in a photo: its body's outline (four corners), the ends of its axis (the
// bands lie from `inicio` to `fim`), each band's centre and colours, and the readings, best
// first.
struct ResistorLido {
    std::vector<PontoFoto> contorno;
    PontoFoto inicio;
    PontoFoto fim;
    std::vector<PontoFoto> centros;
    std::vector<FaixaNaFoto> faixas;
    // Each band's colour as the colour model sees it (what bench/gera_modelo fits it to), and
    // whether the body was taken for a light-blue one, its light corrected against that paint
    // instead of the beige every other body is brought to.
    std::vector<CorCorrigida> coresCorrigidas;
    bool azulClaro = false;
    // The body is less even between its bands than a body is taken for, and was read as one
    // because the band network read a code along it (what bench/gera_modelo leaves out of the
    // colours it fits: its unevenness would come into them).
    bool desigual = false;
    // How readable the photo is at the body, and the signals the first reading's confidence
    // came from (what bench/gera_modelo fits the confidence to).
    SinaisDoCorpo sinais;
    VetorCerteza certeza{};
    std::vector<CandidatoFoto> candidatos;
};

// What a photo gave: the resistors read, largest first, or, when none is, why, when the photo
// says why (too dark, or its resistor blurred or too small to read).
struct FotoLida {
    std::vector<ResistorLido> resistores;
    std::optional<Recusa> recusa;
};

struct LeitorFoto {
    // Photos with more pixels than this are refused before they are decoded.
    long long limitePixels;
    // Decodes an image file, turned as its EXIF data says; a null image and the reason, in
    // Portuguese, in `erro` when it cannot be read.
    QImage (*abre)(const QString &caminho, QString &erro);
    // The resistors in the image, largest first, each with at most `candidatos` readings;
    // inside `regiao` only when it is not empty. Returns what it has when `cancelado` turns
    // true.
    FotoLida (*le)(const QImage &imagem, const QRect &regiao, int candidatos,
                   const std::atomic<bool> *cancelado);
    // The resistor whose body lies from `inicio` to `fim` (its ends, as the user marked them),
    // read there and nowhere else.
    FotoLida (*leAoLongo)(const QImage &imagem, PontoFoto inicio, PontoFoto fim, int candidatos);
    // Both, for the command line, which has no image type of its own.
    FotoLida (*leArquivo)(const QString &caminho, int candidatos, QString &erro);
    // The colour model in use: the twelve colours' probabilities for a band's corrected colour,
    // and the confidence's calibration, for readings ranked again without the reader.
    ProbabilidadesCor (*probabilidadesDe)(const CorCorrigida &cor);
    CalibracaoConfianca (*calibracao)();
    // Loads the model the reader ships (`pasta`/cores.tsv, the colours, and `pasta`/faixas.onnx,
    // the network that reads the bands a second time) and reads with it from then on; false,
    // with why in `erro` (in Portuguese), when either is missing or not whole, and then the
    // model in use stays. Nothing is read before a model is in use.
    bool (*carregaModelo)(const std::filesystem::path &pasta, std::string &erro);
    // Reads with `modelo` from then on: for fitting one.
    void (*usaModelo)(const ModeloCores &modelo);
    // Reads with the band network in `arquivo` from then on (one trained without some sources,
    // for measuring); false, with why in `erro`, when it cannot be loaded, and then the
    // network in use stays.
    bool (*usaRedeFaixas)(const std::filesystem::path &arquivo, std::string &erro);
};

} // namespace bandoro

extern "C" {
const bandoro::LeitorFoto *bandoro_leitor_foto();
}

namespace bandoro {

// The reader, loaded the first time, reading with the model beside it (in its folder's
// "modelo"); nullptr, and why in `erro`, when either cannot be loaded.
inline const LeitorFoto *CarregaLeitorFoto(std::string &erro)
{
    using Entrada = decltype(&bandoro_leitor_foto);
    const auto entrada =
        reinterpret_cast<Entrada>(FuncaoDoModulo(Modulo::LeitorFoto, "bandoro_leitor_foto", erro));
    if (!entrada)
        return nullptr;
    const LeitorFoto *leitor = entrada();
    const std::filesystem::path modulo =
        CaminhoDoModulo(Modulo::LeitorFoto, PastasDosModulos(), erro);
    return leitor->carregaModelo(modulo.parent_path() / "modelo", erro) ? leitor : nullptr;
}

} // namespace bandoro
