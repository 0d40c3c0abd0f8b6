#!/usr/bin/env bash
# The command line's cost: wall time of `bandoro --valor 4k7` and `bandoro --cor ...` against
# bench/linha_minima (a bare Qt Core program printing one line), taking turns, with the
# medians of RUNS runs and their ratios.
#   linha_comando.sh BANDORO LINHA_MINIMA [RUNS]
# Build both in release mode first (README, "Benchmarks").
set -euo pipefail
bandoro=$1 minima=$2 vezes=${3:-101}
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/tests/sistema/servidores.sh"

# Microseconds one run takes, from start to exit.
uma_vez() {
    local inicio fim
    inicio=$(date +%s%N)
    "$@" >/dev/null
    fim=$(date +%s%N)
    echo $(((fim - inicio) / 1000))
}

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A comandos=(
    [minima]="$minima"
    [valor]="$bandoro --valor 4k7"
    [cores]="$bandoro --cor amarelo violeta preto marrom marrom"
)
declare -A tempos
for nome in minima valor cores; do uma_vez ${comandos[$nome]} >/dev/null; done # warms the caches
for _ in $(seq "$vezes"); do
    for nome in minima valor cores; do
        tempos[$nome]+="$(uma_vez ${comandos[$nome]}) "
    done
done
for nome in minima valor cores; do
    mediana=$(tr ' ' '\n' <<<"${tempos[$nome]}" | sed '/^$/d' | mediana)
    printf '%-7s %8.2f ms  %5.3f x the bare program  (%s; median of %d runs)\n' "$nome" \
        "$(awk -v m="$mediana" 'BEGIN { print m / 1000 }')" \
        "$(awk -v m="$mediana" -v b="$(tr ' ' '\n' <<<"${tempos[minima]}" | sed '/^$/d' | mediana)" \
            'BEGIN { print m / b }')" "${comandos[$nome]##*/}" "$vezes"
done
