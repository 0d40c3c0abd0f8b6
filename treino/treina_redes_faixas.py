#!/usr/bin/python3
"""Treina as redes de faixas que a medida com fontes deixadas de fora usa, e a que o leitor leva.

    /usr/bin/python3 treino/treina_redes_faixas.py --corpos treino/corpos.tsv --pasta /tmp/redes-1
        [--paralelos 6] [--semente 2027] [--epocas N]
    /usr/bin/python3 treino/treina_redes_faixas.py --corpos treino/corpos.tsv --pasta /tmp/redes-2
        --semente 2028
    /usr/bin/python3 treino/combina_redes.py --pasta /tmp/redes /tmp/redes-1 /tmp/redes-2
    cp /tmp/redes/todas.onnx foto/modelo/faixas.onnx

O leitor leva duas redes treinadas assim, com as duas sementes, juntas por combina_redes.py:
as leituras de uma e da outra votam. treino/corpos.tsv guarda os corpos ao longo dos quais elas
foram treinadas (o que precisao_foto --corpos escreveu com o leitor de então): com ele, estes
comandos refazem byte a byte foto/modelo/faixas.onnx. Os corpos que o leitor acha hoje, para
treinar de novo:
    build/release/bin/precisao_foto ../shared/fotos --corpos /tmp/corpos.tsv

Uma rede sem cada fonte e uma sem cada par de fontes (precisao_foto --deixa-fora --redes lê
cada fonte com a rede que não a viu, e ajusta a confiança nas outras lidas com redes que não
viram nenhuma das duas), e uma com todas. Cada rede é treinada por treina_faixas.py em dois
threads, várias ao mesmo tempo; PASTA/NOME.onnx e PASTA/NOME.log, o nome o de
NomeDaRede (bench/AjusteModelo.h): "sem_" e as fontes deixadas de fora, cada uma até o seu
primeiro espaço e com "_" no lugar de "/", em ordem, separadas por "+"; "todas" sem nenhuma.
"""

import argparse
import itertools
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import renderiza  # noqa: E402


def nome_da_rede(fontes):
    curtos = sorted(f.split(" ")[0].replace("/", "_") for f in fontes)
    return "sem_" + "+".join(curtos) if curtos else "todas"


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--corpos", required=True, help="o que precisao_foto --corpos escreveu")
    p.add_argument("--pasta", required=True)
    p.add_argument("--paralelos", type=int, default=6)
    p.add_argument("--semente", type=int, default=2027, help="a de treina_faixas.py")
    p.add_argument("--epocas", type=int, help="as de treina_faixas.py (sem ela, as que ele tem)")
    a = p.parse_args()
    linhas = open(os.path.join(renderiza.FOTOS, "rotulos.tsv"), encoding="utf-8").read()
    linhas = [linha.split("\t") for linha in linhas.splitlines()]
    coluna = linhas[0].index("fonte")
    fontes = sorted({c[coluna] for c in linhas[1:]})
    conjuntos = [()] + [(f,) for f in fontes] + list(itertools.combinations(fontes, 2))
    os.makedirs(a.pasta, exist_ok=True)
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "treina_faixas.py")

    def treina(conjunto):
        nome = os.path.join(a.pasta, nome_da_rede(conjunto))
        if os.path.exists(nome + ".onnx"):
            return 0
        comando = [sys.executable, script, "--corpos", a.corpos, "--processos", "2",
                   "--semente", str(a.semente), "--onnx", nome + ".onnx.parcial"]
        if a.epocas is not None:
            comando += ["--epocas", str(a.epocas)]
        for fonte in conjunto:
            comando += ["--fonte", fonte]
        with open(nome + ".log", "w", encoding="utf-8") as log:
            r = subprocess.run(comando, stdout=log, stderr=subprocess.STDOUT).returncode
        if r == 0:
            os.replace(nome + ".onnx.parcial", nome + ".onnx")
        print(f"{nome_da_rede(conjunto)}: {'pronta' if r == 0 else f'falhou ({r})'}", flush=True)
        return r

    with ThreadPoolExecutor(a.paralelos) as grupo:
        falhas = sum(r != 0 for r in grupo.map(treina, conjuntos))
    sys.exit(1 if falhas else 0)


if __name__ == "__main__":
    main()
