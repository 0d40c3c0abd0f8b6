#!/usr/bin/python3
"""Lê as fotos de eralp ao longo dos corpos que as suas anotações encaixam, com uma rede de
faixas: quanto da perda está nos corpos que o leitor acha e quanto nas tiras.

    /usr/bin/python3 treino/le_nas_caixas.py REDE.onnx

REDE.onnx, de treina_faixas.py ou de combina_redes.py: cada rede que o arquivo junta lida à
parte, uma linha cada (as de duas sementes erram em fotos diferentes). O eixo do
corpo, dentro da caixa, é a direção em que mais se espalham os pixels diferentes do que a
cerca; as pontas, até onde eles vão; a grossura, quanto eles ocupam através dela. Cada foto é
lida como treina_faixas.py lê as fontes deixadas de fora.
"""

import os
import sys

import cv2
import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treina_faixas  # noqa: E402

CAIXAS = os.path.join(treina_faixas.FOTOS, "anotacoes/hires/eralp-yolo")


def corpo_na_caixa(img, cx, cy, w, h):
    """As pontas e a grossura do corpo numa caixa YOLO (centro e lados, de 0 a 1)."""
    altura, largura = img.shape[:2]
    cx, cy, w, h = cx * largura, cy * altura, w * largura, h * altura
    x0, y0 = int(max(cx - w / 2, 0)), int(max(cy - h / 2, 0))
    x1, y1 = int(min(cx + w / 2, largura)), int(min(cy + h / 2, altura))
    m = max(4, int(0.25 * max(w, h)))
    X0, Y0 = max(x0 - m, 0), max(y0 - m, 0)
    lab = cv2.cvtColor(img[Y0:min(y1 + m, altura), X0:min(x1 + m, largura)], cv2.COLOR_BGR2LAB)
    lab = lab.astype(np.float32)
    borda = np.concatenate([lab[0], lab[-1], lab[:, 0], lab[:, -1]])
    distancia = np.linalg.norm(lab - np.median(borda, 0), axis=2)
    ys, xs = np.nonzero(distancia > max(12, np.percentile(distancia, 60)))
    xs, ys = xs + X0, ys + Y0
    dentro = (xs >= x0) & (xs < x1) & (ys >= y0) & (ys < y1)
    if dentro.sum() < 20:
        return None
    centro, direcao, ao_longo, atraves = treina_faixas.espalhamento(
        np.c_[xs[dentro], ys[dentro]].astype(np.float64))
    a, b = np.percentile(ao_longo, 2), np.percentile(ao_longo, 98)
    grossura = (np.percentile(atraves, 90) - np.percentile(atraves, 10)) * 1.1
    return centro + direcao * a, centro + direcao * b, grossura


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rede = cv2.dnn.readNetFromONNX(sys.argv[1])
    # Each network the file joins answers one after another.
    rede.setInput(np.zeros((1, 6, treina_faixas.ATRAVES, treina_faixas.AO_LONGO), np.float32))
    por_rede = [{} for _ in range(rede.forward().shape[0])]
    for foto in treina_faixas.le_rotulos():
        if not foto["fonte"].startswith("eralp-ozcan/"):
            continue
        nome = os.path.splitext(os.path.basename(foto["arquivo"]))[0]
        caixa = open(os.path.join(CAIXAS, nome + ".txt"), encoding="utf-8").read().split()
        img = cv2.imread(os.path.join(treina_faixas.FOTOS, foto["arquivo"]), cv2.IMREAD_COLOR)
        corpo = corpo_na_caixa(img, *map(float, caixa[1:5])) if len(caixa) >= 5 else None
        tira = treina_faixas.tira(img, corpo) if corpo is not None else None
        if tira is not None:
            rede.setInput(treina_faixas.entrada(tira)[None])
            saidas = rede.forward()
        for membro, por_valor in enumerate(por_rede):
            valores = []
            if tira is not None:
                prob = np.exp(saidas[membro] - saidas[membro].max(0))
                faixas = treina_faixas.faixas_lidas(prob / prob.sum(0))
                valores = treina_faixas.leituras(faixas)[:3]
            por_valor.setdefault(foto["ohms"], []).append(
                (bool(valores) and valores[0] == foto["ohms"], foto["ohms"] in valores))
    for membro, por_valor in enumerate(por_rede):
        print(f"rede {membro + 1}: {treina_faixas.figuras(por_valor)}")


if __name__ == "__main__":
    main()
