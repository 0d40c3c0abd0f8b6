#!/usr/bin/python3
"""Mede a tinta de cada cor de faixa nos recortes de faixas isoladas e grava tintas.json.

Para regenerar (a partir da raiz do repositório):

    /usr/bin/python3 treino/mede_tintas.py [--fotos /work/shared/fotos] [--saida treino/tintas.json]

Cada recorte de `fotos/faixas/<cor>/` vira uma amostra: a mediana em CIELAB dos pixels das
colunas centrais (as bordas do recorte costumam pegar o corpo ou o fundo). O centro e a
dispersão de uma cor são a média e a covariância dessas medianas depois de descartar os
recortes atípicos (distância de Mahalanobis além do quantil de 97,5 % da qui-quadrado com
3 graus de liberdade, repetido até estabilizar). A dispersão é, portanto, a variação real
entre fotos (tinta, luz, câmera), que é o que o renderizador precisa sortear.

Só os recortes BrandonLane0148-* (12x30, a faixa ocupa o recorte) entram. Os kazar4-*
ficam de fora: os seus rótulos são ruidosos a ponto de, no branco, a maioria dos recortes
mostrar o corpo azul, uma faixa laranja ou preta, e nenhum filtro de atípicos salva uma
maioria errada. A cor com poucos recortes do Brandon (o branco tem um) soma as faixas
desenhadas à mão nas máscaras de `anotacoes/hires/recortes-seg-mascaras/`: cada região
conexa da cor vira uma amostra: a mediana da sua metade mais clara, porque essas máscaras
escorregam da faixa para o corpo ou para a faixa vizinha (conferido à vista nas do branco),
e o branco é a tinta mais clara do resistor. Essas fotos são bem mais escuras que as do
Brandon; antes de entrar, cada amostra do HiRes é levada à exposição do Brandon por um
ganho de luminância (Y linear): a mediana, sobre as cores com dados de sobra nas duas
fontes, da razão entre o Y do centro do Brandon e o Y da mediana do HiRes.

Determinístico: os arquivos são lidos em ordem alfabética e nada é sorteado.
"""

import argparse
import glob
import json
import os
import sys

import cv2
import numpy as np

sys.dont_write_bytecode = True  # nada de __pycache__ na árvore do código
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cores  # noqa: E402

CORES = ["preto", "marrom", "vermelho", "laranja", "amarelo", "verde",
         "azul", "violeta", "cinza", "branco", "dourado", "prata"]

MINIMO_BRANDON = 20       # abaixo disto a cor recorre também às máscaras do HiRes
QUI2_3_975 = 9.348        # quantil 97,5 % da qui-quadrado com 3 graus de liberdade
PIXELS_MINIMOS = 20       # região de máscara menor que isto não conta

# Número da classe nas máscaras do HiRes (CLASSES.json ao lado delas) de cada cor nossa.
CLASSE_HIRES = {"preto": 1, "azul": 2, "marrom": 3, "dourado": 4, "verde": 5, "cinza": 6,
                "laranja": 7, "violeta": 8, "vermelho": 9, "prata": 10, "branco": 11,
                "amarelo": 12}


