#!/usr/bin/env bash
# The built program (sanitizer build) as a screen reader meets it: on a private X server
# with its own D-Bus session and accessibility bus, tests/sistema/leitor_de_tela.py reads every
# window's accessible tree, steps the colours window through the accessible actions alone,
# listens to what is announced and exits with "Sim". Passes only if that script passes and
# the program then ends with code 0 and nothing from the sanitizers.
#   leitor_de_tela.sh PROGRAM
set -euo pipefail
programa=$1
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$raiz/tests/sistema/servidores.sh"
precisa_python pyatspi:python3-pyatspi
precisa xdotool:xdotool
inicia_x11_acessivel

inicia_bandoro "$programa"
/usr/bin/python3 "$raiz/tests/sistema/leitor_de_tela.py"
espera_saida_limpa

# Started with a photo, as a file manager's «Abrir com» starts it.
inicia_bandoro "$programa" "$raiz/tests/fotos/sintetico-4k7.png"
/usr/bin/python3 "$raiz/tests/sistema/leitor_de_tela.py" foto
espera_saida_limpa
