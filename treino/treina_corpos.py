#!/usr/bin/python3
"""Treina uma rede que acha os corpos dos resistores numa foto e a exporta em ONNX.

    /usr/bin/python3 treino/treina_corpos.py --saida /tmp/corpos.onnx
        [--semente 2027] [--imagens 10000] [--epocas 14] [--processos 12]

O leitor não a usa: lendo primeiro os corpos que ela marca, a precisão com cada fonte deixada
de fora caiu (o README diz quanto e onde). Fica aqui para que essa medida se refaça e para
o passo seguinte, um leitor de faixas ajustado a dados.

A rede marca cada pixel (na metade da resolução da entrada) como fundo, corpo (com as
faixas) ou terminal. Treina só em fotos desenhadas por renderiza.py com fundos desenhados,
nenhum recortado das fotos de desenvolvimento: assim nenhuma fonte de fotos foi vista no
ajuste, e a mesma rede serve à medida com cada fonte deixada de fora.

Reprodutível: as imagens saem da semente (cada uma do seu gerador), a ordem dos lotes, os
aumentos e os pesos iniciais também, e o PyTorch roda em --processos threads, fixo por padrão
(a ordem das somas muda com ele): mesma semente e mesmos argumentos dão a mesma rede. As
imagens ficam na memória e nunca são gravadas.
"""

import argparse
import multiprocessing
import os
import sys
import time

import cv2
import numpy as np
import torch
from torch import nn

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import renderiza  # noqa: E402

LADO = 256
# Classes da saída. O corpo inclui as faixas: o leitor acha as faixas no perfil do corpo.
FUNDO, CORPO, TERMINAL = 0, 1, 2
# A entrada: BGR de 0 a 255, menos a média, dividido pelo desvio (quem rodar a rede exportada
# precisa dos mesmos).
MEDIA, ESCALA = 127.5, 1 / 64.0


