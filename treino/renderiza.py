#!/usr/bin/python3
"""Desenha fotos sintéticas de resistores com rótulos exatos, para treinar o leitor de fotos.

    /usr/bin/python3 treino/renderiza.py --semente 7 --quantas 200 --saida PASTA [--lado 512]

Para cada imagem N grava em PASTA:
  NNNNNN.jpg           a foto;
  NNNNNN_mascara.png   um canal: 0 fundo, 1 corpo, 2 terminal, 3 faixa;
  NNNNNN.json          valor, cores na ordem de leitura, geometria de cada faixa, luz e câmera;
e, no fim, rotulos.tsv com uma linha por imagem.

Mesma semente e mesmos argumentos dão arquivos idênticos byte a byte: cada imagem tem o seu
gerador, semeado por (semente, número da imagem), e nada usa o estado aleatório global.

O caminho dos dados:
  código IEC 60062 sorteado -> corpo e faixas num referencial do próprio resistor (u ao longo
  do eixo, v através dele, em mm) -> uma só transformação (escala, rotação, translação e uma
  perspectiva leve) leva esse referencial à imagem -> cada pixel da imagem volta por ela ao
  referencial do resistor, e ali se decide ao mesmo tempo a sua cor e o seu rótulo na
  máscara. Por isso a máscara e o desenho não podem discordar.
A cor é calculada em RGB linear como refletância × sombreamento; a luz (temperatura de
cor, exposição) multiplica a cena inteira, e a câmera (desfoque, ruído, gama, JPEG) vem
por último.
"""

import argparse
import glob
import json
import os
import sys
from decimal import Decimal

import cv2
import numpy as np

sys.dont_write_bytecode = True  # nada de __pycache__ na árvore do código
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cores  # noqa: E402

AQUI = os.path.dirname(os.path.abspath(__file__))
FOTOS = "/work/shared/fotos"

FUNDO, CORPO, TERMINAL, FAIXA = 0, 1, 2, 3

# ---------------------------------------------------------------------------------------
# O código de cores (IEC 60062)

DIGITOS = ["preto", "marrom", "vermelho", "laranja", "amarelo",
           "verde", "azul", "violeta", "cinza", "branco"]
MULTIPLICADOR = {**{c: e for e, c in enumerate(DIGITOS)}, "dourado": -1, "prata": -2}
TOLERANCIA = {"marrom": "1", "vermelho": "2", "laranja": "0.05", "amarelo": "0.02",
              "verde": "0.5", "azul": "0.25", "violeta": "0.1", "cinza": "0.01",
              "dourado": "5", "prata": "10"}
COEFICIENTE = {"preto": 250, "marrom": 100, "vermelho": 50, "laranja": 15, "amarelo": 25,
               "verde": 20, "azul": 10, "violeta": 5, "cinza": 1}

E6 = [10, 15, 22, 33, 47, 68]
E12 = [10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82]
E24 = [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91]


def serie_tres_digitos(n):
    """E48 e E96 seguem a fórmula 10^(i/n) arredondada a três algarismos, sem exceções."""
    return [int(round(100 * 10 ** (i / n))) for i in range(n)]


# Tolerâncias de cada contagem de faixas, com o peso que têm nas gavetas e a série de
# valores que as acompanha (a série mais fina que a tolerância justifica).
TOLERANCIAS_4 = [("dourado", 0.55, E24), ("prata", 0.10, E12),
                 ("marrom", 0.20, E24), ("vermelho", 0.15, E24)]
TOLERANCIAS_5 = [("marrom", 0.55, serie_tres_digitos(96)), ("vermelho", 0.15, serie_tres_digitos(48)),
                 ("verde", 0.10, serie_tres_digitos(96)), ("azul", 0.07, serie_tres_digitos(96)),
                 ("violeta", 0.05, serie_tres_digitos(96)), ("cinza", 0.03, serie_tres_digitos(96)),
                 ("dourado", 0.05, [10 * v for v in E24])]


def escolhe(rng, pares):
    """Sorteia um item de [(item, peso), ...]."""
    pesos = np.array([p for _, p in pares], float)
    return pares[rng.choice(len(pares), p=pesos / pesos.sum())][0]


def ohms_em_texto(significativos, expoente):
    """Valor exato em ohms, com ponto decimal e sem expoente: 47, -2 -> "0.47"."""
    v = Decimal(significativos).scaleb(expoente).normalize()
    return format(v, "f")


def sorteia_codigo(rng, n):
    """Cores na ordem de leitura, valor e tolerância de um resistor de n faixas."""
    if n == 3:
        serie, tol, algarismos = (E6 if rng.random() < 0.6 else E12), None, 2
    elif n == 4:
        tol, serie = escolhe(rng, [((c, s), p) for c, p, s in TOLERANCIAS_4])
        algarismos = 2
    else:
        tol, serie = escolhe(rng, [((c, s), p) for c, p, s in TOLERANCIAS_5])
        algarismos = 3
    significativos = int(serie[rng.integers(len(serie))])
    # Expoentes de 0,1 Ω a dezenas de MΩ, mais densos onde estão as peças comuns.
    expoentes = list(range(-2, 7 if algarismos == 2 else 6))
    pesos = [0.3 if e < 0 else (1.0 if e <= 4 else 0.5) for e in expoentes]
    expoente = escolhe(rng, list(zip(expoentes, pesos)))
    faixas = [DIGITOS[int(d)] for d in str(significativos)]
    faixas.append(next(c for c, e in MULTIPLICADOR.items() if e == expoente))
    if tol:
        faixas.append(tol)
    coef = None
    if n == 6:
        faixas.append(escolhe(rng, [(c, 1.0) for c in COEFICIENTE]))
        coef = COEFICIENTE[faixas[-1]]
    return {"faixas": faixas, "ohms": ohms_em_texto(significativos, expoente),
            "tolerancia_pct": TOLERANCIA[tol] if tol else "20", "coeficiente_ppm": coef}


# ---------------------------------------------------------------------------------------
# Tintas e corpos

