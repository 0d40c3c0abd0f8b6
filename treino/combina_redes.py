#!/usr/bin/python3
"""Junta redes de faixas treinadas apart em um só arquivo, em que cada uma dá a sua leitura.

    /usr/bin/python3 treino/combina_redes.py --pasta /tmp/redes /tmp/redes-1 /tmp/redes-2
    cp /tmp/redes/todas.onnx foto/modelo/faixas.onnx

Cada pasta é uma que treina_redes_faixas.py encheu; para cada nome de rede que todas têm,
PASTA/NOME.onnx leva as de mesmo nome, cada uma como foi treinada: a mesma entrada de uma rede
só, e na saída as classes de cada uma, uma após a outra no primeiro eixo. O leitor
(foto/RedeFaixas.cpp) lê as faixas de cada uma e fica com o valor que mais pesa entre elas.

Não a média das probabilidades: treinada com CTC, cada rede marca uma faixa em poucas amostras,
e não nas mesmas que a outra; na média, "nenhuma faixa" ganha em quase toda a tira.

Os pesos vêm do ONNX de cada uma, lido pelo OpenCV (a normalização de cada camada já somada à
convolução na exportação); o arquivo junto é conferido contra as redes de que veio antes de
gravado.
"""

import argparse
import os
import sys

import cv2
import numpy as np
import torch
from torch import nn

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treina_faixas  # noqa: E402

ENTRADA = (1, 6, treina_faixas.ATRAVES, treina_faixas.AO_LONGO)


def carrega(caminho):
    """A rede de um ONNX exportado por treina_faixas.py, de volta no PyTorch: a mesma
    arquitetura, com as normalizações (já somadas às convoluções) tiradas."""
    lida = cv2.dnn.readNetFromONNX(caminho)
    camadas = [lida.getLayer(lida.getLayerId(nome)) for nome in lida.getLayerNames()]
    pesos = [c.blobs for c in camadas if c.type == "Convolution"]
    rede = treina_faixas.Faixas()
    for modulo in list(rede.modules()):
        for filho, sub in list(modulo.named_children()):
            if isinstance(sub, (nn.BatchNorm1d, nn.BatchNorm2d)):
                setattr(modulo, filho, nn.Identity())
    convolucoes = [m for m in rede.modules() if isinstance(m, (nn.Conv1d, nn.Conv2d))]
    if len(convolucoes) != len(pesos):
        sys.exit(f"{caminho}: {len(pesos)} convoluções onde a rede tem {len(convolucoes)}")
    for conv, (w, b) in zip(convolucoes, pesos):
        conv.weight.data = torch.from_numpy(w.reshape(conv.weight.shape).copy())
        conv.bias.data = torch.from_numpy(b.reshape(-1).copy())
    return rede.eval()


class Juntas(nn.Module):
    def __init__(self, redes):
        super().__init__()
        self.redes = nn.ModuleList(redes)

    def forward(self, x):
        return torch.cat([r(x) for r in self.redes], 0)


def saida_opencv(rede, x):
    rede.setInput(x)
    return rede.forward()


def junta(caminhos, destino, x):
    # Pesos iguais o PyTorch grava uma vez só, com nós que o dnn do OpenCV 4.6 não lê; e a mesma
    # rede duas vezes não vota como duas.
    if len({open(c, "rb").read() for c in caminhos}) < len(caminhos):
        sys.exit(f"{destino}: a mesma rede mais de uma vez em {', '.join(caminhos)}")
    juntas = Juntas([carrega(c) for c in caminhos])
    torch.onnx.export(juntas, torch.zeros(ENTRADA), destino + ".parcial",
                      input_names=["tira"], output_names=["classes"], opset_version=11)
    # Conferido pelo OpenCV, como o leitor o roda: as saídas das redes de que veio.
    cada = [cv2.dnn.readNetFromONNX(c) for c in caminhos]
    junto = cv2.dnn.readNetFromONNX(destino + ".parcial")
    erro = 0.0
    for amostra in x:
        amostra = amostra[None]
        esperada = np.concatenate([saida_opencv(r, amostra) for r in cada], 0)
        erro = max(erro, np.abs(saida_opencv(junto, amostra) - esperada).max())
    if erro > 1e-3:
        sys.exit(f"{destino}: a rede junta difere das suas redes em {erro:.2g}")
    os.replace(destino + ".parcial", destino)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--pasta", required=True, help="onde gravar as redes juntas")
    p.add_argument("pastas", nargs="+", help="as pastas de redes a juntar, cada uma treinada apart")
    a = p.parse_args()
    nomes = set.intersection(*({n for n in os.listdir(d) if n.endswith(".onnx")} for d in a.pastas))
    if not nomes:
        p.error("nenhuma rede de mesmo nome em todas as pastas")
    os.makedirs(a.pasta, exist_ok=True)
    # Entradas de conferência como as do leitor: logaritmos em volta de zero e amostras de 0 a 1.
    rng = np.random.default_rng(2027)
    x = np.concatenate([rng.normal(0, 0.3, (4, 3) + ENTRADA[2:]),
                        rng.uniform(-0.5, 0.5, (4, 3) + ENTRADA[2:])], 1).astype(np.float32)
    for nome in sorted(nomes):
        junta([os.path.join(d, nome) for d in a.pastas], os.path.join(a.pasta, nome), x)
        print(f"{nome}: {len(a.pastas)} redes juntas", flush=True)


if __name__ == "__main__":
    main()
