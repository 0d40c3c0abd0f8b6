#!/usr/bin/python3
"""Confere o renderizador de fotos sintéticas: a reprodutibilidade e os rótulos contra o
desenho. Sai com 0 se tudo confere, 1 se algo falha e 77 (pulado) sem numpy ou OpenCV.

Para cada semente desenha umas poucas imagens pequenas duas vezes, em pastas separadas, e
exige arquivos idênticos byte a byte; outra semente tem de dar outras imagens. Em cada
imagem confere:
  - a máscara só tem os rótulos 0 a 3 e o meio do eixo do corpo cai no corpo;
  - ao longo do eixo, a máscara tem tantas faixas quantas o rótulo diz, cada uma onde o
    rótulo a põe e na ordem de leitura que o "sentido" diz (quando as faixas e os vãos
    têm pixels para isso e o corpo está inteiro na imagem);
  - a cor mediana dentro de cada faixa, corrigida pela luz registrada e comparada ao
    corpo vizinho na mesma foto, está mais perto da tinta rotulada que da cor do corpo;
  - a tinta de cada faixa é plausível para o nome da cor (dentro da dispersão medida);
  - o valor em ohms, a tolerância e o coeficiente são os que as cores dizem (IEC 60062).
"""

import json
import os
import subprocess
import sys
import tempfile
from decimal import Decimal

try:
    import cv2
    import numpy as np
except ImportError as erro:
    print(f"SKIP: falta {erro.name}; instale python3-numpy e python3-opencv")
    sys.exit(77)

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nada de __pycache__ na árvore do código
sys.path.insert(0, AQUI)
import cores  # noqa: E402

SEMENTES = [3, 11, 29]
QUANTAS = 5
LADO = 192
FAIXA, CORPO = 3, 1

# A decodificação é escrita de novo aqui, e não importada do renderizador, para que um
# erro nas tabelas dele não se confirme sozinho.
DIGITO = {c: d for d, c in enumerate(["preto", "marrom", "vermelho", "laranja", "amarelo",
                                      "verde", "azul", "violeta", "cinza", "branco"])}
EXPOENTE = {**DIGITO, "dourado": -1, "prata": -2}
TOLERANCIA = {"marrom": "1", "vermelho": "2", "laranja": "0.05", "amarelo": "0.02",
              "verde": "0.5", "azul": "0.25", "violeta": "0.1", "cinza": "0.01",
              "dourado": "5", "prata": "10"}
COEFICIENTE = {"preto": 250, "marrom": 100, "vermelho": 50, "laranja": 15, "amarelo": 25,
               "verde": 20, "azul": 10, "violeta": 5, "cinza": 1}

falhas = []


def falha(onde, texto):
    falhas.append(f"{onde}: {texto}")


def renderiza(semente, pasta):
    subprocess.run([sys.executable, os.path.join(AQUI, "renderiza.py"), "--semente", str(semente),
                    "--quantas", str(QUANTAS), "--saida", pasta, "--lado", str(LADO)], check=True)


def conteudo(pasta):
    return {n: open(os.path.join(pasta, n), "rb").read() for n in sorted(os.listdir(pasta))}


def decodifica(faixas):
    """(ohms em texto, tolerância em %, coeficiente em ppm/K) de 3 a 6 cores."""
    n = len(faixas)
    algarismos = 2 if n <= 4 else 3
    significativos = int("".join(str(DIGITO[c]) for c in faixas[:algarismos]))
    valor = Decimal(significativos).scaleb(EXPOENTE[faixas[algarismos]]).normalize()
    tolerancia = TOLERANCIA[faixas[algarismos + 1]] if n >= 4 else "20"
    coeficiente = COEFICIENTE[faixas[5]] if n == 6 else None
    return format(valor, "f"), tolerancia, coeficiente


def confere_codigo(onde, r):
    if r["n_faixas"] != len(r["faixas"]) or not 3 <= r["n_faixas"] <= 6:
        falha(onde, f"contagem de faixas {r['n_faixas']} para {r['faixas']}")
        return
    esperado = (r["ohms"], r["tolerancia_pct"], r["coeficiente_ppm"])
    if decodifica(r["faixas"]) != esperado:
        falha(onde, f"{r['faixas']} dizem {decodifica(r['faixas'])}, o rótulo diz {esperado}")