def carrega_tintas(caminho=os.path.join(AQUI, "tintas.json")):
    with open(caminho, encoding="utf-8") as f:
        dados = json.load(f)["cores"]
    return {c: (np.array(d["lab"]), np.array(d["covariancia"])) for c, d in dados.items()}


def sorteia_lab(rng, centro, cov, limite=2.0):
    """Uma tinta da distribuição medida, sem as caudas além de `limite` desvios
    (Mahalanobis): as caudas da medição são fotos mal expostas, e a exposição já é
    sorteada à parte. Sorteia de novo até cair dentro (3 de cada 4 caem)."""
    for _ in range(100):
        x = rng.multivariate_normal(centro, cov)
        d = x - centro
        if d @ np.linalg.solve(cov, d) <= limite * limite:
            return x
    return centro.copy()


# Cores de corpo em CIELAB (centro, desvio por canal), escolhidas à vista nas fotos de
# desenvolvimento; não são ajustadas a dados, só espalham o sorteio em volta do típico.
CORPOS = {
    "bege": ([62, 6, 24], [7, 3, 5]),
    "azul_claro": ([58, -9, -24], [7, 4, 6]),
    "azul_escuro": ([32, 4, -34], [5, 3, 6]),
    "verde": ([45, -24, 14], [6, 4, 5]),
    "marrom": ([38, 14, 20], [5, 3, 4]),
}
# Corpo "osso" (filme de carbono, pontas abauladas) e cilíndrico (filme metálico): cores e
# contagens de faixas com os pesos de peças reais.
TIPOS = {
    "osso": {"cores": [("bege", .55), ("marrom", .12), ("verde", .1), ("azul_claro", .18),
                       ("azul_escuro", .05)],
             "faixas": [(3, .15), (4, .65), (5, .15), (6, .05)]},
    "cilindro": {"cores": [("azul_claro", .5), ("azul_escuro", .2), ("verde", .1),
                           ("bege", .15), ("marrom", .05)],
                 "faixas": [(4, .15), (5, .55), (6, .3)]},
}
METALICAS = {"dourado", "prata"}


def lab_para_refletancia(lab):
    return np.clip(cores.lab_para_linear(lab), 0.002, 1.0)


# ---------------------------------------------------------------------------------------
# Geometria do resistor no seu referencial (mm): u ao longo do eixo, v através

def perfil_corpo(rng, tipo):
    """Raio r(u) do corpo numa tabela fina; fora de [0, L] o raio é negativo (sem corpo)."""
    comprimento = rng.uniform(5.5, 7.0) if tipo == "osso" else rng.uniform(5.8, 6.8)
    raio = rng.uniform(0.95, 1.2)
    u = np.linspace(0, comprimento, 400)
    if tipo == "osso":
        # Pontas mais grossas que o meio, com transição suave (o "osso").
        bojo = rng.uniform(1.18, 1.35)
        largura_bojo = rng.uniform(0.16, 0.22) * comprimento
        borda = np.minimum(u, comprimento - u)
        transicao = np.clip((borda - largura_bojo) / (0.08 * comprimento), 0, 1)
        transicao = transicao * transicao * (3 - 2 * transicao)
        r = raio * (bojo + (1 - bojo) * transicao)
        tampa = 0.55 * raio * bojo
    else:
        # Filme metálico: cilindro com as capas das pontas um pouco mais largas.
        borda = np.minimum(u, comprimento - u)
        r = raio * (1 + rng.uniform(0.03, 0.08) * np.exp(-((borda - 0.5) / 0.35) ** 2))
        tampa = 0.35 * raio
    # Pontas arredondadas: o raio cai como uma elipse nos últimos `tampa` mm.
    fator = np.sqrt(np.clip(1 - ((tampa - np.minimum(borda, tampa)) / tampa) ** 2, 0, 1))
    r = r * fator
    return {"tipo": tipo, "comprimento": comprimento, "u": u, "r": r,
            "dr": np.gradient(r, u), "raio_max": float(r.max())}


def raio_em(perfil, u):
    return np.interp(u, perfil["u"], perfil["r"], left=-1.0, right=-1.0)


def posicoes_faixas(rng, perfil, n):
    """Intervalos [a, b] em u de cada faixa, na ordem de leitura a partir de u = 0.

    Dígitos e multiplicador formam um grupo igualmente espaçado; a tolerância (e o
    coeficiente, se houver) vem depois de um vão maior, perto da outra ponta, como nas
    peças reais: é por esse vão que se acha o sentido de leitura."""
    L = perfil["comprimento"]
    inicio = rng.uniform(0.10, 0.15) * L if perfil["tipo"] == "osso" else rng.uniform(0.12, 0.2) * L
    if n == 3:
        largura = rng.uniform(0.07, 0.10) * L
        vao = rng.uniform(0.5, 0.9) * largura
        return [(inicio + i * (largura + vao), inicio + i * (largura + vao) + largura)
                for i in range(3)]
    grupo, fim = (n - 1, 1) if n <= 5 else (4, 2)
    margem_final = rng.uniform(0.08, 0.13) * L if perfil["tipo"] == "osso" else rng.uniform(0.10, 0.18) * L
    beta = rng.uniform(0.45, 0.9)     # vão / largura
    gama = rng.uniform(1.7, 3.0)      # vão da tolerância / vão comum
    unidades = grupo + (grupo - 1) * beta + gama * beta + fim + (fim - 1) * beta
    largura = (L - inicio - margem_final) / unidades
    largura = min(largura, 0.11 * L)  # uma peça com poucas faixas não tem faixas enormes
    vao = beta * largura
    faixas = [(inicio + i * (largura + vao), inicio + i * (largura + vao) + largura)
              for i in range(grupo)]
    a = L - margem_final - fim * largura - (fim - 1) * vao
    faixas += [(a + i * (largura + vao), a + i * (largura + vao) + largura) for i in range(fim)]
    return faixas


