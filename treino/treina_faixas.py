#!/usr/bin/python3
"""Treina um leitor de faixas na tira ao longo do corpo, com fontes de fotos deixadas de fora,
e lê essas fontes com ele.

    build/release/bin/precisao_foto ../shared/fotos --corpos /tmp/corpos.tsv
    /usr/bin/python3 treino/treina_faixas.py --corpos /tmp/corpos.tsv --fonte "HiRes491/HiRes"
        [--fonte OUTRA ...] [--onnx REDE.onnx] [--semente 2027] [--desenhadas 4000]
        [--epocas 30] [--processos 12] [--detalhes]

Sozinho, lê menos valores certos que as faixas achadas pelo limiar e nomeadas pelas
referências de cor (o README diz quanto e onde); mas onde os dois leem o mesmo valor ele quase
sempre está certo, e o leitor a leva como segunda opinião (foto/RedeFaixas.h): --onnx grava a
rede treinada, treina_redes_faixas.py treina todas as que a medida e o programa usam. Sem
--fonte, treina em todas as fontes e não lê nenhuma.

A tira: 160 amostras ao longo do eixo do corpo (dele um pouco além das pontas) por 12 através
do seu meio, cada uma em BGR. A entrada da rede é o logaritmo de cada amostra sobre a cor do
corpo (a mediana do meio da tira: a luz e o balanço de branco saem) e a própria amostra. A
saída, em cada amostra ao longo, uma das doze cores ou nenhuma; treinada com CTC, que só
precisa da sequência das cores e não de onde cada faixa está, e em qualquer dos dois sentidos.

Os dados:
  - as fotos de desenvolvimento das outras fontes: a tira ao longo do corpo que o leitor achou
    nelas (--corpos, escrito por precisao_foto) ou, nos close-ups de HiRes, ao longo das suas
    máscaras de faixas; a sequência, a que o rótulo dá ou, quando ele dá só o valor, qualquer
    código desse valor (com ou sem a faixa de tolerância);
  - fotos desenhadas por renderiza.py com fundos desenhados (nenhum recortado das fotos), que
    nenhuma fonte viu.
Cada fonte deixada de fora é lida nas tiras dos corpos que o leitor achou nela (com o modelo de
cores que o programa leva, que a viu: o corpo vem de lá, as faixas e as cores não); cada valor
lido é o código válido mais provável das três cores mais prováveis de cada faixa, nos dois
sentidos, um valor fora da série da sua tolerância valendo um décimo.

Reprodutível: as fotos desenhadas, a ordem dos lotes, os aumentos e os pesos iniciais saem da
semente, e o PyTorch roda em --processos threads (a ordem das somas muda com ele).
"""

import argparse
import itertools
import multiprocessing
import os
import sys
import time
from decimal import Decimal

import cv2
import numpy as np
import torch
from torch import nn
from torch.nn import functional as F

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import renderiza  # noqa: E402

FOTOS = renderiza.FOTOS
# As cores na ordem do leitor (core/CodigoCores.h); a classe 0 da rede é "nenhuma faixa". O
# código (IEC 60062) e as séries E são os do desenho.
CORES = renderiza.DIGITOS + ["dourado", "prata"]
INDICE = {nome: i for i, nome in enumerate(CORES)} | {"prateado": CORES.index("prata")}
DOURADO, PRATA, MARROM, VERMELHO = (INDICE[c] for c in ("dourado", "prata", "marrom", "vermelho"))
TOLERANCIAS = {INDICE[c] for c in renderiza.TOLERANCIA}
COEFICIENTES = {INDICE[c] for c in renderiza.COEFICIENTE}
E24, E96 = renderiza.E24, renderiza.serie_tres_digitos(96)
AO_LONGO, ATRAVES = 160, 12


def valor(cores):
    """O valor em ohms de uma sequência lida na ordem, ou None se não é um código válido."""
    n = len(cores)
    if not 3 <= n <= 6:
        return None
    digitos = 2 if n <= 4 else 3
    if any(c > 9 for c in cores[:digitos]) or cores[0] == 0:
        return None
    expoente = renderiza.MULTIPLICADOR[CORES[cores[digitos]]]
    if n >= 4 and cores[digitos + 1] not in TOLERANCIAS:
        return None
    if n == 6 and cores[5] not in COEFICIENTES:
        return None
    significativos = int("".join(str(c) for c in cores[:digitos]))
    return Decimal(significativos).scaleb(expoente).normalize()


