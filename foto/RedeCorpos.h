// The network that finds resistors' bodies in a photo: trained by treino/treina_corpos.py on
// drawn photos only, shipped as ONNX (foto/modelo/corpos.onnx) and run by OpenCV's dnn.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace bandoro {

class RedeCorpos {
public:
    // The network in the file `arquivo`; nullptr, and why (in Portuguese, naming the file), in
    // `erro` when the file is missing or not the network the reader expects.
    static std::unique_ptr<RedeCorpos> Carrega(const std::filesystem::path &arquivo,
                                               std::string &erro);

    // The pixels of a body (with its bands, not its leads) in an 8-bit BGR image, as a mask of
    // the image's size (255 on a body). Safe to call from several threads at once.
    cv::Mat MascaraDosCorpos(const cv::Mat &bgr) const;

private:
    explicit RedeCorpos(cv::dnn::Net rede);

    // OpenCV's network keeps its working buffers inside: one reading at a time.
    mutable std::mutex trava_;
    mutable cv::dnn::Net rede_;
};

} // namespace bandoro
