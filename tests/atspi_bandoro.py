"""Reads and drives a running Bandoro through the accessibility bus (AT-SPI), as a screen
reader does. Used by the shell tests as a command:

    atspi_bandoro.py texto-alerta TITULO       prints the text of the alert titled TITULO
    atspi_bandoro.py aciona NOME [TITULO]      runs the default action of the control NOME
                                               (in the window titled TITULO)
    atspi_bandoro.py arvore                    prints the application's tree

Each waits up to ten seconds for what it looks for to appear.
"""
import sys
import time

import pyatspi

APLICACAO = "Bandoro 3.0a"
PRAZO_S = 10


def aplicacao():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APLICACAO:
            return app
    return None


def janelas():
    app = aplicacao()
    return [] if app is None else [app.getChildAtIndex(i) for i in range(app.childCount)]


def descendentes(no):
    for i in range(no.childCount):
        filho = no.getChildAtIndex(i)
        if filho is None:
            continue
        yield filho
        yield from descendentes(filho)


def espera(busca, descricao):
    limite = time.monotonic() + PRAZO_S
    while time.monotonic() < limite:
        try:
            achado = busca()
        except Exception:  # the tree changes while it is read
            achado = None
        if achado is not None:
            return achado
        time.sleep(0.1)
    sys.exit(f"not found within {PRAZO_S} s: {descricao}")


def janela(titulo):
    return next((j for j in janelas() if j.name == titulo and j.getState().contains(
        pyatspi.STATE_SHOWING)), None)


def texto_alerta(titulo):
    def busca():
        alerta = janela(titulo)
        if alerta is None:
            return None
        return next((n.name for n in descendentes(alerta)
                     if n.getRoleName() == "label" and n.name), None)
    print(espera(busca, f"alert {titulo!r}"))


def aciona(nome, titulo=None):
    def busca():
        for j in ([janela(titulo)] if titulo else janelas()):
            if j is None:
                continue
            for n in descendentes(j):
                if n.name == nome and n.getState().contains(pyatspi.STATE_SHOWING):
                    return n
        return None
    controle = espera(busca, f"control {nome!r}")
    controle.queryAction().doAction(0)


def arvore(no=None, nivel=0):
    if no is None:
        for j in janelas():
            arvore(j, 0)
        return
    print("  " * nivel + f"[{no.getRoleName()}] {no.name!r} {no.description!r}")
    for filho in descendentes_diretos(no):
        arvore(filho, nivel + 1)


def descendentes_diretos(no):
    return [f for f in (no.getChildAtIndex(i) for i in range(no.childCount)) if f is not None]


if __name__ == "__main__":
    comando, argumentos = sys.argv[1], sys.argv[2:]
    {"texto-alerta": texto_alerta, "aciona": aciona, "arvore": arvore}[comando](*argumentos)