def terminais(rng, perfil):
    """Comprimento, raio e curvatura dos dois fios; a curvatura entorta o fio de leve."""
    L = perfil["comprimento"]
    return {"raio": rng.uniform(0.25, 0.32),
            "comprimentos": rng.uniform(0.4, 2.0, size=2) * L,
            "curvas": rng.uniform(-0.12, 0.12, size=2)}


def centro_do_fio(fio, perfil, u):
    """Deslocamento em v da linha central do fio, parabólico a partir da ponta do corpo."""
    L = perfil["comprimento"]
    antes = np.clip(-u, 0, None) / fio["comprimentos"][0]
    depois = np.clip(u - L, 0, None) / fio["comprimentos"][1]
    return (fio["curvas"][0] * antes ** 2 * fio["comprimentos"][0]
            + fio["curvas"][1] * depois ** 2 * fio["comprimentos"][1])


# ---------------------------------------------------------------------------------------
# A transformação única: referencial do resistor (mm) -> imagem (px)

def sorteia_transformacao(rng, perfil, lado):
    """Escala, rotação, posição e perspectiva. Devolve a matriz 3x3 e a escala em px/mm."""
    L = perfil["comprimento"]
    # Do corpo minúsculo (3 % do lado) ao recorte justo (80 %), uniforme em log.
    fracao = float(np.exp(rng.uniform(np.log(0.03), np.log(0.8))))
    if rng.random() < 0.08:
        fracao = rng.uniform(0.8, 1.0)   # recorte em que o corpo enche o quadro
    escala = fracao * lado / L
    angulo = rng.uniform(0, 2 * np.pi)
    folga = max(0.0, 0.5 - 0.5 * fracao)
    centro = lado * (0.5 + rng.uniform(-folga, folga, size=2) * 0.8)
    c, s = np.cos(angulo), np.sin(angulo)
    semelhanca = np.array([[escala * c, -escala * s, centro[0]],
                           [escala * s, escala * c, centro[1]],
                           [0, 0, 1]])
    # Centro do corpo na origem antes de girar.
    centraliza = np.array([[1, 0, -L / 2], [0, 1, 0], [0, 0, 1]])
    # Perspectiva leve em torno do centro da imagem (até ~12 % de encurtamento).
    p = rng.uniform(-0.24, 0.24, size=2) / lado
    perspectiva = np.array([[1, 0, 0], [0, 1, 0], [p[0], p[1], 1]])
    meio = np.array([[1, 0, lado / 2], [0, 1, lado / 2], [0, 0, 1]])
    P = meio @ perspectiva @ np.linalg.inv(meio)
    return P, P @ semelhanca @ centraliza, escala, angulo


def aplica(M, pontos):
    pontos = np.asarray(pontos, float)
    h = np.c_[pontos, np.ones(len(pontos))] @ M.T
    return h[:, :2] / h[:, 2:]


# ---------------------------------------------------------------------------------------
# Sombreamento

def ruido_suave(rng, forma, celulas):
    """Ruído de baixa frequência: uma grade pequena aleatória ampliada com interpolação."""
    h, w = forma
    g = rng.standard_normal((celulas, celulas)).astype(np.float32)
    return cv2.resize(g, (w, h), interpolation=cv2.INTER_CUBIC)


def reflexo_ambiente(rng):
    """Brilho do que um metal reflete em função do ângulo da normal: a mesa, a lâmpada,
    a mão. Uma soma de senos com fases sorteadas, entre 0 e 1."""
    f = rng.uniform(1.0, 3.5, size=3)
    fase = rng.uniform(0, 2 * np.pi, size=3)
    peso = rng.uniform(0.3, 1.0, size=3)

    def em(angulo):
        x = sum(p * np.sin(fi * angulo + fa) for p, fi, fa in zip(peso, f, fase))
        return 0.5 + 0.5 * x / peso.sum()
    return em


def sombreia(normal, luz, albedo, brilho, metalico, ambiente):
    """Cor (RGB linear, antes da cor da luz) de um ponto com essa normal.

    Verniz e tinta: difuso de Lambert com luz ambiente e um realce branco estreito
    (Blinn-Phong). Metal (faixas dourada e prateada, fios): o difuso quase some e o que
    se vê é o ambiente refletido e um realce tingido pela cor do metal."""
    ndl = np.clip(normal @ luz["direcao"], 0, None)
    meio = luz["direcao"] + np.array([0, 0, 1.0])
    meio /= np.linalg.norm(meio)
    ndh = np.clip(normal @ meio, 0, None)
    if metalico:
        angulo = np.arctan2(normal[..., 1], normal[..., 2])
        refl = ambiente(angulo)[..., None]
        cor = albedo * (0.12 + 1.6 * refl ** 2 * luz["difusa"] + 0.2 * ndl[..., None])
        cor += albedo / max(albedo.max(), 1e-3) * (1.5 * ndh ** 20)[..., None]
        return cor
    cor = albedo * (luz["ambiente"] + luz["difusa"] * ndl)[..., None]
    return cor + (brilho["forca"] * ndh ** brilho["expoente"])[..., None]


def normais(t, inclinacao):
    """Normal de uma superfície de revolução: t = v / r é o seno do ângulo em volta do
    eixo; a inclinação dr/du entorta a normal para o lado da ponta nos bojos."""
    nz = np.sqrt(np.clip(1 - t * t, 0, 1))
    n = np.stack([-inclinacao * nz, t, nz], axis=-1)
    return n / np.linalg.norm(n, axis=-1, keepdims=True)


# ---------------------------------------------------------------------------------------
# O resistor na imagem