def dentro(p):
    return 0 <= p[0] <= LADO - 1 and 0 <= p[1] <= LADO - 1


def confere_eixo(onde, r, mascara):
    """Faixas ao longo do eixo: quantas, onde e em que ordem. Devolve se conferiu."""
    p1, p2 = np.array(r["pontas_eixo"])
    meio = np.round((p1 + p2) / 2).astype(int)
    if not dentro(meio) or mascara[meio[1], meio[0]] not in (CORPO, FAIXA):
        falha(onde, f"o meio do eixo {meio.tolist()} não cai no corpo")
        return False
    faixas = r["faixas_desenhadas"]
    comprimento = np.linalg.norm(p2 - p1)
    eixo = (p2 - p1) / comprimento
    pos = sorted((float((np.array(f["centro"]) - p1) @ eixo), f["largura_px"]) for f in faixas)
    vaos = [b[0] - a[0] - (a[1] + b[1]) / 2 for a, b in zip(pos, pos[1:])]
    # Só onde o desenho tem resolução para isso: faixas e vãos de 3 px ou mais e o corpo
    # inteiro na imagem.
    if not (dentro(p1) and dentro(p2)) or min(min(w for _, w in pos), min(vaos)) < 3:
        return False
    t = np.arange(0, comprimento, 0.25)
    pontos = np.round(p1 + t[:, None] * eixo).astype(int)
    em_faixa = mascara[pontos[:, 1], pontos[:, 0]] == FAIXA
    bordas = np.flatnonzero(np.diff(np.r_[0, em_faixa.astype(int), 0]))
    trechos = [(t[a] + t[b - 1]) / 2 for a, b in zip(bordas[::2], bordas[1::2])]
    if len(trechos) != r["n_faixas"]:
        falha(onde, f"{len(trechos)} faixas na máscara ao longo do eixo, o rótulo diz {r['n_faixas']}")
        return True
    # A ordem de leitura a partir da primeira ponta, pelo "sentido" do rótulo.
    na_ordem = [float((np.array(f["centro"]) - p1) @ eixo) for f in faixas]
    if r["sentido"] == "invertido":
        na_ordem = na_ordem[::-1]
    for i, (visto, rotulado) in enumerate(zip(trechos, na_ordem)):
        if abs(visto - rotulado) > 1.5:
            falha(onde, f"faixa {i + 1} a partir da primeira ponta está a {visto:.1f} px na "
                        f"máscara e a {rotulado:.1f} px no rótulo (sentido {r['sentido']})")
    return True


def lab_observado(img_linear, regiao, luz):
    px = img_linear[regiao] / (np.array(luz["multiplicador_rgb"]) * luz["exposicao"])
    return cores.linear_para_lab(np.median(px, axis=0))