def na_serie(cores):
    digitos = 2 if len(cores) <= 4 else 3
    s = int("".join(str(c) for c in cores[:digitos]))
    return s in E24 if digitos == 2 else (s in E96 or (s % 10 == 0 and s // 10 in E24))


def codigos_do_valor(ohms, tolerancia):
    """Os códigos de um valor cujas faixas o rótulo não dá: dois ou três dígitos, e a faixa de
    tolerância que ele dá, ou qualquer das comuns (nenhuma também, com dois dígitos)."""
    v = Decimal(ohms).normalize()
    codigos = []
    for digitos in (2, 3):
        for cor, expoente in sorted(renderiza.MULTIPLICADOR.items(), key=lambda par: par[1]):
            s = v.scaleb(-expoente)
            if s != s.to_integral_value() or not 10 ** (digitos - 1) <= int(s) < 10 ** digitos:
                continue
            base = [int(c) for c in str(int(s))] + [INDICE[cor]]
            if digitos == 2:
                tols = {"5": [DOURADO], "10": [PRATA], "1": [MARROM]}.get(
                    tolerancia, [None, DOURADO, PRATA, MARROM, VERMELHO])
            else:
                tols = {"1": [MARROM], "5": [DOURADO]}.get(tolerancia, [MARROM, VERMELHO, DOURADO])
            codigos += [base + ([] if t is None else [t]) for t in tols]
    return codigos


def le_rotulos():
    linhas = open(os.path.join(FOTOS, "rotulos.tsv"), encoding="utf-8").read().splitlines()
    cabecalho = linhas[0].split("\t")
    fotos = []
    for linha in linhas[1:]:
        r = dict(zip(cabecalho, linha.split("\t")))
        faixas = [INDICE[c] for c in r["faixas"].split()]
        if len(faixas) >= 4:
            codigos = [faixas]
        elif faixas:  # só os três primeiros: a tolerância não se sabe
            codigos = [faixas + t for t in ([], [DOURADO], [PRATA], [MARROM], [VERMELHO])]
        else:
            codigos = codigos_do_valor(r["ohms"], r["tolerancia"].rstrip("%"))
        fotos.append({"arquivo": r["arquivo"], "ohms": Decimal(r["ohms"]).normalize(),
                      "fonte": r["fonte"], "codigos": codigos})
    return fotos


def le_corpos(caminho):
    """O corpo que o leitor achou em cada foto: (ponta, ponta, grossura)."""
    corpos = {}
    for linha in open(caminho, encoding="utf-8").read().splitlines()[1:]:
        c = linha.split("\t")
        if len(c) >= 6:
            v = [float(x) for x in c[1:6]]
            corpos[c[0]] = (np.array(v[0:2]), np.array(v[2:4]), v[4])
    return corpos


def espalhamento(pontos):
    """O centro de pontos (x, y), a direção em que eles mais se espalham, e cada um ao longo dela
    e através dela, a partir do centro."""
    centro = pontos.mean(0)
    relativos = pontos - centro
    _, vetores = np.linalg.eigh(np.cov(relativos.T))
    return centro, vetores[:, 1], relativos @ vetores[:, 1], relativos @ vetores[:, 0]


def corpo_da_mascara(caminho):
    """O eixo ao longo das faixas de uma máscara de HiRes, um pouco além delas, e a grossura."""
    ys, xs = np.nonzero(cv2.imread(caminho, cv2.IMREAD_UNCHANGED))
    if len(xs) < 20:
        return None
    centro, direcao, ao_longo, atraves = espalhamento(np.c_[xs, ys].astype(np.float64))
    a, b = np.percentile(ao_longo, 0.5), np.percentile(ao_longo, 99.5)
    grossura = (np.percentile(atraves, 97) - np.percentile(atraves, 3)) * 1.05
    alem = (b - a) * 0.12
    return (centro + direcao * (a - alem), centro + direcao * (b + alem), grossura)


def recorta(img, corpo):
    """Só o pedaço da imagem em volta do corpo, e o corpo nele (menos memória)."""
    p0, p1, grossura = corpo
    margem = grossura + 0.3 * np.linalg.norm(p1 - p0) + 4
    x0, y0 = np.maximum(np.floor(np.minimum(p0, p1) - margem).astype(int), 0)
    x1, y1 = np.ceil(np.maximum(p0, p1) + margem).astype(int)
    canto = np.array([x0, y0], float)
    return np.ascontiguousarray(img[y0:y1, x0:x1]), (p0 - canto, p1 - canto, grossura)


def tira(img, corpo, rng=None):
    """A tira ao longo do corpo, AO_LONGO × ATRAVES amostras BGR; com `rng`, o eixo, as pontas
    e a grossura um pouco ao acaso, como um leitor os acharia."""
    p0, p1, grossura = (np.asarray(corpo[0], float), np.asarray(corpo[1], float), corpo[2])
    if rng is not None:
        L = np.linalg.norm(p1 - p0)
        d = (p1 - p0) / max(L, 1e-6)
        normal = np.array([-d[1], d[0]])
        p0 = p0 + d * rng.normal(0, 0.04) * L + normal * rng.normal(0, 0.08) * grossura
        p1 = p1 + d * rng.normal(0, 0.04) * L + normal * rng.normal(0, 0.08) * grossura
        grossura *= np.exp(rng.normal(0, 0.15))
    L = np.linalg.norm(p1 - p0)
    if L < 4:
        return None
    d = (p1 - p0) / L
    normal = np.array([-d[1], d[0]])
    inicio, comprimento = p0 - d * 0.06 * L, L * 1.12
    passo = comprimento / AO_LONGO
    x0, y0 = np.maximum(np.floor(np.minimum(p0, p1) - grossura - comprimento * 0.1).astype(int), 0)
    x1, y1 = np.ceil(np.maximum(p0, p1) + grossura + comprimento * 0.1).astype(int)
    pedaco = img[y0:y1, x0:x1].astype(np.float32)
    if pedaco.shape[0] < 2 or pedaco.shape[1] < 2:
        return None
    # Um corpo longo é desfocado ao passo das amostras antes de amostrado: sem serrilhado.
    if passo > 1.4:
        pedaco = cv2.GaussianBlur(pedaco, (0, 0), passo / 2)
    i = (np.arange(AO_LONGO) + 0.5) * passo
    j = (np.arange(ATRAVES) + 0.5) / ATRAVES * 0.7 - 0.35
    X = inicio[0] + d[0] * i[None, :] + normal[0] * grossura * j[:, None] - x0
    Y = inicio[1] + d[1] * i[None, :] + normal[1] * grossura * j[:, None] - y0
    return cv2.remap(pedaco, X.astype(np.float32), Y.astype(np.float32), cv2.INTER_LINEAR,
                     borderMode=cv2.BORDER_REPLICATE)


def entrada(amostras):
    """A entrada da rede (6 × ATRAVES × AO_LONGO): cada amostra sobre a cor do corpo, em
    logaritmo, e a amostra em si."""
    x = np.maximum(amostras, 1.0) / 255.0
    corpo = np.median(x[:, AO_LONGO // 5:AO_LONGO - AO_LONGO // 5].reshape(-1, 3), 0)
    return np.concatenate([np.log(x / corpo), x - 0.5], -1).transpose(2, 0, 1).astype(np.float32)


def outra_camera(amostras, rng):
    """Outro balanço de branco, exposição, curva e ruído; às vezes o outro sentido."""
    x = amostras / 255.0 * np.exp(rng.normal(0, 0.15, 3)) * np.exp(rng.normal(0, 0.25))
    x = np.clip(x, 0, 1) ** np.exp(rng.normal(0, 0.15))
    x = x + rng.normal(0, rng.uniform(0, 0.02), x.shape)
    if rng.random() < 0.5:
        x = x[:, ::-1]
    return np.clip(x, 0, 1) * 255.0


def camada(entra, sai, dilatacao=1):
    return nn.Sequential(nn.Conv1d(entra, sai, 3, padding=dilatacao, dilation=dilatacao),
                         nn.BatchNorm1d(sai), nn.ReLU())


class Faixas(nn.Module):
    """Duas convoluções na tira, a média e o máximo através dela, e convoluções ao longo com
    dilatações de 1 a 16 (cada amostra vê a tira quase toda), somadas ao que entrou nelas."""

    def __init__(self, canais=48):
        super().__init__()
        self.tira = nn.Sequential(nn.Conv2d(6, 32, 3, padding=1), nn.BatchNorm2d(32), nn.ReLU(),
                                  nn.Conv2d(32, 32, 3, padding=1), nn.BatchNorm2d(32), nn.ReLU())
        self.entra = camada(64, canais)
        self.residuos = nn.ModuleList([camada(canais, canais, d) for d in (1, 2, 4, 8, 16, 1)])
        self.sai = nn.Conv1d(canais, len(CORES) + 1, 1)

    def forward(self, x):
        y = self.tira(x)
        y = self.entra(torch.cat([y.mean(2), y.amax(2)], 1))
        for residuo in self.residuos:
            y = y + residuo(y)
        return self.sai(y)


def desenha(args):
    semente, indice = args
    jpg, _, r = renderiza.renderiza(semente, indice, 384, TINTAS, [])
    img = cv2.imdecode(np.frombuffer(jpg, np.uint8), cv2.IMREAD_COLOR)
    p0, p1 = (np.array(p) for p in r["pontas_eixo"])
    img, corpo = recorta(img, (p0, p1, r["corpo"]["diametro_px"]))
    return img, corpo, [[INDICE[c] for c in r["faixas"]]]


def inicia(tintas):
    global TINTAS
    TINTAS = tintas
    cv2.setNumThreads(1)


def perda(saida, codigos):
    """CTC: menos o logaritmo da probabilidade de qualquer dos códigos, em qualquer sentido."""
    lp = F.log_softmax(saida, 1).permute(2, 0, 1)
    de, alvos, tamanhos = [], [], []
    for b, cods in enumerate(codigos):
        for c in cods:
            for sequencia in (c, c[::-1]):
                de.append(b)
                alvos += [x + 1 for x in sequencia]
                tamanhos.append(len(sequencia))
    de = torch.tensor(de)
    cada = F.ctc_loss(lp[:, de], torch.tensor(alvos), torch.full((len(de),), AO_LONGO),
                      torch.tensor(tamanhos), blank=0, reduction="none", zero_infinity=True)
    return torch.stack([-torch.logsumexp(-cada[de == b], 0) for b in range(len(codigos))]).mean()


def faixas_lidas(prob):
    """As faixas (as probabilidades das doze cores de cada uma): os trechos seguidos da mesma
    classe mais provável que não seja "nenhuma"."""
    classe = prob.argmax(0)
    faixas, inicio = [], 0
    for k in range(1, AO_LONGO + 1):
        if k == AO_LONGO or classe[k] != classe[inicio]:
            if classe[inicio] > 0:
                p = prob[1:, inicio:k].mean(1)
                faixas.append(p / p.sum())
            inicio = k
    return faixas


def leituras(faixas):
    """Os valores, o mais provável primeiro."""
    if not 3 <= len(faixas) <= 6:
        return []
    melhores = {}
    for ordem in (faixas, faixas[::-1]):
        for cores in itertools.product(*[np.argsort(-p)[:3] for p in ordem]):
            cores = [int(c) for c in cores]
            v = valor(cores)
            if v is None:
                continue
            peso = float(np.prod([ordem[i][c] for i, c in enumerate(cores)]))
            peso *= 1 if na_serie(cores) else 0.1
            melhores[v] = max(melhores.get(v, 0), peso)
    return [v for v, _ in sorted(melhores.items(), key=lambda kv: -kv[1])]


def figuras(resistores):
    """O valor certo em primeiro e entre os três primeiros, por foto e por resistor (cada um uma
    vez, a média das suas fotos), de {valor: [(em primeiro, entre três), ...]}."""
    cada = np.mean([x for v in resistores.values() for x in v], 0)
    media = np.mean([np.mean(v, 0) for v in resistores.values()], 0)
    return (f"{sum(map(len, resistores.values()))} fotos: primeiro {cada[0]:.1%}, entre três "
            f"{cada[1]:.1%}; {len(resistores)} resistores: primeiro {media[0]:.1%}, entre três "
            f"{media[1]:.1%}")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--corpos", required=True, help="o que precisao_foto --corpos escreveu")
    p.add_argument("--fonte", action="append", default=[],
                   help="uma fonte deixada de fora e lida (pode repetir; nenhuma: todas treinam)")
    p.add_argument("--onnx", help="arquivo onde gravar a rede treinada, para o leitor")
    p.add_argument("--semente", type=int, default=2027)
    p.add_argument("--desenhadas", type=int, default=4000)
    p.add_argument("--epocas", type=int, default=30)
    p.add_argument("--processos", type=int, default=12)
    p.add_argument("--detalhes", action="store_true", help="cada foto lida, uma linha")
    a = p.parse_args()
    torch.manual_seed(a.semente)
    torch.set_num_threads(a.processos)
    rng = np.random.default_rng(a.semente)
    inicio = time.time()

    corpos = le_corpos(a.corpos)
    mascaras = {}
    caminho = os.path.join(FOTOS, "anotacoes/hires/recortes-seg-sequencias.tsv")
    for linha in open(caminho, encoding="utf-8").read().splitlines()[1:]:
        c = linha.split("\t")
        mascaras[c[0]] = os.path.join(FOTOS, c[1])
    fotos = le_rotulos()
    for fonte in a.fonte:
        if fonte not in {f["fonte"] for f in fotos}:
            p.error(f"nenhuma foto da fonte {fonte!r}")
    reais, lidas = [], []
    for f in fotos:
        img = cv2.imread(os.path.join(FOTOS, f["arquivo"]), cv2.IMREAD_COLOR)
        if f["fonte"] in a.fonte:
            if f["arquivo"] in corpos:
                f["img"], f["corpo"] = recorta(img, corpos[f["arquivo"]])
            lidas.append(f)
            continue
        corpo = corpo_da_mascara(mascaras[f["arquivo"]]) if f["arquivo"] in mascaras else None
        corpo = corpo or corpos.get(f["arquivo"])
        if corpo is not None:
            reais.append((*recorta(img, corpo), f["codigos"]))
    with multiprocessing.Pool(a.processos, initializer=inicia,
                              initargs=(renderiza.carrega_tintas(),)) as pool:
        desenhadas = pool.map(desenha, [(a.semente, i) for i in range(a.desenhadas)], chunksize=20)
    print(f"{len(reais)} tiras reais, {len(desenhadas)} desenhadas; {len(lidas)} fotos a ler, "
          f"{sum('corpo' in f for f in lidas)} com corpo ({time.time() - inicio:.0f} s)",
          flush=True)

    # As tiras reais, poucas, são vistas quatro vezes a cada época.
    amostras = reais * 4 + desenhadas
    rede = Faixas()
    otimizador = torch.optim.AdamW(rede.parameters(), lr=2e-3, weight_decay=1e-4)
    lote = 64
    agenda = torch.optim.lr_scheduler.OneCycleLR(otimizador, max_lr=3e-3,
                                                 total_steps=a.epocas * (len(amostras) // lote))
    for epoca in range(a.epocas):
        rede.train()
        ordem = rng.permutation(len(amostras))
        total = 0.0
        for k in range(len(amostras) // lote):
            xs, codigos = [], []
            for j in ordem[k * lote:(k + 1) * lote]:
                img, corpo, cods = amostras[j]
                t = tira(img, corpo, rng)
                if t is not None:
                    xs.append(entrada(outra_camera(t, rng)))
                    codigos.append(cods)
            erro = perda(rede(torch.from_numpy(np.stack(xs))), codigos)
            otimizador.zero_grad()
            erro.backward()
            otimizador.step()
            agenda.step()
            total += float(erro)
        print(f"época {epoca + 1}: perda {total / (len(amostras) // lote):.3f} "
              f"({time.time() - inicio:.0f} s)", flush=True)

    rede.eval()
    if a.onnx:
        torch.onnx.export(rede, torch.zeros(1, 6, ATRAVES, AO_LONGO), a.onnx,
                          input_names=["tira"], output_names=["classes"], opset_version=11)
    por_valor = {fonte: {} for fonte in a.fonte}
    with torch.no_grad():
        for f in lidas:
            valores = []
            t = tira(f["img"], f["corpo"]) if "corpo" in f else None
            if t is not None:
                prob = F.softmax(rede(torch.from_numpy(entrada(t))[None]), 1)[0].numpy()
                faixas = faixas_lidas(prob)
                valores = leituras(faixas)[:3]
                if a.detalhes:
                    print(f"  {os.path.basename(f['arquivo'])[:40]:40s} {f['ohms']:>8} "
                          f"{' '.join(CORES[int(np.argmax(x))] for x in faixas):40s} "
                          f"{valores[0] if valores else '-'}")
            por_valor[f["fonte"]].setdefault(f["ohms"], []).append(
                (bool(valores) and valores[0] == f["ohms"], f["ohms"] in valores))
    for fonte, resistores in por_valor.items():
        print(f"{fonte}: {figuras(resistores)}")


if __name__ == "__main__":
    main()
