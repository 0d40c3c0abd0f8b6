// The reader's own work, on OpenCV images: finds the resistors' bodies, takes the colour
// profile along each body's axis with the light corrected against the body itself, and finds
// its bands with each band's colour probabilities.
#pragma once

#include "core/ModeloCores.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <vector>

namespace bandoro {

struct ResistorAchado {
    cv::RotatedRect corpo;
    // The ends of the body's axis: the bands lie from `inicio` to `fim`.
    cv::Point2f inicio;
    cv::Point2f fim;
    std::vector<cv::Point2f> centros; // each band's centre
    std::vector<FaixaNaFoto> faixas;
    // Each band's colour once the light and the camera's contrast are corrected (CIELAB, L 0
    // to 100): what the colour model is fitted to.
    std::vector<cv::Vec3f> coresLab;
    // Taken for a light-blue body: the light was corrected against that paint, not beige.
    bool azulClaro = false;
    // A guess made where no mask found an even body: the image read as a close-up (along its
    // longer side or askew through its centre), or a place less even than a body. A busy
    // background read so can look like bands, so it is a resistor only where the band network
    // reads a code along it too, and only when no body before it was read.
    bool soComARede = false;
    // Of those guesses, a place less even than a body.
    bool desigual = false;
    SinaisDoCorpo sinais;
};

// The resistors in an 8-bit, 3-channel BGR image, largest first, as `modelo` sees their colours;
// inside `regiao` only when it is not empty (then the one resistor there, or the region itself
// read as a tight crop). Returns what it has found when `cancelado` turns true.
std::vector<ResistorAchado> AchaResistores(const cv::Mat &bgr, const cv::Rect &regiao,
                                           const ModeloCores &modelo,
                                           const std::atomic<bool> *cancelado);

// The body that lies along the line from `inicio` to `fim`, its ends, as the user drew it: read
// there whatever its surroundings (no bands when fewer than three are found).
ResistorAchado LeAoLongo(const cv::Mat &bgr, cv::Point2f inicio, cv::Point2f fim,
                         const ModeloCores &modelo);

// The colour model's probabilities of the twelve colours for a band's colour (CIELAB, once the
// light and the camera's contrast are corrected).
ProbabilidadesCor ProbabilidadesDe(const cv::Vec3f &lab, const ModeloCores &modelo);

} // namespace bandoro
