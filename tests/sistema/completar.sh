#!/usr/bin/env bash
# The bash completion of the command line: what Tab offers after a few partial command lines.
#   completar.sh COMPLETION_FILE
set -euo pipefail
source "$1"
falhas=0

# Offers for the words given, the last one being completed.
oferece() {
    COMP_WORDS=(bandoro "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _bandoro
    echo "${COMPREPLY[*]}"
}

confere() {
    local esperado=$1 obtido
    shift
    obtido=$(oferece "$@")
    if [[ $obtido != "$esperado" ]]; then
        echo "bandoro $*<Tab>: expected '$esperado', got '$obtido'"
        falhas=$((falhas + 1))
    fi
}

confere "--cor --candidatos" --c
confere "--tolerancia --tcr" --t
confere "3 4 5 6" --valor 4k7 --faixas ""
confere "vermelho verde violeta" --cor amarelo v
confere "vermelho verde" --cor AMARELO VER
confere "rosa" --cor r
confere "--valor --valores --version" --cor preto --v
confere "--smd --serie --saida" --s
confere "E12 E192" --etiquetas --serie e1
confere "pimaco-a4256 pimaco-6180" --etiquetas --folha p
confere "smd" --janela s
confere "foto" --janela f
confere "1 2 3 4 5" --foto x.jpg --candidatos ""
confere "" --smd ""
confere "" --valor ""
# --foto offers the images and the folders, not other files.
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
mkdir "$pasta/fotos" && touch "$pasta/resistor.JPG" "$pasta/r2.png" "$pasta/notas.txt"
oferecidos=$(oferece --foto "$pasta/" | tr ' ' '\n' | sort | paste -sd' ')
if [[ $oferecidos != "$pasta/fotos $pasta/r2.png $pasta/resistor.JPG" ]]; then
    echo "bandoro --foto $pasta/<Tab>: got '$oferecidos'"
    falhas=$((falhas + 1))
fi
[[ $(complete -p bandoro) == "complete -F _bandoro bandoro" ]] || { echo "not registered"; falhas=$((falhas + 1)); }
((falhas == 0)) && echo "every completion as expected"
exit $((falhas > 0))
