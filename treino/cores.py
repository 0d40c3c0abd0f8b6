"""Conversões de cor partilhadas pelos scripts de treino.

Tudo em float, sRGB com iluminante D65 (o das câmeras e das fotos de desenvolvimento). Os
scripts medem as tintas em CIELAB, o renderizador ilumina em RGB linear, e o teste volta
para CIELAB: as três etapas passam por estas mesmas funções, para que um erro de conversão
não se esconda atrás de outro.
"""

import numpy as np

# Branco de referência D65 (Y = 1) e matrizes sRGB linear <-> XYZ (IEC 61966-2-1).
BRANCO_D65 = np.array([0.95047, 1.0, 1.08883])
RGB_PARA_XYZ = np.array([[0.4124564, 0.3575761, 0.1804375],
                         [0.2126729, 0.7151522, 0.0721750],
                         [0.0193339, 0.1191920, 0.9503041]])
XYZ_PARA_RGB = np.linalg.inv(RGB_PARA_XYZ)


def srgb_para_linear(c):
    c = np.asarray(c, dtype=np.float64)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def linear_para_srgb(c):
    c = np.clip(np.asarray(c, dtype=np.float64), 0.0, None)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * np.power(c, 1 / 2.4) - 0.055)


def linear_para_lab(rgb):
    """RGB linear (..., 3) -> CIELAB (..., 3), L de 0 a 100."""
    xyz = np.asarray(rgb, dtype=np.float64) @ RGB_PARA_XYZ.T / BRANCO_D65
    e = 216 / 24389
    f = np.where(xyz > e, np.cbrt(np.maximum(xyz, e)), (24389 / 27 * xyz + 16) / 116)
    return np.stack([116 * f[..., 1] - 16,
                     500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], axis=-1)


def lab_para_linear(lab):
    lab = np.asarray(lab, dtype=np.float64)
    fy = (lab[..., 0] + 16) / 116
    f = np.stack([fy + lab[..., 1] / 500, fy, fy - lab[..., 2] / 200], axis=-1)
    e = 6 / 29
    xyz = np.where(f > e, f ** 3, 3 * e * e * (f - 4 / 29)) * BRANCO_D65
    return xyz @ XYZ_PARA_RGB.T


def bgr8_para_lab(bgr):
    """Pixels BGR de 8 bits, como o OpenCV os lê, -> CIELAB."""
    rgb = np.asarray(bgr, dtype=np.float64)[..., ::-1] / 255.0
    return linear_para_lab(srgb_para_linear(rgb))
