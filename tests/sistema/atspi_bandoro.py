"""Reads and drives a running Bandoro through the accessibility bus (AT-SPI), as a screen
reader does. Used by the shell tests as a command, one process for a whole scenario: the
commands given, separated by "--", run in turn.

    atspi_bandoro.py texto-alerta TITULO       prints the text of the alert titled TITULO
    atspi_bandoro.py aciona NOME [TITULO]      runs the default action of the control NOME
                                               (in the window titled TITULO)
    atspi_bandoro.py nome NOME [TITULO]        prints the accessible name of the control
                                               whose name starts with NOME
    atspi_bandoro.py visualiza-e-encerra       from the main window: opens the table and its
                                               preview, closes them and exits with "Sim"
    atspi_bandoro.py arvore                    prints the application's tree

A TITULO may also name one of the program's own windows by what it is ("principal",
"por-cor", "por-valor", "tabela"): their captions are the main window's caption, as the
program shows it, and what each window adds to it. Each waits up to ten seconds for what it
looks for to appear.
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


# What each working window's caption adds to the main window's.
SUFIXOS_TITULO = {"principal": "", "por-cor": " - Por Cor", "por-valor": " - Por Valor",
                  "tabela": " - Tabela de Cores", "etiquetas": " - Etiquetas",
                  "foto": " - Foto"}


def titulo(qual):
    """The caption of the window `qual` names, or `qual` itself when it is a caption."""
    if qual not in SUFIXOS_TITULO:
        return qual
    principal = espera(lambda: next((j.name for j in janelas() if j.getRoleName() == "frame"),
                                    None), "the main window")
    return principal + SUFIXOS_TITULO[qual]


def janela(qual):
    nome_janela = titulo(qual)
    return next((j for j in janelas() if j.name == nome_janela and j.getState().contains(
        pyatspi.STATE_SHOWING)), None)


def espera_ativa(qual):
    """Waits for the window `qual` names to be the active one: keys typed before that go to
    whichever window the server still gives the keyboard to."""
    nome_janela = titulo(qual)
    return espera(lambda: next((j for j in janelas() if j.name == nome_janela and j.getState()
                                .contains(pyatspi.STATE_ACTIVE)), None),
                  f"window {nome_janela!r} to be active")


def espera_fechar(qual):
    """Waits for the window `qual` names to be gone. A closing window still reads as showing
    and active for a moment, so a step that opens the next one waits for this first."""
    nome_janela = titulo(qual)
    espera(lambda: True if janela(nome_janela) is None else None,
           f"the window {nome_janela!r} to close")


def texto_do_alerta(qual):
    def busca():
        alerta = janela(qual)
        if alerta is None:
            return None
        return next((n.name for n in descendentes(alerta)
                     if n.getRoleName() == "label" and n.name), None)
    return espera(busca, f"alert {qual!r}")


def texto_alerta(qual):
    print(texto_do_alerta(qual))


def controle(nome, titulo=None, prefixo=False):
    def busca():
        for j in ([janela(titulo)] if titulo else janelas()):
            if j is None:
                continue
            for n in descendentes(j):
                casa = n.name.startswith(nome) if prefixo else n.name == nome
                if casa and n.getState().contains(pyatspi.STATE_SHOWING):
                    return n
        return None
    return espera(busca, f"control {nome!r}")


def aciona(nome, titulo=None):
    controle(nome, titulo).queryAction().doAction(0)


def nome(inicio, titulo=None):
    print(controle(inicio, titulo, prefixo=True).name)


def ponto(no, fracao_x=0.5, fracao_y=0.5):
    """The screen position at the given fractions of a control's width and height."""
    caixa = no.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return caixa.x + int(caixa.width * fracao_x), caixa.y + int(caixa.height * fracao_y)


def visualiza_e_encerra():
    aciona("Tabela", "principal")
    aciona("Imprimir", "tabela")
    aciona("Fechar", "Bandoro - Tabela de Cores dos Resistores")
    espera_fechar("Bandoro - Tabela de Cores dos Resistores")
    aciona("Fechar", "tabela")
    espera_fechar("tabela")
    aciona("Sair", "principal")
    aciona("Sim", "Confirmação")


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
    comandos = {"texto-alerta": texto_alerta, "aciona": aciona, "nome": nome,
                "visualiza-e-encerra": visualiza_e_encerra, "arvore": arvore}
    palavras = sys.argv[1:]
    while palavras:
        fim = palavras.index("--") if "--" in palavras else len(palavras)
        comandos[palavras[0]](*palavras[1:fim])
        palavras = palavras[fim + 1:]