def desenha_resistor(cena, lado):
    """Cor (RGB linear), cobertura (0..1) e máscara de rótulos da peça, imagem inteira.

    Cada pixel volta pela inversa da transformação ao referencial do resistor; a cobertura
    vem da distância (em px) até a borda, que também decide o rótulo no centro do pixel."""
    M, perfil, fio = cena["M"], cena["perfil"], cena["fio"]
    L = perfil["comprimento"]
    vmax = perfil["raio_max"] + np.abs(fio["curvas"] * fio["comprimentos"]).max() + fio["raio"]
    cantos = aplica(M, [[-fio["comprimentos"][0], -vmax], [L + fio["comprimentos"][1], -vmax],
                        [L + fio["comprimentos"][1], vmax], [-fio["comprimentos"][0], vmax]])
    x0, y0 = np.clip(np.floor(cantos.min(0)) - 2, 0, lado).astype(int)
    x1, y1 = np.clip(np.ceil(cantos.max(0)) + 2, 0, lado).astype(int)
    cor = np.zeros((lado, lado, 3), np.float32)
    cobertura = np.zeros((lado, lado), np.float32)
    mascara = np.zeros((lado, lado), np.uint8)
    if x1 <= x0 or y1 <= y0:
        return cor, cobertura, mascara
    ys, xs = np.mgrid[y0:y1, x0:x1].astype(np.float64)
    uv = aplica(np.linalg.inv(M), np.c_[xs.ravel(), ys.ravel()]).reshape(ys.shape + (2,))
    u, v = uv[..., 0], uv[..., 1]
    px = cena["escala"]   # px por mm: converte distâncias em mm para a borda suavizada

    # Corpo.
    r = raio_em(perfil, u)
    d_corpo = (r - np.abs(v)) * px
    t = np.clip(v / np.maximum(r, 1e-3), -1, 1)
    n = normais(t, np.interp(u, perfil["u"], perfil["dr"]))
    luz = cena["luz_local"]
    textura = 1 + 0.04 * ruido_suave(cena["rng"], u.shape, 12)[..., None]
    cor_corpo = sombreia(n, luz, cena["corpo_refl"] * textura, cena["brilho"], False, None)

    # Faixas: as bordas são arcos (o cilindro visto de um lado), o mesmo arco no desenho e
    # na máscara.
    arco = cena["arco"] * np.maximum(r, 0) * (1 - np.sqrt(np.clip(1 - t * t, 0, 1)))
    em_faixa = np.zeros(u.shape, np.float32)
    for (a, b), refl, nome in zip(cena["intervalos"], cena["faixas_refl"], cena["faixas"]):
        c = np.clip(np.minimum(u - arco - a, b - (u - arco)) * px + 0.5, 0, 1)
        if not c.any():
            continue
        cor_faixa = sombreia(n, luz, refl * textura, cena["brilho"], nome in METALICAS,
                             cena["ambiente"])
        cor_corpo = cor_corpo * (1 - c[..., None]) + cor_faixa * c[..., None]
        em_faixa = np.maximum(em_faixa, c)

    # Fios: cilindros finos de metal, por baixo do corpo.
    vc = centro_do_fio(fio, perfil, u)
    d_fio = (fio["raio"] - np.abs(v - vc)) * px
    d_fio = np.minimum(d_fio, (np.minimum(u + fio["comprimentos"][0],
                                          L + fio["comprimentos"][1] - u)) * px)
    d_fio = np.where((u > 0.3 * L) & (u < 0.7 * L), -1.0, d_fio)
    tf = np.clip((v - vc) / fio["raio"], -1, 1)
    cor_fio = sombreia(normais(tf, np.zeros_like(tf)), luz, cena["fio_refl"], cena["brilho"],
                       True, cena["ambiente"])

    a_corpo = np.clip(d_corpo + 0.5, 0, 1)
    a_fio = np.clip(d_fio + 0.5, 0, 1) * (1 - a_corpo)
    a = a_corpo + a_fio
    regiao = (slice(y0, y1), slice(x0, x1))
    cor[regiao] = ((cor_corpo * a_corpo[..., None] + cor_fio * a_fio[..., None])
                   / np.maximum(a, 1e-6)[..., None])
    cobertura[regiao] = a
    rotulo = np.where(d_corpo > 0, np.where(em_faixa > 0.5, FAIXA, CORPO),
                      np.where(d_fio > 0, TERMINAL, FUNDO))
    mascara[regiao] = rotulo
    return cor, cobertura, mascara


# ---------------------------------------------------------------------------------------
# Fundos (refletância em RGB linear, no plano da mesa)

def coordenadas_mesa(P, lado, px_mm, rng):
    """Coordenadas em mm no plano da mesa de cada pixel, giradas ao acaso: os padrões do
    fundo seguem a mesma perspectiva e a mesma escala que o resistor."""
    ys, xs = np.mgrid[0:lado, 0:lado].astype(np.float64)
    xy = aplica(np.linalg.inv(P), np.c_[xs.ravel(), ys.ravel()]).reshape(lado, lado, 2) / px_mm
    g = rng.uniform(0, np.pi)
    c, s = np.cos(g), np.sin(g)
    return (c * xy[..., 0] - s * xy[..., 1]) + rng.uniform(0, 100), \
           (s * xy[..., 0] + c * xy[..., 1]) + rng.uniform(0, 100)


def nitidez(periodo_mm, px_mm):
    """Quanto de um padrão de período `periodo_mm` a imagem consegue mostrar: some aos
    poucos abaixo de uns 5 px por período, em vez de virar moiré."""
    return float(np.clip((periodo_mm * px_mm - 2) / 3, 0, 1))


def linhas(coord, passo, espessura, px_mm):
    """Peso das linhas paralelas de `espessura` mm a cada `passo` mm (0 fora delas).

    Uma linha mais fina que um pixel é desenhada com um pixel e mais clara, na proporção:
    a tinta que cai no pixel é a mesma, e a linha não some nem pisca."""
    larga = max(espessura, 1.0 / px_mm)
    d = np.abs((coord / passo + 0.5) % 1 - 0.5) * passo
    peso = np.clip((larga / 2 - d) * px_mm + 0.5, 0, 1) * (espessura / larga)
    return peso * nitidez(passo, px_mm)


def mistura(base, cor, peso):
    return base * (1 - peso[..., None]) + np.asarray(cor, np.float32) * peso[..., None]


def rgb(*srgb):
    return cores.srgb_para_linear(np.array(srgb, float)).astype(np.float32)


