#include "foto/RedeCorpos.h"

#include <opencv2/imgproc.hpp>

namespace bandoro {
namespace {

// What the network was trained with (treino/treina_corpos.py): BGR from 0 to 255, less the
// middle, over the spread; four halvings, so sides divisible by 16; its classes, of which the
// body's is the second, at half the input's resolution.
constexpr double Media = 127.5;
constexpr double Escala = 1 / 64.0;
constexpr int Multiplo = 16;
constexpr int Classes = 3;
constexpr int ClasseFundo = 0;
constexpr int ClasseCorpo = 1;
constexpr int ClasseTerminal = 2;

int ArredondaParaCima(int n)
{
    return (n + Multiplo - 1) / Multiplo * Multiplo;
}

} // namespace

RedeCorpos::RedeCorpos(cv::dnn::Net rede) : rede_(std::move(rede)) {}

std::unique_ptr<RedeCorpos> RedeCorpos::Carrega(const std::filesystem::path &arquivo,
                                                std::string &erro)
{
    const std::string nome = arquivo.string();
    if (!std::filesystem::exists(arquivo)) {
        erro = "a rede que acha os corpos (\"" + nome + "\") não existe";
        return nullptr;
    }
    try {
        cv::dnn::Net rede = cv::dnn::readNetFromONNX(nome);
        rede.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        rede.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        std::unique_ptr<RedeCorpos> carregada(new RedeCorpos(std::move(rede)));
        // A file that loads but answers in another shape is another network.
        const cv::Mat prova = carregada->MascaraDosCorpos(
            cv::Mat(Multiplo, Multiplo * 2, CV_8UC3, cv::Scalar::all(128)));
        if (prova.size() != cv::Size(Multiplo * 2, Multiplo))
            CV_Error(cv::Error::StsBadSize, "a saída tem outro tamanho");
        return carregada;
    } catch (const cv::Exception &e) {
        erro = "a rede que acha os corpos (\"" + nome + "\") não pôde ser carregada: " + e.msg;
        return nullptr;
    }
}

cv::Mat RedeCorpos::MascaraDosCorpos(const cv::Mat &bgr) const
{
    // Padded to a side the network takes, the edge pixels repeated (a body cut by the edge
    // stays a body).
    cv::Mat entrada;
    cv::copyMakeBorder(bgr, entrada, 0, ArredondaParaCima(bgr.rows) - bgr.rows, 0,
                       ArredondaParaCima(bgr.cols) - bgr.cols, cv::BORDER_REPLICATE);
    const cv::Mat blob =
        cv::dnn::blobFromImage(entrada, Escala, entrada.size(), cv::Scalar::all(Media));
    cv::Mat saida;
    {
        const std::lock_guard trava(trava_);
        rede_.setInput(blob);
        saida = rede_.forward().clone();
    }
    if (saida.dims != 4 || saida.size[1] != Classes)
        CV_Error(cv::Error::StsBadSize, "a saída tem outra forma");
    const int altura = saida.size[2], largura = saida.size[3];
    const auto classe = [&](int c) {
        return cv::Mat(altura, largura, CV_32F, saida.ptr<float>(0, c));
    };
    // A body where its score beats every other class's.
    cv::Mat outras;
    cv::max(classe(ClasseFundo), classe(ClasseTerminal), outras);
    cv::Mat mascara = classe(ClasseCorpo) > outras;
    cv::resize(mascara, mascara, entrada.size(), 0, 0, cv::INTER_NEAREST);
    return mascara(cv::Rect(0, 0, bgr.cols, bgr.rows)).clone();
}

} // namespace bandoro
