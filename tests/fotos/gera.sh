#!/usr/bin/env bash
# Remakes the test images in this folder (ImageMagick and python3): a resistor drawn here, the
# same in the file types and depths a photo may come in, and files that are not a photo of a
# resistor or not an image at all. The photos in barrettotte/ are not made here: see its
# LEIA-ME.md.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# 4,7 kΩ ±5 %: yellow, violet, red, then gold after a wider gap, on a beige body with its
# leads, on white.
convert -size 480x240 xc:white \
    -fill '#8c8c8c' -draw 'rectangle 0,116 479,124' \
    -fill '#d8c09a' -draw 'roundrectangle 110,82 370,158 28,28' \
    -fill '#e0c020' -draw 'rectangle 150,84 168,156' \
    -fill '#7a3c9c' -draw 'rectangle 190,84 208,156' \
    -fill '#c41e1e' -draw 'rectangle 230,84 248,156' \
    -fill '#b08a3c' -draw 'rectangle 318,84 336,156' \
    -strip PNG24:sintetico-4k7.png
convert sintetico-4k7.png -quality 92 -strip sintetico-4k7.jpg
convert sintetico-4k7.png -colorspace CMYK -quality 92 -strip sintetico-4k7-cmyk.jpg
convert sintetico-4k7.png -depth 16 -strip PNG48:sintetico-4k7-16bits.png
# The same where it cannot be read, for the reason each gives: blurred over a band's width,
# lit with a twentieth of the light, and so small that the body is 14 pixels thick.
convert sintetico-4k7.png -gaussian-blur 0x9 -quality 92 -strip sintetico-4k7-desfocado.jpg
convert sintetico-4k7.png -evaluate multiply 0.05 -strip PNG24:sintetico-4k7-escuro.png
convert sintetico-4k7.png -resize 18% -strip PNG24:sintetico-4k7-pequeno.png
convert -size 480x240 xc:white -strip branco.png
# The first frame is the resistor.
convert -delay 50 sintetico-4k7.png branco.png -loop 0 sintetico-4k7-animado.gif
head -c 2000 sintetico-4k7.jpg > truncado.jpg
# Something else: a cloudy picture with no resistor in it.
convert -size 640x480 -seed 7 plasma:fractal -blur 0x2 -strip nuvens.jpg
printf 'isto não é uma imagem\n' > texto.jpg
: > vazio.jpg
# A valid PNG header that declares 30000 × 30000 pixels, with a few bytes of data.
python3 - <<'PY'
import struct, zlib
def bloco(tipo, dados):
    return struct.pack('>I', len(dados)) + tipo + dados + struct.pack('>I', zlib.crc32(tipo + dados))
png = b'\x89PNG\r\n\x1a\n' + bloco(b'IHDR', struct.pack('>IIBBBBB', 30000, 30000, 8, 2, 0, 0, 0))
png += bloco(b'IDAT', zlib.compress(b'\0' * 64)) + bloco(b'IEND', b'')
open('enorme.png', 'wb').write(png)
PY
