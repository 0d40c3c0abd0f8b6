#!/usr/bin/env bash
# The built program (sanitizer build) on a real X server, driven only from outside with real
# input by tests/sistema/ponta_a_ponta_x11.py, then started again with --janela etiquetas, as the
# desktop's action does, and a third time to read a photo opened and pasted. Passes only if both scenarios pass and the program exits with 0 each
# time and the sanitizers report nothing.
#   ponta_a_ponta_x11.sh PROGRAM
set -euo pipefail
programa=$1
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$raiz/tests/sistema/servidores.sh"
precisa_python pyatspi:python3-pyatspi
precisa xdotool:xdotool import:imagemagick xclip:xclip
# The start-up message it expects is the one without the warning that Symbol is missing.
precisa_fontes
inicia_x11_acessivel

inicia_bandoro "$programa"
/usr/bin/python3 "$raiz/tests/sistema/ponta_a_ponta_x11.py" "$programa_pid"
espera_saida_limpa

inicia_bandoro "$programa" --janela etiquetas
/usr/bin/python3 "$raiz/tests/sistema/ponta_a_ponta_x11.py" "$programa_pid" etiquetas
espera_saida_limpa

inicia_bandoro "$programa"
/usr/bin/python3 "$raiz/tests/sistema/ponta_a_ponta_x11.py" "$programa_pid" foto "$raiz/tests/fotos"
espera_saida_limpa
