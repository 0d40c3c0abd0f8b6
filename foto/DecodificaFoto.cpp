#include "foto/DecodificaFoto.h"

#include <QIODevice>
#include <QImageReader>
#include <QString>

#include <cmath>
#include <mutex>
#include <string_view>

namespace bandoro {

namespace {

// Qt's image plugins report a truncated file as a warning and still return what they decoded,
// grey where the data ran out. While a file is decoded on this thread, their warnings are
// caught here: a truncation refuses the file; the others (extra bytes some cameras leave
// before a marker) do not harm the picture, and a file they make unreadable is refused with
// our own words. None is printed.
thread_local bool *truncado = nullptr;
QtMessageHandler tratadorAnterior = nullptr;

void TrataMensagem(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (truncado && contexto.category &&
        std::string_view(contexto.category).starts_with("qt.gui.imageio")) {
        if (mensagem.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            *truncado = true;
        return;
    }
    tratadorAnterior(tipo, contexto, mensagem);
}

// Catches the decoders' warnings on this thread while it lives.
class AvisosDoDecodificador {
public:
    AvisosDoDecodificador()
    {
        static std::once_flag instalado;
        std::call_once(instalado, [] { tratadorAnterior = qInstallMessageHandler(TrataMensagem); });
        truncado = &truncado_;
    }
    ~AvisosDoDecodificador() { truncado = nullptr; }
    bool Truncado() const { return truncado_; }

private:
    bool truncado_ = false;
};

} // namespace

QImage DecodificaFoto(QIODevice &dispositivo, const QString &nome, QString &erro)
{
    const AvisosDoDecodificador avisos;
    if (dispositivo.size() == 0) {
        erro = QStringLiteral("o arquivo \"%1\" está vazio").arg(nome);
        return {};
    }
    QImageReader leitor(&dispositivo);
    leitor.setAutoTransform(true);
    if (!leitor.canRead()) {
        erro = QStringLiteral("\"%1\" não é uma imagem que eu saiba ler").arg(nome);
        return {};
    }
    const QSize tamanho = leitor.size();
    const long long pixels = static_cast<long long>(tamanho.width()) * tamanho.height();
    if (pixels > LimitePixelsFoto) {
        erro = QStringLiteral("\"%1\" tem %2 × %3 pixels; o limite é %4 milhões de pixels")
                   .arg(nome)
                   .arg(tamanho.width())
                   .arg(tamanho.height())
                   .arg(LimitePixelsFoto / 1'000'000);
        return {};
    }
    if (const double escala = EscalaDeLeitura(tamanho); escala < 1)
        leitor.setScaledSize(tamanho * escala);
    // The first frame of an animation is the photo.
    QImage imagem = leitor.read();
    if (imagem.isNull() || avisos.Truncado()) {
        erro = QStringLiteral("\"%1\" está incompleto ou danificado").arg(nome);
        return {};
    }
    return imagem;
}

double EscalaDeLeitura(const QSize &tamanho)
{
    const long long pixels = static_cast<long long>(tamanho.width()) * tamanho.height();
    return pixels > PixelsLidos ? std::sqrt(double(PixelsLidos) / double(pixels)) : 1;
}

} // namespace bandoro