def fundo_papel(rng, X, Y, tipo, px_mm):
    lado = X.shape[0]
    branco = rgb(*(rng.uniform(0.86, 0.97) + rng.uniform(-0.02, 0.02, 3)))
    img = np.ones((lado, lado, 3), np.float32) * branco
    img *= (1 + 0.03 * ruido_suave(rng, X.shape, 4))[..., None]
    img *= (1 + 0.015 * rng.standard_normal(X.shape).astype(np.float32))[..., None]
    azul = rgb(0.55, 0.7, 0.9)
    if tipo == "papel_pautado":
        img = mistura(img, azul, linhas(Y, rng.uniform(6, 8.5), 0.25, px_mm) * 0.8)
        img = mistura(img, rgb(0.9, 0.45, 0.5), linhas(X, 400, 0.3, px_mm) * 0.8)
    elif tipo == "papel_quadriculado":
        passo = rng.uniform(4, 6)
        grade = np.maximum(linhas(X, passo, 0.18, px_mm), linhas(Y, passo, 0.18, px_mm))
        img = mistura(img, azul if rng.random() < 0.6 else rgb(0.6, 0.6, 0.6), grade * 0.7)
    return img


def fundo_tecido(rng, X, Y, px_mm):
    cor = rgb(*rng.uniform(0.1, 0.8, 3))
    passo = rng.uniform(0.3, 0.8)
    trama = 0.5 + 0.25 * nitidez(passo, px_mm) * (np.sin(2 * np.pi * X / passo)
                                                   + np.sin(2 * np.pi * Y / passo))
    fios = 1 + 0.15 * ruido_suave(rng, X.shape, 40)
    img = cor * (0.7 + 0.5 * trama * fios)[..., None]
    return img * (1 + 0.1 * ruido_suave(rng, X.shape, 5))[..., None]


def fundo_protoboard(rng, X, Y, px_mm):
    """Placa branca com furos quadrados a cada 2,54 mm, canal central e trilhas das
    linhas de alimentação (vermelha e azul)."""
    img = np.ones(X.shape + (3,), np.float32) * rgb(*(rng.uniform(0.82, 0.92) + np.array([0, 0, -0.04])))
    passo = 2.54
    # Distância (mm) ao centro da célula, na norma do máximo: o furo é um quadrado.
    d = np.maximum(np.abs((X / passo) % 1 - 0.5), np.abs((Y / passo) % 1 - 0.5)) * passo
    furo = np.clip((0.45 - d) * px_mm + 0.5, 0, 1)
    furo = furo * nitidez(passo, px_mm) + 0.13 * (1 - nitidez(passo, px_mm))
    img = mistura(img, rgb(0.12, 0.12, 0.12), furo)
    periodo = passo * 17
    y_faixa = (Y % periodo)
    canal = np.clip(1 - np.abs(y_faixa - periodo / 2) / 1.2, 0, 1) ** 0.5
    img = mistura(img, rgb(0.7, 0.7, 0.68), canal * 0.7)
    img = mistura(img, rgb(0.85, 0.2, 0.2), np.clip(1 - np.abs(y_faixa - 1.0) / 0.25, 0, 1))
    img = mistura(img, rgb(0.2, 0.3, 0.85), np.clip(1 - np.abs(y_faixa - periodo + 1.0) / 0.25, 0, 1))
    return img


def fundo_madeira(rng, X, Y, px_mm):
    """Veios paralelos a X que ondulam devagar, e fibras finas na mesma direção."""
    # Um só tom de madeira (do pinho claro à imbuia): o verde e o roxo não aparecem.
    clara = rng.uniform(0.5, 0.9) * np.array([1.0, rng.uniform(0.66, 0.8), rng.uniform(0.42, 0.6)])
    escura = clara * rng.uniform(0.6, 0.85)
    periodo = rng.uniform(2.5, 8)
    # Ondulação lenta e rasa (inclinação de poucos graus): veio de tábua, não redemoinho.
    onda = np.zeros_like(X)
    for _ in range(3):
        comprimento = rng.uniform(40, 250)
        onda += rng.uniform(0.005, 0.02) * comprimento * np.sin(2 * np.pi * X / comprimento
                                                                + rng.uniform(0, 2 * np.pi))
    # Anéis de espessura desigual: a fase avança mais depressa em uns trechos que noutros.
    y = Y + onda
    fase = y / periodo + sum(rng.uniform(0.2, 0.6) * np.sin(2 * np.pi * y / rng.uniform(12, 40)
                                                          + rng.uniform(0, 2 * np.pi)) for _ in range(2))
    veio = (np.sin(2 * np.pi * fase) * 0.5 + 0.5) ** rng.uniform(1.5, 4)
    veio = veio * (0.6 + 0.4 * ruido_suave(rng, X.shape, 3).clip(-1, 1))
    veio = veio * nitidez(periodo, px_mm) + 0.4 * (1 - nitidez(periodo, px_mm))
    fibra = np.zeros_like(X)
    for _ in range(6):
        p = rng.uniform(0.25, 2.0)
        fibra += rng.uniform(0.02, 0.06) * nitidez(p, px_mm) * np.sin(2 * np.pi * (Y + 0.3 * onda) / p
                                                                   + rng.uniform(0, 2 * np.pi))
    t = np.clip(veio + fibra, 0, 1)[..., None]
    srgb = clara * (1 - t) + escura * t
    return cores.srgb_para_linear(srgb).astype(np.float32)


def fundo_tapete(rng, X, Y, px_mm):
    """Base de corte verde com linhas a cada 10 mm e mais fortes a cada 50 mm."""
    img = np.ones(X.shape + (3,), np.float32) * rgb(*rng.uniform([0.05, 0.3, 0.2], [0.15, 0.45, 0.3]))
    img *= (1 + 0.04 * ruido_suave(rng, X.shape, 6))[..., None]
    linha = rgb(0.75, 0.85, 0.6)
    grade = np.maximum(linhas(X, 10, 0.25, px_mm), linhas(Y, 10, 0.25, px_mm)) * 0.6
    grade = np.maximum(grade, np.maximum(linhas(X, 50, 0.5, px_mm), linhas(Y, 50, 0.5, px_mm)))
    return mistura(img, linha, grade)


