// Which of a camera's picture formats the live reading uses: the smallest that still gives
// the photo reader what it needs, not the largest. A larger picture reads no better, and
// costs the camera's bandwidth (fewer frames a second), the reading's time and the view's
// smoothness.
#pragma once

#include <vector>

namespace bandoro {

struct FormatoCamera {
    int largura = 0;
    int altura = 0;
    double quadrosPorSegundo = 0;
};

// Pictures whose shorter side has this many pixels read as well as the photos at full size
// (bench/precisao_foto --altura, on the photos the reader was tuned on: 96 % of values right
// in first place from 540 lines, as at 1080; 88 % at 480).
inline constexpr int AlturaParaLer = 540;
// Below this rate the live picture no longer follows the part as it is turned.
inline constexpr double QuadrosParaAcompanhar = 10;

// The index in `formatos` of the one to use, or -1 when there is none. A format with
// AlturaParaLer comes before one without; then one that keeps QuadrosParaAcompanhar; then,
// with AlturaParaLer the smallest and without it the largest; then the faster.
int EscolheFormato(const std::vector<FormatoCamera> &formatos);

} // namespace bandoro
