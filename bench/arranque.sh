#!/usr/bin/env bash
# Start-up at the floor: for Bandoro and for bench/minimo (a bare Qt Widgets program showing
# one message box), the time from process start to the start-up message being mapped on an
# X server, and the resident memory at its peak by then; medians of RUNS runs and ratios.
#   arranque.sh BANDORO MINIMO [RUNS]
# Build both in release mode first (README, "Benchmarks").
set -euo pipefail
bandoro=$1 minimo=$2 vezes=${3:-15}
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/tests/sistema/servidores.sh"
inicia_xvfb
export QT_QPA_PLATFORM=xcb

# One run: prints "milliseconds peak-KB" once a top-level window is mapped.
uma_vez() {
    local eventos="$servidores_pasta/eventos" inicio fim pico
    xev -root -event substructure >"$eventos" &
    local espiao=$!
    sleep 0.2
    inicio=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    local programa=$!
    until grep -q '^MapNotify' "$eventos"; do sleep 0.001; done
    fim=$(date +%s%N)
    pico=$(awk '/^VmHWM:/ { print $2 }' "/proc/$programa/status")
    kill "$programa" "$espiao"
    wait "$programa" "$espiao" 2>/dev/null || true
    echo "$(((fim - inicio) / 1000000)) $pico"
}

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The two programs take turns, so that whatever else the machine does weighs on both alike.
declare -A resultados tempo memoria
uma_vez "$minimo" >/dev/null # warms the disk cache
uma_vez "$bandoro" >/dev/null
for _ in $(seq "$vezes"); do
    for nome in minimo bandoro; do
        resultados[$nome]+="$(uma_vez "${!nome}")"$'\n'
    done
done
for nome in minimo bandoro; do
    tempo[$nome]=$(sed '/^$/d' <<<"${resultados[$nome]}" | cut -d' ' -f1 | mediana)
    memoria[$nome]=$(sed '/^$/d' <<<"${resultados[$nome]}" | cut -d' ' -f2 | mediana)
    printf '%-8s start-up message mapped after %6s ms, peak resident %7s KB (medians of %d runs)\n' \
        "$nome" "${tempo[$nome]}" "${memoria[$nome]}" "$vezes"
done
awk -v tb="${tempo[bandoro]}" -v tm="${tempo[minimo]}" -v mb="${memoria[bandoro]}" \
    -v mm="${memoria[minimo]}" \
    'BEGIN { printf "ratios   time %.3f x, memory %.3f x the bare program\n", tb / tm, mb / mm }'