def confere_cores(onde, r, img, mascara, tintas):
    """Cada faixa contra a sua tinta e contra o corpo. Devolve quantas conferiu."""
    linear = cores.srgb_para_linear(img[..., ::-1] / 255.0)
    corpo_lab = np.array(r["corpo"]["lab"])
    conferidas = 0
    for i, f in enumerate(r["faixas_desenhadas"]):
        centro, cov = tintas[f["cor"]]
        d = np.array(f["lab"]) - centro
        if np.sqrt(d @ np.linalg.solve(cov, d)) > 2.0 + 0.02:  # o rótulo arredonda a 0,01
            falha(onde, f"a tinta da faixa {i + 1} ({f['lab']}) não é {f['cor']}")
        poligono = np.zeros_like(mascara)
        cv2.fillPoly(poligono, [np.round(np.array(f["poligono"])).astype(np.int32)], 1)
        faixa = cv2.erode(((mascara == FAIXA) & (poligono > 0)).astype(np.uint8), np.ones((3, 3), np.uint8)) > 0
        largura = max(3, int(2 * f["largura_px"]))
        perto = cv2.dilate(poligono, np.ones((largura, largura), np.uint8)) > 0
        corpo = cv2.erode((mascara == CORPO).astype(np.uint8), np.ones((3, 3), np.uint8)) > 0
        corpo &= perto
        # Uma faixa estreita demais para o desfoque da foto já é meio corpo, e tinta e corpo
        # quase iguais por sorteio (faixa azul em corpo azul) não dizem nada.
        cam = r["camera"]
        nitida = f["largura_px"] >= 5 + 2 * cam["desfoque_sigma"] + cam["tremido_px"]
        if (not nitida or faixa.sum() < 6 or corpo.sum() < 6
                or np.linalg.norm(np.array(f["lab"]) - corpo_lab) < 15):
            continue
        visto = lab_observado(linear, faixa, r["luz"])
        visto_corpo = lab_observado(linear, corpo, r["luz"])
        # A luz local (sombreamento do cilindro, gradiente, vinheta) vale para a faixa e o
        # corpo ao lado dela: tira-se a diferença de claridade do corpo para a faixa.
        visto[0] += corpo_lab[0] - visto_corpo[0]
        ate_tinta = np.linalg.norm(visto - np.array(f["lab"]))
        ate_corpo = np.linalg.norm(visto - corpo_lab)
        if ate_tinta >= ate_corpo:
            falha(onde, f"faixa {i + 1} ({f['cor']}): a cor vista {np.round(visto, 1).tolist()} "
                        f"está mais perto do corpo ({ate_corpo:.1f}) que da tinta ({ate_tinta:.1f})")
        conferidas += 1
    return conferidas


def main():
    with open(os.path.join(AQUI, "tintas.json"), encoding="utf-8") as f:
        tintas = {c: (np.array(d["lab"]), np.array(d["covariancia"]))
                  for c, d in json.load(f)["cores"].items()}
    eixos = faixas = 0
    with tempfile.TemporaryDirectory() as tmp:
        anteriores = {}
        for semente in SEMENTES:
            a, b = os.path.join(tmp, f"{semente}a"), os.path.join(tmp, f"{semente}b")
            renderiza(semente, a)
            renderiza(semente, b)
            ca = conteudo(a)
            if ca != conteudo(b):
                falha(f"semente {semente}", "duas execuções deram arquivos diferentes")
            imagens = {n: v for n, v in ca.items() if n.endswith(".jpg")}
            if len(imagens) != QUANTAS or "rotulos.tsv" not in ca:
                falha(f"semente {semente}", f"{len(imagens)} imagens e rotulos.tsv: {'rotulos.tsv' in ca}")
            for outra, imgs in anteriores.items():
                if set(imgs.values()) & set(imagens.values()):
                    falha(f"sementes {outra} e {semente}", "deram imagens iguais")
            anteriores[semente] = imagens
            for n in sorted(imagens):
                onde = f"semente {semente}, {n}"
                r = json.loads(ca[n[:-4] + ".json"])
                img = cv2.imdecode(np.frombuffer(ca[n], np.uint8), cv2.IMREAD_COLOR)
                mascara = cv2.imdecode(np.frombuffer(ca[r["mascara"]], np.uint8), cv2.IMREAD_UNCHANGED)
                if mascara.shape != img.shape[:2] or not set(np.unique(mascara)) <= {0, 1, 2, 3}:
                    falha(onde, f"máscara {mascara.shape} com rótulos {np.unique(mascara).tolist()}")
                    continue
                confere_codigo(onde, r)
                eixos += confere_eixo(onde, r, mascara)
                faixas += confere_cores(onde, r, img, mascara, tintas)
    # Um teste que não conferiu nada não passou: as imagens pequenas demais são puladas,
    # mas algumas de cada tipo têm de sobrar.
    if eixos == 0 or faixas == 0:
        falha("geral", f"só {eixos} eixos e {faixas} faixas tinham pixels para conferir")
    for f in falhas:
        print("FALHA", f)
    print(f"{len(SEMENTES)} sementes x {QUANTAS} imagens de {LADO} px; "
          f"{eixos} eixos e {faixas} faixas conferidos; {len(falhas)} falhas")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