def candidatas_fotos(fotos):
    """Regiões de fundo das fotos de desenvolvimento: longe da caixa do resistor quando há
    anotação (Eralp), senão as bordas da foto. Lista ordenada para sortear sempre igual."""
    if not os.path.isdir(os.path.join(fotos, "resistores")):
        return []
    lista = []
    for f in sorted(glob.glob(os.path.join(fotos, "resistores/hires/eralp/*.jpg"))):
        anot = os.path.join(fotos, "anotacoes/hires/eralp-yolo", os.path.basename(f)[:-4] + ".txt")
        if os.path.exists(anot):
            with open(anot) as a:
                caixas = [list(map(float, l.split()[1:5])) for l in a if l.strip()]
            lista.append((f, caixas, os.path.relpath(f, fotos)))
    soltas = sorted(glob.glob(os.path.join(fotos, "resistores/*.jpg"))
                    + glob.glob(os.path.join(fotos, "resistores/purecv/*.jpg")))
    lista += [(f, None, os.path.relpath(f, fotos)) for f in soltas]
    return lista


def fundo_foto(rng, candidatas, lado):
    """Um pedaço de fundo real, ou None se não houver fotos (ou a sorteada não servir)."""
    if not candidatas:
        return None, None
    arquivo, caixas, nome = candidatas[rng.integers(len(candidatas))]
    img = cv2.imread(arquivo, cv2.IMREAD_REDUCED_COLOR_2 if os.path.getsize(arquivo) > 1500000
                     else cv2.IMREAD_COLOR)
    if img is None:
        return None, None
    h, w = img.shape[:2]
    for _ in range(20):
        t = int(min(h, w) * rng.uniform(0.18, 0.35 if caixas is None else 0.5))
        if caixas is None:
            # Sem anotação: encostado numa das bordas, onde o resistor raramente está.
            borda = rng.integers(4)
            x = rng.integers(0, w - t + 1) if borda < 2 else (0 if borda == 2 else w - t)
            y = rng.integers(0, h - t + 1) if borda >= 2 else (0 if borda == 0 else h - t)
        else:
            x, y = rng.integers(0, w - t + 1), rng.integers(0, h - t + 1)
            if any(abs(x + t / 2 - cx * w) < (t + bw * w * 1.5) / 2 and
                   abs(y + t / 2 - cy * h) < (t + bh * h * 1.5) / 2 for cx, cy, bw, bh in caixas):
                continue
        recorte = cv2.resize(img[y:y + t, x:x + t], (lado, lado), interpolation=cv2.INTER_LINEAR)
        if rng.random() < 0.5:
            recorte = cv2.flip(recorte, int(rng.integers(-1, 2)))
        srgb = recorte[..., ::-1].astype(np.float32) / 255
        return cores.srgb_para_linear(srgb).astype(np.float32), nome
    return None, None


FUNDOS = [("papel_branco", .14), ("papel_pautado", .1), ("papel_quadriculado", .1),
          ("tecido", .1), ("protoboard", .12), ("madeira", .14), ("tapete", .1), ("foto", .2)]


def desenha_fundo(rng, tipo, P, lado, px_mm, candidatas):
    X, Y = coordenadas_mesa(P, lado, px_mm, rng)
    if tipo == "foto":
        img, origem = fundo_foto(rng, candidatas, lado)
        if img is not None:
            return cv2.warpPerspective(img, P, (lado, lado), borderMode=cv2.BORDER_REFLECT), "foto:" + origem
        tipo = "papel_branco"   # sem as fotos de desenvolvimento: papel
    if tipo.startswith("papel"):
        return fundo_papel(rng, X, Y, tipo, px_mm), tipo
    return {"tecido": fundo_tecido, "protoboard": fundo_protoboard, "madeira": fundo_madeira,
            "tapete": fundo_tapete}[tipo](rng, X, Y, px_mm), tipo


# ---------------------------------------------------------------------------------------
# Luz e câmera

def ponto_branco(kelvin):
    """RGB linear da luz de um corpo negro a `kelvin`, relativo ao de 6504 K (o branco do
    sRGB). Lugar de Planck pela aproximação cúbica de Kim et al. (2002)."""
    def xy(T):
        if T <= 4000:
            x = -0.2661239e9 / T**3 - 0.2343589e6 / T**2 + 0.8776956e3 / T + 0.179910
        else:
            x = -3.0258469e9 / T**3 + 2.1070379e6 / T**2 + 0.2226347e3 / T + 0.240390
        if T <= 2222:
            y = -1.1063814 * x**3 - 1.34811020 * x**2 + 2.18555832 * x - 0.20219683
        elif T <= 4000:
            y = -0.9549476 * x**3 - 1.37418593 * x**2 + 2.09137015 * x - 0.16748867
        else:
            y = 3.0817580 * x**3 - 5.87338670 * x**2 + 3.75112997 * x - 0.37001483
        return x, y

    def linear(T):
        x, y = xy(T)
        return cores.XYZ_PARA_RGB @ np.array([x / y, 1.0, (1 - x - y) / y])
    return linear(kelvin) / linear(6504)


def sorteia_luz(rng, angulo_peca):
    """Luz da cena: cor, exposição e direção; a direção é dada no plano da imagem e
    passada ao referencial da peça (que está girada de `angulo_peca`)."""
    kelvin = float(rng.uniform(2700, 6500))
    # A câmera corrige só em parte a cor da luz: uma lâmpada quente continua amarelada.
    correcao = rng.uniform(0.0, 0.8)
    mult = ponto_branco(kelvin) ** (1 - correcao)
    mult = mult / (cores.RGB_PARA_XYZ[1] @ mult)
    azimute = rng.uniform(0, 2 * np.pi)
    elevacao = rng.uniform(np.radians(35), np.radians(85))
    local = azimute - angulo_peca
    direcao = np.array([np.cos(elevacao) * np.cos(local), np.cos(elevacao) * np.sin(local),
                        np.sin(elevacao)])
    return {"kelvin": kelvin, "multiplicador": mult, "exposicao": float(rng.uniform(0.55, 1.5)),
            "azimute": azimute, "elevacao": elevacao,
            "local": {"direcao": direcao, "ambiente": rng.uniform(0.25, 0.5),
                      "difusa": rng.uniform(0.6, 0.9)}}


