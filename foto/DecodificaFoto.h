// A photo's file decoded by Qt, as the reader takes it: turned as its EXIF data says, the first
// frame of an animation, any depth or colour model; refused with a reason in Portuguese when it
// is not an image, is damaged or declares more pixels than the reader takes.
#pragma once

#include <QImage>

class QIODevice;
class QString;

namespace bandoro {

// 50 megapixels: more than a phone or a microscope gives. Larger photos are refused before
// anything is decoded.
inline constexpr long long LimitePixelsFoto = 50'000'000;
// Larger pictures are read scaled down to about this many pixels, which keeps the band's
// colours and the memory a reading takes within bounds.
inline constexpr long long PixelsLidos = 12'000'000;

// How much a picture of `tamanho` is scaled down to be read: 1 up to PixelsLidos, less above.
// Photos are decoded at that scale; pasted pictures, already decoded, are scaled by it.
double EscalaDeLeitura(const QSize &tamanho);

// `nome` is how the messages name the photo. A null image when it cannot be read, and why in
// `erro`.
QImage DecodificaFoto(QIODevice &dispositivo, const QString &nome, QString &erro);

} // namespace bandoro
