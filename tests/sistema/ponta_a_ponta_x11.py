"""The running program driven only from outside with real input (xdotool through XTEST):
start-up message, the colours window stepped to 4-7-3-Dourado, a value picked in the value
window, the table and its preview, and the exit question answered "Não" and then "Sim".
Where to click comes from the accessibility tree (the names the program gives its controls
and their places on the screen); results are read back from it and from screen pixels.
Exits non-zero on the first mismatch.

    ponta_a_ponta_x11.py PROGRAM_PID
    ponta_a_ponta_x11.py PROGRAM_PID etiquetas   (the program started with --janela etiquetas)

With "etiquetas": the start-up message, then the labels window opening by itself over the
main one, its count, closed with "Fechar", and the exit.

    ponta_a_ponta_x11.py PROGRAM_PID foto IMAGES_FOLDER

With "foto": the photo window opened from the main window's context menu, a photo opened with Ctrl+O through the file
dialog and read, read from the other end with Alt+I, an image put on the clipboard by xclip pasted
with Ctrl+V and read again, and the exit.
"""
import os
import subprocess
import sys
import time

from atspi_bandoro import controle, espera, espera_ativa, espera_fechar, ponto, texto_do_alerta, titulo

PAPEIS = ["1ª banda", "2ª banda", "3ª banda (multiplicador)", "4ª banda (tolerância)"]
VISUALIZACAO = "Bandoro - Tabela de Cores dos Resistores"


def falha(mensagem):
    sys.exit(f"FAIL: {mensagem}")


def confere(o_que, obtido, esperado):
    if obtido != esperado:
        falha(f"{o_que}: expected «{esperado}», got «{obtido}»")


def xdotool(*argumentos):
    subprocess.run(["xdotool", *argumentos], check=True)


def clica_em(x, y):
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.05)


def clica(nome, janela_):
    clica_em(*ponto(controle(nome, janela_)))


def teclas(janela_, *nomes):
    """Types the keys into the window `janela_` once it has the keyboard."""
    espera_ativa(janela_)
    xdotool("key", *nomes)


def pixel(x, y):
    """The colour of one screen pixel, as "r,g,b"."""
    saida = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                            "txt:-"], check=True, capture_output=True, text=True).stdout
    linha = saida.splitlines()[-1]
    return linha[linha.index("(") + 1:linha.index(")")].replace(" ", "")


def inicio():
    mensagem = texto_do_alerta("Informação")
    clica("OK", "Informação")
    confere("start-up message", mensagem.split("\n")[0], titulo("principal"))


def por_cor():
    clica("Cor", "principal")
    for papel, passos in zip(PAPEIS, [4, 7, 3, 4]):
        # The upper half of an up-down control steps up.
        seta = ponto(controle(f"{papel}, posição", "por-cor", prefixo=True), 0.5, 0.25)
        for _ in range(passos):
            clica_em(*seta)
    confere("lbFinal", controle("47.000", "por-cor", prefixo=True).name, "47.000 ohms")
    confere("lbValoresTolerados", controle("de 44.650", "por-cor", prefixo=True).name,
            "de 44.650 ohms a 49.350 ohms")
    cores = {"Amarelo": "255,255,0", "Violeta": "177,49,191", "Laranja": "223,136,40",
             "Dourado": "210,188,34"}
    for papel, (cor, rgb) in zip(PAPEIS, cores.items()):
        confere(f"swatch {papel}", pixel(*ponto(controle(f"{papel}: {cor}", "por-cor"))), rgb)
    teclas("por-cor", "alt+f")
    espera_fechar("por-cor")


def por_valor():
    clica("Valor", "principal")
    for papel, descidas in zip(PAPEIS[:3], [4, 7, 3]):
        clica(papel, "por-valor")
        teclas("por-valor", *["Down"] * descidas, "Return")
    confere("lbValorCalculado", controle("47.000", "por-valor", prefixo=True).name,
            "47.000 ohms 5%")
    teclas("por-valor", "alt+f")
    espera_fechar("por-valor")


def tabela():
    clica("Tabela", "principal")
    teclas("tabela", "alt+i")
    controle("Página do relatório", VISUALIZACAO)
    teclas(VISUALIZACAO, "Escape")
    espera_fechar(VISUALIZACAO)
    clica("Fechar", "tabela")
    espera_fechar("tabela")


def sai(programa):
    clica("Sair", "principal")
    teclas("Confirmação", "alt+n")
    espera_fechar("Confirmação")
    try:
        os.kill(programa, 0)
    except ProcessLookupError:
        falha("the program ended on «Não»")
    clica("Sair", "principal")
    teclas("Confirmação", "alt+s")


def janela_pedida():
    controle("61 etiquetas em 2 folhas", "etiquetas")
    clica("Fechar", "etiquetas")
    espera_fechar("etiquetas")


def foto(pasta):
    leitura = "Leitura: 4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7"
    # The right button anywhere on the main window lists the windows; the menu takes the
    # keyboard, and F is «&Foto…»'s key.
    x, y = ponto(controle("Sair", "principal"))
    xdotool("mousemove", str(x), str(y - 60), "click", "3")
    time.sleep(0.5)
    xdotool("key", "f")
    teclas("foto", "ctrl+o")
    espera_ativa("Abrir foto")
    xdotool("type", "--delay", "20", os.path.join(pasta, "sintetico-4k7-cmyk.jpg"))
    xdotool("key", "Return")
    espera_fechar("Abrir foto")
    controle(leitura, "foto", prefixo=True)
    # With no window manager to give the keyboard back when the dialog closes, a click on the
    # window's text takes it there.
    clica_em(*ponto(controle("certeza ", "foto", prefixo=True)))
    # From the gold end: another reading.
    teclas("foto", "alt+i")
    espera(lambda: True if not controle("Leitura: ", "foto", prefixo=True).name.startswith(
        leitura) else None, "the reading from the other end")
    # An image on the clipboard, as a screenshot tool leaves it; xclip serves it until another
    # owner takes the clipboard.
    with open(os.path.join(pasta, "sintetico-4k7.png"), "rb") as imagem:
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i"],
                       stdin=imagem, check=True)
    teclas("foto", "ctrl+v")
    controle(leitura, "foto", prefixo=True)
    clica("Fechar", "foto")
    espera_fechar("foto")


if __name__ == "__main__":
    if sys.argv[2:] == ["etiquetas"]:
        inicio()
        janela_pedida()
        sai(int(sys.argv[1]))
        print("driven from outside: --janela etiquetas opened the labels window after start-up")
        sys.exit(0)
    if sys.argv[2:3] == ["foto"]:
        inicio()
        foto(sys.argv[3])
        sai(int(sys.argv[1]))
        print("driven from outside: the context menu's Foto…, a photo opened through the dialog and read, "
              "inverted, an image pasted from the clipboard and read, exit")
        sys.exit(0)
    inicio()
    por_cor()
    por_valor()
    tabela()
    sai(int(sys.argv[1]))
    print("driven from outside: start-up, colours 4-7-3-Dourado, value 47.000, table, preview, "
          "exit")