def sombra(cobertura, luz, diametro_px, rng):
    """Sombra suave: a silhueta deslocada para o lado oposto da luz e borrada."""
    comprimento = diametro_px * (0.3 + 0.8 / np.tan(luz["elevacao"])) * rng.uniform(0.5, 1.0)
    dx, dy = -np.cos(luz["azimute"]) * comprimento, -np.sin(luz["azimute"]) * comprimento
    desloca = np.float32([[1, 0, dx], [0, 1, dy]])
    s = cv2.warpAffine(cobertura, desloca, cobertura.shape[::-1])
    s = cv2.GaussianBlur(s, (0, 0), max(0.6, diametro_px * rng.uniform(0.3, 0.9)))
    return s * rng.uniform(0.25, 0.6)


def iluminacao_espacial(rng, lado):
    """Luz que não é uniforme: um gradiente, vinheta e às vezes um clarão (reflexo da
    lâmpada no papel) que estoura os realces."""
    ys, xs = (np.mgrid[0:lado, 0:lado].astype(np.float32) + 0.5) / lado - 0.5
    g = rng.uniform(-0.35, 0.35, 2)
    ganho = 1 + g[0] * xs + g[1] * ys
    ganho *= 1 - rng.uniform(0, 0.5) * (xs * xs + ys * ys) * 2
    if rng.random() < 0.25:
        c = rng.uniform(-0.5, 0.5, 2)
        ganho += rng.uniform(0.4, 1.5) * np.exp(-((xs - c[0]) ** 2 + (ys - c[1]) ** 2) / (2 * rng.uniform(0.05, 0.25) ** 2))
    return ganho