def desenha(args):
    semente, indice = args
    jpg, mascara, _ = renderiza.renderiza(semente, indice, LADO, TINTAS, [])
    img = cv2.imdecode(np.frombuffer(jpg, np.uint8), cv2.IMREAD_COLOR)
    classe = np.full(mascara.shape, FUNDO, np.uint8)
    classe[(mascara == renderiza.CORPO) | (mascara == renderiza.FAIXA)] = CORPO
    classe[mascara == renderiza.TERMINAL] = TERMINAL
    # A saída é da metade do lado: a classe de cada bloco de 2 × 2 é a da maioria, corpo
    # quando há empate (um corpo fino não some).
    blocos = classe.reshape(LADO // 2, 2, LADO // 2, 2).transpose(0, 2, 1, 3).reshape(LADO // 2, LADO // 2, 4)
    contagem = np.stack([(blocos == c).sum(-1) for c in (FUNDO, CORPO, TERMINAL)], -1)
    contagem[..., CORPO] *= 2
    return img, np.argmax(contagem, -1).astype(np.uint8)


def inicia(tintas):
    global TINTAS
    TINTAS = tintas
    cv2.setNumThreads(1)


def bloco(entrada, saida, passo=1):
    return nn.Sequential(nn.Conv2d(entrada, saida, 3, passo, 1, bias=False),
                         nn.BatchNorm2d(saida), nn.ReLU(inplace=True))


class Corpos(nn.Module):
    """Um codificador de quatro escalas (1/2 a 1/16) e um decodificador que volta a 1/2,
    somando a cada escala o que o codificador viu ali."""

    def __init__(self):
        super().__init__()
        self.e1 = nn.Sequential(bloco(3, 16, 2), bloco(16, 16))
        self.e2 = nn.Sequential(bloco(16, 32, 2), bloco(32, 32))
        self.e3 = nn.Sequential(bloco(32, 48, 2), bloco(48, 48))
        self.e4 = nn.Sequential(bloco(48, 64, 2), bloco(64, 64), bloco(64, 64))
        self.l3 = nn.Conv2d(64, 48, 1)
        self.d3 = bloco(48, 48)
        self.l2 = nn.Conv2d(48, 32, 1)
        self.d2 = bloco(32, 32)
        self.l1 = nn.Conv2d(32, 16, 1)
        self.d1 = bloco(16, 16)
        self.saida = nn.Conv2d(16, 3, 1)
        self.sobe = nn.Upsample(scale_factor=2, mode="nearest")

    def forward(self, x):
        x1 = self.e1(x)
        x2 = self.e2(x1)
        x3 = self.e3(x2)
        x4 = self.e4(x3)
        y = self.d3(self.sobe(self.l3(x4)) + x3)
        y = self.d2(self.sobe(self.l2(y)) + x2)
        y = self.d1(self.sobe(self.l1(y)) + x1)
        return self.saida(y)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--saida", required=True, help="arquivo ONNX a gravar")
    p.add_argument("--semente", type=int, default=2027)
    p.add_argument("--imagens", type=int, default=10000)
    p.add_argument("--epocas", type=int, default=14)
    p.add_argument("--processos", type=int, default=12)
    a = p.parse_args()

    torch.manual_seed(a.semente)
    torch.set_num_threads(a.processos)
    inicio = time.time()
    with multiprocessing.Pool(a.processos, initializer=inicia,
                              initargs=(renderiza.carrega_tintas(),)) as pool:
        pares = pool.map(desenha, [(a.semente, i) for i in range(a.imagens)], chunksize=16)
    imagens = torch.from_numpy(np.stack([img for img, _ in pares])).permute(0, 3, 1, 2)
    classes = torch.from_numpy(np.stack([c for _, c in pares])).long()
    del pares
    print(f"{a.imagens} imagens desenhadas em {time.time() - inicio:.0f} s", flush=True)

    # As últimas 5 % medem o modelo a cada época; as outras o ajustam.
    validacao = max(1, a.imagens // 20)
    treino = a.imagens - validacao
    rede = Corpos()
    print(f"{sum(x.numel() for x in rede.parameters())} parâmetros", flush=True)
    otimizador = torch.optim.AdamW(rede.parameters(), lr=3e-3, weight_decay=1e-4)
    lote = 32
    passos = a.epocas * (treino // lote)
    agenda = torch.optim.lr_scheduler.OneCycleLR(otimizador, max_lr=3e-3, total_steps=passos)
    # O corpo ocupa pouco da imagem: pesa mais, para não ser trocado pelo fundo.
    perda = nn.CrossEntropyLoss(weight=torch.tensor([1.0, 2.0, 2.0]))
    gerador = torch.Generator().manual_seed(a.semente)

    def entrada(indices):
        x = imagens[indices].float()
        return (x - MEDIA) * ESCALA

    def aproxima(x, y):
        """Metade do lote vista de mais perto (um quadrado de 1/4 a 2/3 do lado, ampliado ao
        lado todo): os recortes justos e os close-ups, que o desenho sorteia pouco."""
        xs, ys = [], []
        for i in range(x.shape[0]):
            if float(torch.rand(1, generator=gerador)) < 0.5:
                xs.append(x[i:i + 1])
                ys.append(y[i:i + 1])
                continue
            lado = int(torch.randint(LADO // 8, LADO // 3 + 1, (1,), generator=gerador)) * 2
            cy, cx = (int(torch.randint(0, LADO - lado + 1, (1,), generator=gerador)) // 2 * 2
                      for _ in range(2))
            xs.append(nn.functional.interpolate(x[i:i + 1, :, cy:cy + lado, cx:cx + lado],
                                                size=(LADO, LADO), mode="bilinear",
                                                align_corners=False))
            parte = y[i:i + 1, cy // 2:(cy + lado) // 2, cx // 2:(cx + lado) // 2]
            ys.append(nn.functional.interpolate(parte[:, None].float(), size=(LADO // 2, LADO // 2),
                                                mode="nearest")[:, 0].long())
        return torch.cat(xs), torch.cat(ys)

    def cores_da_camera(x):
        """Outro balanço de branco e outra exposição em cada imagem."""
        ganho = torch.empty(x.shape[0], 3, 1, 1).uniform_(0.75, 1.25, generator=gerador)
        desvio = torch.empty(x.shape[0], 1, 1, 1).uniform_(-0.4, 0.4, generator=gerador)
        return ((x / ESCALA + MEDIA) * ganho - MEDIA) * ESCALA + desvio

    for epoca in range(a.epocas):
        rede.train()
        ordem = torch.randperm(treino, generator=gerador)
        total = 0.0
        for k in range(treino // lote):
            indices = ordem[k * lote:(k + 1) * lote]
            x, y = aproxima(entrada(indices), classes[indices])
            x = cores_da_camera(x)
            # Giros de 90°: o corpo não tem lado preferido.
            giro = int(torch.randint(4, (1,), generator=gerador))
            x, y = torch.rot90(x, giro, (2, 3)), torch.rot90(y, giro, (1, 2))
            otimizador.zero_grad()
            erro = perda(rede(x), y)
            erro.backward()
            otimizador.step()
            agenda.step()
            total += float(erro)
        rede.eval()
        with torch.no_grad():
            y = classes[treino:]
            previsto = torch.cat([rede(entrada(torch.arange(i, min(i + 64, a.imagens))))
                                  for i in range(treino, a.imagens, 64)]).argmax(1)
            inter = ((previsto == CORPO) & (y == CORPO)).sum().item()
            uniao = ((previsto == CORPO) | (y == CORPO)).sum().item()
        print(f"época {epoca + 1}: perda {total / (treino // lote):.4f}, "
              f"IoU do corpo na validação {inter / max(uniao, 1):.3f} "
              f"({time.time() - inicio:.0f} s)", flush=True)

    rede.eval()
    exemplo = torch.zeros(1, 3, LADO, LADO)
    torch.onnx.export(rede, exemplo, a.saida, opset_version=11,
                      input_names=["imagem"], output_names=["classes"],
                      dynamic_axes={"imagem": {2: "altura", 3: "largura"},
                                    "classes": {2: "altura", 3: "largura"}})
    print(f"gravado {a.saida} ({os.path.getsize(a.saida)} bytes)")


if __name__ == "__main__":
    main()
