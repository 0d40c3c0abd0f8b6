#!/usr/bin/env bash
# The exit path, RUNS times (50 unless told): the built program (sanitizer build) on a real
# X server opens the table and its preview, closes them and exits. Each run must end with
# code 0, with no thread left to stop LeakSanitizer's check at exit and nothing for the
# sanitizers to report.
#   saida_limpa.sh PROGRAM [RUNS]
set -euo pipefail
programa=$1
vezes=${2:-50}
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
leitor=(/usr/bin/python3 "$raiz/tests/sistema/atspi_bandoro.py")
source "$raiz/tests/sistema/servidores.sh"
precisa_python pyatspi:python3-pyatspi
inicia_x11_acessivel

for vez in $(seq "$vezes"); do
    inicia_bandoro "$programa"
    "${leitor[@]}" aciona OK "Informação" -- visualiza-e-encerra
    espera_saida_limpa || { echo "in run $vez" >&2; exit 1; }
done
echo "$vezes clean exits after the preview"
