"""What a screen reader finds in a running Bandoro, through the accessibility bus (AT-SPI)
alone: the names, roles and descriptions of every window's controls, the colours window
stepped to 4-7-3-Dourado through the up-down controls' own accessible actions, and the
announcements (name and value changes) that those steps send; then, switched to five bands
with Ctrl+5 (a real key press, through XTEST), a five-band reading walked the same way. Ends
the program with "Sim".

    leitor_de_tela.py foto    (the program started with a photo: `bandoro FOTO`)

The photo window opening over the main one, the reading announced as the name of the result,
every control named, and the exit.
Prints each window as a screen reader lists it. Exits non-zero on the first mismatch.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_bandoro import (aciona, controle, descendentes, espera, espera_ativa, espera_fechar,
                           janela, titulo as titulo_de)

PRINCIPAL = "principal"
POR_COR = "por-cor"
POR_VALOR = "por-valor"
TABELA = "tabela"
VISUALIZACAO = "Bandoro - Tabela de Cores dos Resistores"
# The calculator windows' drawing tells how to change the number of bands.
DICA_DESENHO = "Botão direito ou Ctrl+3…Ctrl+6: número de faixas"

falhas = []


def confere(o_que, obtido, esperado):
    if obtido != esperado:
        falhas.append(f"{o_que}: expected {esperado!r}, got {obtido!r}")


def le_janela(titulo):
    """Each showing control as "[role] name — description", in the order a reader walks."""
    linhas = []
    for no in descendentes(espera(lambda: janela(titulo), f"window {titulo!r}")):
        if no.getState().contains(pyatspi.STATE_SHOWING):
            descricao = f" — {no.description}" if no.description else ""
            linhas.append(f"[{no.getRoleName()}] {no.name}{descricao}")
    print(f"== {titulo_de(titulo)}")
    print("\n".join(linhas))
    return linhas


def confere_nomes(titulo, esperados):
    """Every control has a name, none is a code name, and the expected lines are there.
    Separators and fillers (layout boxes, which screen readers pass over) need no name."""
    linhas = [" ".join(linha.split()) for linha in le_janela(titulo)]
    for linha in linhas:
        papel, _, nome = linha.partition("]")
        nome = nome.strip()
        if not nome and papel not in ("[separator", "[filler"):
            falhas.append(f"{titulo}: a control without a name: {linha!r}")
        if nome[:2] in ("sh", "lb", "ud", "cb", "bn", "pn"):
            falhas.append(f"{titulo}: a code name: {linha!r}")
    for esperada in esperados:
        if esperada not in linhas:
            falhas.append(f"{titulo}: missing {esperada!r}")


def aciona_passos(no, acao, vezes):
    acoes = no.queryAction()
    indice = next(i for i in range(acoes.nActions) if acoes.getName(i) == acao)
    for _ in range(vezes):
        acoes.doAction(indice)


def espera_nome(titulo, inicio, esperado):
    """Waits for the control whose name starts with `inicio` to read `esperado`."""
    def busca():
        no = controle(inicio, titulo, prefixo=True)
        return no if no.name == esperado else None
    try:
        espera(busca, f"{inicio!r} to read {esperado!r}")
    except SystemExit:
        falhas.append(f"{titulo}: {inicio!r} never read {esperado!r}, "
                      f"it reads {controle(inicio, titulo, prefixo=True).name!r}")


anuncios = []


def ouve(evento):
    if evento.source is not None:
        anuncios.append((evento.type, evento.source.name))


def bombeia(segundos):
    contexto = GLib.MainContext.default()
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        while contexto.iteration(False):
            pass
        time.sleep(0.02)


def principal():
    aciona("OK", "Informação")
    confere_nomes(PRINCIPAL, [
        "[frame] Contato do autor",
        "[push button] Sair — Encerra a Aplicação",
        "[push button] Valor — Identifica os Resistores pelo Valor",
        "[push button] Cor — Identifica os Resistores pela Cor",
        "[push button] Sobre — Sobre...",
        "[push button] Tabela — Mostra a Tabela de Cores",
        "[image] Resistor, 1ª banda: Amarelo",
    ])
    confere("main window role", janela(PRINCIPAL).getRoleName(), "frame")


def por_cor():
    aciona("Cor", PRINCIPAL)
    controle("Fechar", POR_COR)
    pyatspi.Registry.registerEventListener(
        ouve, "object:property-change", "object:value-changed")
    passos = {"1ª banda": 4, "2ª banda": 7, "3ª banda (multiplicador)": 3,
              "4ª banda (tolerância)": 4}
    for banda, vezes in passos.items():
        aciona_passos(controle(f"{banda}, posição", POR_COR, prefixo=True), "Increase", vezes)
    espera_nome(POR_COR, "1ª banda,", "1ª banda, posição 4 de 9")
    espera_nome(POR_COR, "4ª banda (tolerância),", "4ª banda (tolerância), posição 4 de 5")
    espera_nome(POR_COR, "4ª banda (tolerância):", "4ª banda (tolerância): Dourado")
    espera_nome(POR_COR, "Valores Tolerados", "Valores Tolerados: 5%")
    espera_nome(POR_COR, "de ", "de 44.650 ohms a 49.350 ohms")
    bombeia(1)
    pyatspi.Registry.deregisterEventListener(
        ouve, "object:property-change", "object:value-changed")

    confere_nomes(POR_COR, [
        "[image] 1ª banda: Amarelo", "[label] Amarelo",
        "[image] 2ª banda: Violeta", "[label] Violeta",
        "[image] 3ª banda (multiplicador): Laranja", "[label] Laranja",
        "[image] 4ª banda (tolerância): Dourado", "[label] Dourado",
        "[label] 4 — 1ª banda", "[label] 7 — 2ª banda", "[label] 000 — 3ª banda (multiplicador)",
        "[label] 5% — 4ª banda (tolerância)",
        "[label] 47.000 ohms — Valor comercial das séries E6, E12, E24 e E192",
        "[label] Valores Tolerados: 5%",
        "[label] de 44.650 ohms a 49.350 ohms",
        "[image] Resistor, 3ª banda (multiplicador): Laranja — " + DICA_DESENHO,
        "[spin button] 1ª banda, posição 4 de 9",
        "[spin button] 2ª banda, posição 7 de 9",
        "[spin button] 3ª banda (multiplicador), posição 3 de 9",
        "[spin button] 4ª banda (tolerância), posição 4 de 5",
        "[push button] Fechar — Fecha esta janela",
    ])
    print("== announced")
    print("\n".join(f"{tipo}: {nome}" for tipo, nome in anuncios))
    nomes_anunciados = [nome for tipo, nome in anuncios if tipo.endswith("accessible-name")]
    for esperado in ("47.000 ohms", "de 44.650 ohms a 49.350 ohms",
                     "4ª banda (tolerância): Dourado", "1ª banda, posição 4 de 9"):
        if esperado not in nomes_anunciados:
            falhas.append(f"no name-changed event announced {esperado!r}")
    if not any(tipo == "object:property-change:accessible-value" and ", posição " in nome
               for tipo, nome in anuncios):
        falhas.append("no value-changed event from the up-down controls")

    # The value interface steps too, and stops at the ends.
    multiplicador = controle("3ª banda (multiplicador), posição", POR_COR, prefixo=True)
    multiplicador.queryValue().currentValue = 2
    espera_nome(POR_COR, "3ª banda (multiplicador),", "3ª banda (multiplicador), posição 2 de 9")
    espera_nome(POR_COR, "4.700", "4.700 ohms")
    aciona_passos(controle("4ª banda (tolerância), posição", POR_COR, prefixo=True), "Increase", 3)
    espera_nome(POR_COR, "4ª banda (tolerância),", "4ª banda (tolerância), posição 5 de 5")
    fecha(POR_COR)


def por_cor_cinco_faixas():
    aciona("Cor", PRINCIPAL)
    espera_ativa(POR_COR)
    subprocess.run(["xdotool", "key", "ctrl+5"], check=True)
    cinco = titulo_de(POR_COR) + " (5 faixas)"
    espera(lambda: janela(cinco), f"window {cinco!r}")
    passos = {"1ª banda": 4, "2ª banda": 7, "3ª banda": 5, "4ª banda (multiplicador)": 1}
    for banda, vezes in passos.items():
        aciona_passos(controle(f"{banda}, posição", cinco, prefixo=True), "Increase", vezes)
    espera_nome(cinco, "4ª banda (multiplicador):", "4ª banda (multiplicador): Marrom")
    espera_nome(cinco, "4.750", "4.750 ohms")
    confere_nomes(cinco, [
        "[image] 3ª banda: Verde", "[label] Verde",
        "[label] 5 — 3ª banda", "[label] ×10 — 4ª banda (multiplicador)",
        "[label] 1% — 5ª banda (tolerância)",
        "[label] de 4.702,5 ohms a 4.797,5 ohms",
        "[image] Resistor, 5ª banda (tolerância): Marrom — " + DICA_DESENHO,
        "[spin button] 3ª banda, posição 5 de 9",
        "[spin button] 4ª banda (multiplicador), posição 1 de 12",
        "[spin button] 5ª banda (tolerância), posição 0 de 9",
        "[push button] Fechar — Fecha esta janela",
    ])
    espera_ativa(cinco)
    subprocess.run(["xdotool", "key", "ctrl+4"], check=True)
    espera_nome(POR_COR, "4ª banda (tolerância),", "4ª banda (tolerância), posição 0 de 5")
    fecha(POR_COR)


def por_valor():
    aciona("Valor", PRINCIPAL)
    confere_nomes(POR_VALOR, [
        "[combo box] 1ª banda", "[combo box] 2ª banda", "[combo box] 3ª banda (multiplicador)",
        "[combo box] 4ª banda (tolerância)",
        "[image] 1ª banda: Preto", "[image] 4ª banda (tolerância): Dourado",
        "[push button] Fechar — Fecha esta janela",
    ])
    if not any(n.name == "0 ohms 5%" for n in descendentes(janela(POR_VALOR))):
        falhas.append("the value window's value label does not read in ohms")
    fecha(POR_VALOR)


def tabela():
    aciona("Tabela", PRINCIPAL)
    confere_nomes(TABELA, [
        "[label] Tabela de Cores", "[label] Coluna Cor", "[label] Cor", "[label] Amarelo",
        "[label] Amarelo, Representação: amostra da cor",
        "[label] Amarelo, 3º Anel: x 10.000",
        "[label] Preto, 1º Anel: não se aplica",
        "[label] Dourado, 4º Anel: 5%",
        "[push button] Imprimir — Imprime a Tabela de Cores",
    ])
    aciona("Imprimir", TABELA)
    confere_nomes(VISUALIZACAO, [
        "[push button] Primeira página — Primeira página (Home)",
        "[push button] Ampliar — Ampliar (Ctrl++)",
        "[label] Página 1 de 1",
        "[push button] Imprimir — Imprimir (Ctrl+P)",
        "[push button] Fechar — Fechar (Esc)",
    ])
    fecha(VISUALIZACAO)
    fecha(TABELA)


def fecha(titulo):
    aciona("Fechar", titulo)
    espera_fechar(titulo)


def foto():
    """The reading is announced: the result's name changes to it."""
    pyatspi.Registry.registerEventListener(ouve, "object:property-change")
    aciona("OK", "Informação")
    leitura = ("Leitura: 4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, "
               "Dourado — 4K7, certeza ")
    controle(leitura, "foto", prefixo=True)
    bombeia(1)
    pyatspi.Registry.deregisterEventListener(ouve, "object:property-change")
    if not any(tipo.endswith("accessible-name") and nome.startswith(leitura)
               for tipo, nome in anuncios):
        falhas.append("the reading was not announced")
    linhas = le_janela("foto")
    for esperado in ("[image] Foto — Faixas: Amarelo, Violeta, Vermelho, Dourado",
                     "[push button] Abrir… — Abre uma foto (Ctrl+O); Ctrl+V lê a imagem copiada",
                     "[push button] Câmera — Lê o resistor ao vivo, pela câmera ou pelo microscópio",
                     "[push button] Inverter — Lê as faixas a partir da outra ponta",
                     "[push button] Usar nas faixas — Abre a janela Por Cor com estas faixas",
                     "[push button] Fechar — Fecha esta janela"):
        if esperado not in linhas:
            falhas.append(f"foto: no {esperado!r}")
    confere_nomes("foto", [])
    fecha("foto")


def sai():
    aciona("Sair", PRINCIPAL)
    aciona("Sim", "Confirmação")


if __name__ == "__main__":
    if sys.argv[1:] == ["foto"]:
        foto()
        sai()
        if falhas:
            sys.exit("FAIL:\n" + "\n".join(falhas))
        print("the photo window reads as expected")
        sys.exit(0)
    principal()
    por_cor()
    por_cor_cinco_faixas()
    por_valor()
    tabela()
    sai()
    if falhas:
        sys.exit("FAIL:\n" + "\n".join(falhas))
    print("every window reads as expected")