def camera(rng, img, lado):
    """Desfoque, tremido, ruído do sensor (dependente do sinal), gama sRGB; devolve 8 bits."""
    fator = lado / 512
    parametros = {"desfoque_sigma": 0.0, "tremido_px": 0, "ruido": 0.0}
    sigma = rng.uniform(0, 1.8) * fator if rng.random() < 0.7 else 0.0
    if sigma > 0.25:
        img = cv2.GaussianBlur(img, (0, 0), sigma)
        parametros["desfoque_sigma"] = round(float(sigma), 3)
    if rng.random() < 0.2:
        n = int(rng.integers(3, 10) * fator) | 1
        k = np.zeros((n, n), np.float32)
        k[n // 2, :] = 1
        giro = cv2.getRotationMatrix2D((n / 2 - 0.5, n / 2 - 0.5), float(rng.uniform(0, 180)), 1)
        k = cv2.warpAffine(k, giro, (n, n))
        img = cv2.filter2D(img, -1, k / max(k.sum(), 1e-6))
        parametros["tremido_px"] = n
    ganho = rng.uniform(0.0003, 0.004)
    leitura = rng.uniform(1e-5, 2e-4)
    ruido = rng.standard_normal(img.shape).astype(np.float32)
    img = img + ruido * np.sqrt(np.clip(img, 0, None) * ganho + leitura)
    parametros["ruido"] = round(float(ganho), 5)
    srgb = cores.linear_para_srgb(np.clip(img, 0, 1))
    return np.clip(np.round(srgb * 255), 0, 255).astype(np.uint8), parametros


# ---------------------------------------------------------------------------------------
# Uma imagem

def monta_cena(rng, lado, tintas):
    tipo = "osso" if rng.random() < 0.5 else "cilindro"
    nome_corpo = escolhe(rng, TIPOS[tipo]["cores"])
    n = escolhe(rng, TIPOS[tipo]["faixas"])
    codigo = sorteia_codigo(rng, n)
    perfil = perfil_corpo(rng, tipo)
    intervalos = posicoes_faixas(rng, perfil, n)
    invertido = bool(rng.random() < 0.5)
    if invertido:   # a leitura começa na ponta u = L
        L = perfil["comprimento"]
        intervalos = [(L - b, L - a) for a, b in intervalos]
    centro, desvio = CORPOS[nome_corpo]
    corpo_lab = np.array(centro) + rng.standard_normal(3) * np.array(desvio)
    faixas_lab = [sorteia_lab(rng, *tintas[c]) for c in codigo["faixas"]]
    fio = terminais(rng, perfil)
    P, M, escala, angulo = sorteia_transformacao(rng, perfil, lado)
    luz = sorteia_luz(rng, angulo)
    return {"rng": rng, "tipo": tipo, "nome_corpo": nome_corpo, "codigo": codigo,
            "perfil": perfil, "intervalos": intervalos, "invertido": invertido,
            "faixas": codigo["faixas"], "corpo_lab": corpo_lab, "faixas_lab": faixas_lab,
            "corpo_refl": lab_para_refletancia(corpo_lab).astype(np.float32),
            "faixas_refl": [lab_para_refletancia(x).astype(np.float32) for x in faixas_lab],
            "fio_refl": rgb(*([rng.uniform(0.55, 0.75)] * 3)),
            "fio": fio, "P": P, "M": M, "escala": escala, "angulo": angulo, "luz": luz,
            "luz_local": luz["local"], "arco": rng.uniform(-0.5, 0.5),
            "brilho": {"forca": rng.uniform(0.15, 0.6), "expoente": rng.uniform(15, 60)},
            "ambiente": reflexo_ambiente(rng)}


def rotulo(cena, indice, semente, nome, fundo, cam, qualidade):
    """O JSON da imagem: tudo em coordenadas da imagem (px), faixas na ordem de leitura."""
    M, perfil = cena["M"], cena["perfil"]
    L = perfil["comprimento"]
    ponta_u0, ponta_uL = aplica(M, [[0, 0], [L, 0]])
    # A "primeira ponta" é a mais à esquerda na imagem (empate: a mais alta).
    u0_primeiro = tuple(ponta_u0) <= tuple(ponta_uL)
    leitura_de_u0 = not cena["invertido"]
    faixas = []
    for (a, b), cor, lab in zip(cena["intervalos"], cena["faixas"], cena["faixas_lab"]):
        # Contorno: as duas bordas da faixa como foram desenhadas (arcos), de um lado ao
        # outro do corpo; a máscara é esse contorno recortado pela silhueta do corpo.
        bordas = []
        for u0, sentido in ((a, 1), (b, -1)):
            r0 = max(float(raio_em(perfil, u0)), 0.0)
            t = np.linspace(-1, 1, 7)[::sentido]
            bordas.append(np.c_[u0 + cena["arco"] * r0 * (1 - np.sqrt(1 - t * t)), t * r0])
        contorno = np.r_[bordas[0], bordas[1]]
        ca, cb = aplica(M, [[a, 0], [b, 0]])
        faixas.append({"cor": cor, "centro": [round(float(x), 2) for x in (ca + cb) / 2],
                       "largura_px": round(float(np.linalg.norm(cb - ca)), 2),
                       "poligono": [[round(float(x), 2) for x in p] for p in aplica(M, contorno)],
                       "lab": [round(float(x), 2) for x in lab]})
    luz = cena["luz"]
    return {
        "arquivo": nome + ".jpg", "mascara": nome + "_mascara.png",
        "semente": semente, "indice": indice,
        "ohms": cena["codigo"]["ohms"], "faixas": cena["faixas"], "n_faixas": len(cena["faixas"]),
        "tolerancia_pct": cena["codigo"]["tolerancia_pct"],
        "coeficiente_ppm": cena["codigo"]["coeficiente_ppm"],
        "sentido": "mesmo" if u0_primeiro == leitura_de_u0 else "invertido",
        "pontas_eixo": [[round(float(x), 2) for x in p]
                        for p in ((ponta_u0, ponta_uL) if u0_primeiro else (ponta_uL, ponta_u0))],
        "corpo": {"tipo": cena["tipo"], "cor": cena["nome_corpo"],
                  "lab": [round(float(x), 2) for x in cena["corpo_lab"]],
                  "diametro_px": round(float(2 * perfil["raio_max"] * cena["escala"]), 2)},
        "faixas_desenhadas": faixas,
        "luz": {"kelvin": round(luz["kelvin"]), "exposicao": round(luz["exposicao"], 4),
                "multiplicador_rgb": [round(float(x), 5) for x in luz["multiplicador"]]},
        "fundo": fundo, "camera": {**cam, "qualidade_jpeg": qualidade},
    }


def renderiza(semente, indice, lado, tintas, candidatas):
    """Uma imagem: (jpg em bytes, máscara, rótulo)."""
    rng = np.random.default_rng([semente, indice])
    cena = monta_cena(rng, lado, tintas)
    fundo, nome_fundo = desenha_fundo(rng, escolhe(rng, FUNDOS), cena["P"], lado,
                                      cena["escala"], candidatas)
    cor, cobertura, mascara = desenha_resistor(cena, lado)
    diametro_px = 2 * cena["perfil"]["raio_max"] * cena["escala"]
    fundo = fundo * (1 - sombra(cobertura, cena["luz"], diametro_px, rng))[..., None]
    img = fundo * (1 - cobertura[..., None]) + cor * cobertura[..., None]
    luz = cena["luz"]
    img = img * (luz["multiplicador"] * luz["exposicao"]).astype(np.float32)
    img = img * iluminacao_espacial(rng, lado)[..., None]
    bgr8, cam = camera(rng, img.astype(np.float32), lado)
    qualidade = int(rng.integers(50, 96))
    ok, jpg = cv2.imencode(".jpg", np.ascontiguousarray(bgr8[..., ::-1]),
                           [cv2.IMWRITE_JPEG_QUALITY, qualidade])
    assert ok
    nome = f"{indice:06d}"
    return jpg.tobytes(), mascara, rotulo(cena, indice, semente, nome, nome_fundo, cam, qualidade)


def main():
    p = argparse.ArgumentParser(description="Desenha fotos sintéticas de resistores com rótulos exatos.")
    p.add_argument("--semente", type=int, required=True)
    p.add_argument("--quantas", type=int, required=True)
    p.add_argument("--saida", required=True)
    p.add_argument("--lado", type=int, default=512)
    p.add_argument("--inicio", type=int, default=0, help="número da primeira imagem")
    p.add_argument("--fotos", default=FOTOS, help="fotos de desenvolvimento (fundos reais)")
    a = p.parse_args()
    if a.lado < 32 or a.quantas < 0:
        p.error("--lado precisa ser ao menos 32 e --quantas não pode ser negativo")
    cv2.setNumThreads(1)
    os.makedirs(a.saida, exist_ok=True)
    tintas = carrega_tintas()
    candidatas = candidatas_fotos(a.fotos)
    linhas_tsv = ["arquivo\tohms\tfaixas\tn_faixas\tsentido\tcorpo\tfundo"]
    for i in range(a.inicio, a.inicio + a.quantas):
        jpg, mascara, r = renderiza(a.semente, i, a.lado, tintas, candidatas)
        base = os.path.join(a.saida, f"{i:06d}")
        with open(base + ".jpg", "wb") as f:
            f.write(jpg)
        cv2.imwrite(base + "_mascara.png", mascara)
        with open(base + ".json", "w", encoding="utf-8") as f:
            json.dump(r, f, ensure_ascii=False, indent=1)
            f.write("\n")
        linhas_tsv.append("\t".join([r["arquivo"], r["ohms"], " ".join(r["faixas"]),
                                     str(r["n_faixas"]), r["sentido"],
                                     f"{r['corpo']['tipo']} {r['corpo']['cor']}", r["fundo"]]))
    with open(os.path.join(a.saida, "rotulos.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(linhas_tsv) + "\n")


if __name__ == "__main__":
    main()
