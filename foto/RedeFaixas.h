// A second reader of a body's bands: a small network trained by treino/treina_faixas.py on the
// strips along the bodies of labelled photos and on drawn ones, shipped as ONNX
// (foto/modelo/faixas.onnx) and run by OpenCV's dnn. It reads the strip along the body the
// reader found, unlike the reader (no band threshold, no colour references): where both give the
// same value, the value is far likelier right than where they differ, and the confidence weighs
// that (core/LeituraFoto.h, Sinal::Acordo); where it is sure of its value, or the bands unsure
// of theirs, that value is the first reading (CalibracaoConfianca::parteQueDecide and
// parteQueCede), else it is among those shown, as the bands read it or, where they cannot read
// as it, as the network read its own bands. The file may hold several networks trained apart
// (treino/combina_redes.py), their outputs one after another: each reads the bands, and their
// readings vote for a value.
#pragma once

#include "core/LeituraFoto.h"
#include "foto/LeitorResistor.h"

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bandoro {

class RedeFaixas {
public:
    // The network in the file `arquivo`; nullptr, and why (in Portuguese, naming the file), in
    // `erro` when the file is missing or not the network the reader expects.
    static std::shared_ptr<const RedeFaixas> Carrega(const std::filesystem::path &arquivo,
                                                     std::string &erro);

    // What the network reads on a body the reader found in the 8-bit BGR image `bgr` (along its
    // axis, as thick as its outline's shorter side), for SinaisDoCorpo::daRede: the likeliest
    // valid code its bands make, as the core ranks them with values as common as `comuns`, with
    // its share of the scores as its confidence; none when they make none. With several
    // networks, the value whose share is the largest on average over them, read as the network
    // surest of it read it, with that average as its confidence. Safe to call from several
    // threads at once.
    std::optional<CandidatoFoto> Le(const cv::Mat &bgr, const ResistorAchado &achado,
                                    const ValoresComuns &comuns) const;

private:
    explicit RedeFaixas(cv::dnn::Net rede);

    // The bands each network sees along the body from `inicio` to `fim`, `grossura` pixels
    // thick; none when the body is too short to sample.
    std::vector<std::vector<FaixaNaFoto>> FaixasDeCada(const cv::Mat &bgr, cv::Point2f inicio,
                                                       cv::Point2f fim, double grossura) const;

    // OpenCV's network keeps its working buffers inside: one reading at a time.
    mutable std::mutex trava_;
    mutable cv::dnn::Net rede_;
};

} // namespace bandoro
