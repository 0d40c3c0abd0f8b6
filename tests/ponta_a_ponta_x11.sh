#!/usr/bin/env bash
# The built program (sanitizer build) on a real X server, driven only from outside with
# real input (xdotool through XTEST): start-up message, the colours window stepped to
# 4-7-3-Dourado, a value picked in the value window, the table and its preview, and the
# exit question answered "Não" and then "Sim". Results are read back through the
# accessibility bus and from screen pixels. Passes only if the program exits with 0 and the
# sanitizers report nothing.
#   ponta_a_ponta_x11.sh PROGRAM
set -euo pipefail
programa=$1
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
leitor=(/usr/bin/python3 "$raiz/tests/atspi_bandoro.py")
source "$raiz/tests/servidores.sh"
inicia_x11_acessivel

falha() { echo "FAIL: $*" >&2; exit 1; }

# Client-area origin of the window titled $1 (there is no window manager to add a frame).
origem() {
    local janela
    janela=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$janela")"
    echo "$X $Y"
}

# Clicks at a point given in the window's own pixels.
clica() {
    local x0 y0
    read -r x0 y0 < <(origem "$1")
    xdotool mousemove $((x0 + $2)) $((y0 + $3)) click 1
    sleep 0.05
}

# Clicks the control the accessibility tree names $1 (in the window titled $2).
clica_controle() {
    local x y
    read -r x y < <("${leitor[@]}" centro "$1" "$2")
    xdotool mousemove "$x" "$y" click 1
}

# The colour of one screen pixel, as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/^0,0: *(\([0-9,]*\)).*/\1/p'
}

# Waits up to 10 s for the window titled $1 to go away.
espera_fechar() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    falha "the window «$1» stayed open"
}

confere() { [ "$2" = "$3" ] || falha "$1: expected «$3», got «$2»"; }

inicia_bandoro "$programa"

texto=$("${leitor[@]}" texto-alerta "Informação")
confere "start-up message" "${texto%%$'\n'*}" "Bandoro 3.1"
clica_controle OK "Informação"

# Identify by colours: up arrows stepped 4, 7, 3 and 4 times.
clica_controle "Cor" "Bandoro 3.1"
passos=(4 7 3 4)
setas_x=(103 223 343 463)
for banda in 0 1 2 3; do
    for _ in $(seq "${passos[banda]}"); do clica "Bandoro 3.1 - Por Cor" "${setas_x[banda]}" 38; done
done
confere "lbFinal" "$("${leitor[@]}" nome "47.000" "Bandoro 3.1 - Por Cor")" "47.000 ohms"
confere "lbValoresTolerados" "$("${leitor[@]}" nome "de 44.650" "Bandoro 3.1 - Por Cor")" \
    "de 44.650 ohms a 49.350 ohms"
read -r x0 y0 < <(origem "Bandoro 3.1 - Por Cor")
confere "swatch 1" "$(pixel $((x0 + 50)) $((y0 + 50)))" "255,255,0"
confere "swatch 2" "$(pixel $((x0 + 170)) $((y0 + 50)))" "177,49,191"
confere "swatch 3" "$(pixel $((x0 + 290)) $((y0 + 50)))" "223,136,40"
confere "swatch 4" "$(pixel $((x0 + 410)) $((y0 + 50)))" "210,188,34"
xdotool key alt+f
espera_fechar "Bandoro 3.1 - Por Cor"

# Identify by value: "4" in the first list, then "7" and ".000" by keyboard.
clica_controle "Valor" "Bandoro 3.1"
clica "Bandoro 3.1 - Por Valor" 30 45
xdotool key Down Down Down Down Return
clica "Bandoro 3.1 - Por Valor" 80 45
xdotool key Down Down Down Down Down Down Down Return
clica "Bandoro 3.1 - Por Valor" 180 45
xdotool key Down Down Down Return
confere "lbValorCalculado" "$("${leitor[@]}" nome "47.000" "Bandoro 3.1 - Por Valor")" "47.000 ohms 5%"
xdotool key alt+f
espera_fechar "Bandoro 3.1 - Por Valor"

# The table and its preview.
clica_controle "Tabela" "Bandoro 3.1"
xdotool search --sync --onlyvisible --name "^Bandoro 3.1 - Tabela de Cores\$" >/dev/null
xdotool key alt+i
xdotool search --sync --onlyvisible --name "^Bandoro - Tabela de Cores dos Resistores\$" >/dev/null
"${leitor[@]}" nome "Página do relatório" >/dev/null
xdotool key Escape
espera_fechar "Bandoro - Tabela de Cores dos Resistores"
clica "Bandoro 3.1 - Tabela de Cores" 559 392
espera_fechar "Bandoro 3.1 - Tabela de Cores"

# The exit question: "Não" keeps the program, "Sim" ends it.
clica_controle "Sair" "Bandoro 3.1"
xdotool search --sync --onlyvisible --name "^Confirmação\$" >/dev/null
xdotool key alt+n
espera_fechar "Confirmação"
kill -0 "$programa_pid" || falha "the program ended on «Não»"
clica_controle "Sair" "Bandoro 3.1"
xdotool search --sync --onlyvisible --name "^Confirmação\$" >/dev/null
xdotool key alt+s

espera_saida_limpa
echo "driven from outside: start-up, colours 4-7-3-Dourado, value 47.000, table, preview, exit"
