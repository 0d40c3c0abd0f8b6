#include "foto/LeitorResistor.h"

namespace bandoro {

std::vector<ResistorAchado> AchaResistores(const cv::Mat &, const cv::Rect &,
                                           const std::atomic<bool> *)
{
    return {};
}

} // namespace bandoro