def regiao_central(img):
    """Colunas centrais (metade da largura) e linhas sem as pontas do recorte."""
    h, w = img.shape[:2]
    return img[h // 8: h - h // 8, w // 4: w - w // 4]


def bgr_lab(arquivo):
    img = cv2.imread(arquivo, cv2.IMREAD_COLOR)
    if img is None:
        raise SystemExit(f"não consegui ler {arquivo}")
    return cores.bgr8_para_lab(img)


def amostra_brandon(arquivo):
    return np.median(regiao_central(bgr_lab(arquivo)).reshape(-1, 3), axis=0)


def amostras_hires(fotos, cor):
    """Uma amostra por região conexa da cor nas máscaras de faixa do HiRes."""
    amostras = []
    for mascara in sorted(glob.glob(os.path.join(fotos, "anotacoes/hires/recortes-seg-mascaras/*.png"))):
        m = cv2.imread(mascara, cv2.IMREAD_GRAYSCALE)
        foto = os.path.join(fotos, "resistores/hires/recortes-seg",
                            os.path.basename(mascara)[:-4] + ".jpg")
        if m is None or not os.path.exists(foto) or not (m == CLASSE_HIRES[cor]).any():
            continue
        lab = bgr_lab(foto)
        n, regioes = cv2.connectedComponents((m == CLASSE_HIRES[cor]).astype(np.uint8))
        for r in range(1, n):
            px = lab[regioes == r]
            if len(px) >= PIXELS_MINIMOS:
                amostras.append(np.median(px[px[:, 0] >= np.median(px[:, 0])], axis=0))
    return amostras


def exposto(lab, ganho):
    """A mesma cor com a luminância multiplicada por `ganho` (cromaticidade mantida)."""
    return cores.linear_para_lab(cores.lab_para_linear(lab) * ganho)


def luminancia(lab):
    return float(cores.RGB_PARA_XYZ[1] @ cores.lab_para_linear(lab))


def sem_atipicos(amostras):
    """Média e covariância sem atípicos, começando de mediana e MAD (robustos)."""
    centro = np.median(amostras, axis=0)
    mad = np.median(np.abs(amostras - centro), axis=0) * 1.4826
    cov = np.diag(np.maximum(mad, 1.0) ** 2)
    manter = np.ones(len(amostras), bool)
    for _ in range(20):
        d = amostras - centro
        m2 = np.einsum("ij,jk,ik->i", d, np.linalg.inv(cov), d)
        novo = m2 <= QUI2_3_975
        if novo.sum() < 4:
            break
        if np.array_equal(novo, manter) and _ > 0:
            break
        manter = novo
        centro = amostras[manter].mean(axis=0)
        # Um piso pequeno na variância impede uma covariância singular (cores com poucos
        # recortes quase iguais) sem mudar as cores com dados de sobra.
        cov = np.cov(amostras[manter].T) + np.eye(3) * 0.25
    return centro, cov, manter


def mede(fotos):
    faixas = os.path.join(fotos, "faixas")
    brandon = {c: sorted(glob.glob(os.path.join(faixas, c, "BrandonLane0148-*"))) for c in CORES}
    amostras = {c: np.array([amostra_brandon(f) for f in brandon[c]]).reshape(-1, 3) for c in CORES}
    hires = {c: np.array(amostras_hires(fotos, c)).reshape(-1, 3) for c in CORES}
    fartas = [c for c in CORES
              if len(brandon[c]) >= MINIMO_BRANDON and len(hires[c]) >= MINIMO_BRANDON]
    ganho = float(np.median([luminancia(sem_atipicos(amostras[c])[0])
                             / luminancia(np.median(hires[c], axis=0)) for c in fartas]))
    resultado = {}
    for cor in CORES:
        extra = hires[cor] if len(brandon[cor]) < MINIMO_BRANDON else np.empty((0, 3))
        todas = np.concatenate([amostras[cor], exposto(extra, ganho).reshape(-1, 3)])
        centro, cov, manter = sem_atipicos(todas)
        resultado[cor] = {
            "lab": [round(float(x), 2) for x in centro],
            "covariancia": [[round(float(x), 2) for x in linha] for linha in cov],
            "recortes": {"BrandonLane0148": len(brandon[cor]), "hires_regioes": len(extra),
                         "mantidos": int(manter.sum())},
        }
    return {
        "espaco": "CIELAB (D65, L de 0 a 100) dos pixels sRGB dos recortes",
        "gerado_por": "treino/mede_tintas.py",
        "ganho_hires_para_brandon": {"ganho_Y": round(ganho, 3), "cores": fartas},
        "cores": resultado,
    }


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--fotos", default="/work/shared/fotos")
    p.add_argument("--saida", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "tintas.json"))
    a = p.parse_args()
    cv2.setNumThreads(1)
    dados = mede(a.fotos)
    with open(a.saida, "w", encoding="utf-8") as f:
        json.dump(dados, f, ensure_ascii=False, indent=1)
        f.write("\n")
    for cor, d in dados["cores"].items():
        print(f"{cor:9s} Lab {d['lab']}  sd {[round(float(np.sqrt(d['covariancia'][i][i])), 1) for i in range(3)]}  {d['recortes']}")


if __name__ == "__main__":
    main()
