#!/usr/bin/env bash
# Runs a test program against a CUPS scheduler of its own with one PDF queue, "Bandoro",
# whose default paper is Letter (CUPS's Generic PDF Printer driver on a file: device).
# The program finds the file the queue prints to in BANDORO_SAIDA_IMPRESSORA; it runs in the
# suite's own environment (servidores.sh), offscreen, with the VARIABLE=VALUE words given.
# --precisa as for ambiente_proprio.sh.
#   com_cups.sh [--precisa fontes|traducoes]... [VARIABLE=VALUE...] PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/servidores.sh"
while [ "$1" = --precisa ]; do
    "precisa_$2"
    shift 2
done
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -e "$ppd" ] || pula "CUPS's PDF printer driver not found: install the Debian package cups-filters"
inicia_cups || exit 1
saida="$servidores_pasta/impresso"
mkdir -m 0777 "$saida"
export BANDORO_SAIDA_IMPRESSORA="$saida/bandoro.pdf"
lpadmin -p Bandoro -E -v "file://$BANDORO_SAIDA_IMPRESSORA" -P "$ppd" 2>/dev/null || exit 1
lpadmin -d Bandoro || exit 1
executa_teste "$@"
