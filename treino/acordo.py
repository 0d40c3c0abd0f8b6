#!/usr/bin/python3
"""Mede se o leitor de faixas de treina_faixas.py, concordando com o leitor do programa, diz
quando uma leitura está certa, com as fontes deixadas de fora.

    for f in LISTAS/*.txt; do   # uma lista de fotos por fonte
        build/release/bin/precisao_foto ../shared/fotos --deixa-fora --lista $f \\
            --corpos LEITOR/$(basename $f .tsv).tsv
    done
    treina_faixas.py --fonte A --leituras REDE/A.tsv            (cada fonte)
    treina_faixas.py --fonte A --fonte B --leituras REDE/A_B.tsv  (cada par de fontes)
    /usr/bin/python3 treino/acordo.py --leitor LEITOR/*.tsv --rede REDE/*.tsv

Imprime, por fonte, quantas leituras os dois leitores dão com o mesmo valor e quantas delas
estão certas, por foto e por resistor (cada valor de uma fonte uma vez, suas fotos em média), e
depois a calibração de uma confiança que pese, além da que o programa mostra, se os dois
concordam: para cada fonte, os pesos (uma regressão logística) ajustados nas leituras das
outras, cada uma com a concordância de uma rede que não viu nem a sua fonte nem a deixada de
fora (os pares), e a fonte lida com a rede que não a viu. A confiança mostrada de cada leitura
é a do programa com a sua fonte deixada de fora (que viu a outra fonte do par).
"""

import argparse
import collections
import math
import os
from decimal import Decimal

import numpy as np


def le_tsv(caminho):
    linhas = open(caminho, encoding="utf-8").read().splitlines()
    cabecalho = linhas[0].split("\t")
    return [dict(zip(cabecalho, linha.split("\t"))) for linha in linhas[1:]]


def valor(texto):
    return Decimal(texto).normalize() if texto else None


def pesos_logisticos(X, y, w, regularizacao=1e-2):
    """Newton numa regressão logística com cada linha pesando w."""
    b = np.zeros(X.shape[1])
    for _ in range(100):
        p = 1 / (1 + np.exp(-X @ b))
        gradiente = X.T @ (w * (p - y)) + regularizacao * b
        hessiana = (X * (w * p * (1 - p))[:, None]).T @ X + regularizacao * np.eye(len(b))
        b -= np.linalg.solve(hessiana, gradiente)
    return b


def sinais(confianca, concorda):
    c = min(max(confianca, 1e-3), 1 - 1e-3)
    return [1.0, math.log(c / (1 - c)), float(concorda)]


def tabela(titulo, leituras):
    """leituras: (confiança, certa, peso) — as dez faixas, por foto e por resistor."""
    print(titulo)
    faixas = collections.defaultdict(lambda: np.zeros(5))
    for confianca, certa, peso in leituras:
        # Na faixa do número mostrado, em por cento inteiros (59,6 % é mostrado 60 %).
        mostrada = round(confianca * 100)
        faixas[min(mostrada // 10, 9)] += [1, certa, confianca, peso, peso * certa]
    for f in sorted(faixas):
        n, certas, soma, resistores, certos = faixas[f]
        print(f"  {f * 10:3d}–{f * 10 + 10:3d} %: {n:4.0f} fotos, {certas / n:6.1%} certas, "
              f"mostrado {soma / n:6.1%} | {resistores:5.1f} resistores, "
              f"{certos / resistores:6.1%}")
    altas = [(c, ok, w) for c, ok, w in leituras if round(c * 100) >= 80]
    if altas:
        print(f"  80 % ou mais: {len(altas)} fotos, {np.mean([ok for _, ok, _ in altas]):.1%} "
              f"certas; {sum(w for *_, w in altas):.1f} resistores, "
              f"{sum(w * ok for _, ok, w in altas) / sum(w for *_, w in altas):.1%}")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--leitor", nargs="+", required=True,
                   help="o que precisao_foto --deixa-fora --corpos escreveu")
    p.add_argument("--rede", nargs="+", required=True,
                   help="o que treina_faixas.py --leituras escreveu, de uma fonte ou de um par")
    p.add_argument("--fotos", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "..", "..", "shared", "fotos"),
                   help="a pasta das fotos, com rotulos.tsv")
    a = p.parse_args()

    rotulos = {r["arquivo"]: r for r in le_tsv(os.path.join(a.fotos, "rotulos.tsv"))}
    leitor = {r["arquivo"]: r for caminho in a.leitor for r in le_tsv(caminho)}
    # rede[fontes deixadas de fora][arquivo] = o valor que a rede leu
    rede = collections.defaultdict(dict)
    for caminho in a.rede:
        linhas = le_tsv(caminho)
        fora = frozenset(r["fonte"] for r in linhas)
        for r in linhas:
            rede[fora][r["arquivo"]] = valor(r["lido"])

    fotos = []
    for arquivo, r in leitor.items():
        lido = valor(r.get("lido", ""))
        if lido is None:
            continue
        fotos.append({"arquivo": arquivo, "fonte": rotulos[arquivo]["fonte"],
                      "ohms": valor(rotulos[arquivo]["ohms"]), "lido": lido,
                      "confianca": float(r["confianca"])})
    # Cada foto pesa 1 sobre as fotos do seu resistor na sua fonte, lidas ou não.
    fotos_do_resistor = collections.Counter((r["fonte"], valor(r["ohms"]))
                                            for r in rotulos.values())
    for f in fotos:
        f["certa"] = f["lido"] == f["ohms"]
        f["peso"] = 1 / fotos_do_resistor[(f["fonte"], f["ohms"])]
    fontes = sorted({f["fonte"] for f in fotos})

    def concorda(f, fora):
        return rede[frozenset(fora)].get(f["arquivo"]) == f["lido"]

    print("Os dois leitores, cada fonte lida por modelos que não a viram (fotos com leitura):")
    for fonte in fontes:
        fotos_da_fonte = [f for f in fotos if f["fonte"] == fonte]
        juntos = [f for f in fotos_da_fonte if concorda(f, {fonte})]
        separados = [f for f in fotos_da_fonte if not concorda(f, {fonte})]
        resistores = sum(f["peso"] for f in juntos)
        certos = sum(f["peso"] for f in juntos if f["certa"])
        print(f"  {fonte:50s} concordam {len(juntos):3d} ({sum(f['certa'] for f in juntos):3d} "
              f"certas; por resistor {certos:.1f} de {resistores:.1f}), discordam "
              f"{len(separados):3d} ({sum(f['certa'] for f in separados):3d} certas)")

    mostrada, com_acordo = [], []
    for fonte in fontes:
        ajuste = [f for f in fotos if f["fonte"] != fonte]
        X = np.array([sinais(f["confianca"], concorda(f, {f["fonte"], fonte})) for f in ajuste])
        y = np.array([float(f["certa"]) for f in ajuste])
        w = np.array([f["peso"] for f in ajuste])
        b = pesos_logisticos(X, y, w)
        print(f"  sem {fonte}: pesos {np.round(b, 2)}")
        for f in (f for f in fotos if f["fonte"] == fonte):
            z = float(np.dot(b, sinais(f["confianca"], concorda(f, {fonte}))))
            mostrada.append((f["confianca"], f["certa"], f["peso"]))
            com_acordo.append((1 / (1 + math.exp(-z)), f["certa"], f["peso"]))
    tabela("A confiança que o programa mostra:", mostrada)
    tabela("Com a concordância dos dois leitores:", com_acordo)


if __name__ == "__main__":
    main()
