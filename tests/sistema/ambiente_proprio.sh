#!/usr/bin/env bash
# Runs a test program in an environment of the suite's own (servidores.sh), with Qt on the
# platform named: offscreen, or a real display server that it starts on a private display
# or socket and stops after. VARIABLE=VALUE words before the program add to that
# environment. The test is skipped where what a --precisa names is not installed (fontes,
# the faces the design names; traducoes, Qt's own texts in Portuguese: servidores.sh), or
# where a locale it asks for (LC_ALL=...) is missing.
#   ambiente_proprio.sh [--precisa fontes|traducoes]... offscreen|xcb|wayland [VARIABLE=VALUE...]
#                       PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/servidores.sh"
while [ "$1" = --precisa ]; do
    "precisa_$2"
    shift 2
done
plataforma=$1
shift
for palavra in "$@"; do
    case "$palavra" in
    LC_ALL=*) precisa_localidade "${palavra#LC_ALL=}" ;;
    *=*) ;;
    *) break ;;
    esac
done
case "$plataforma" in
offscreen) ;;
xcb) inicia_xvfb || exit 1 ;;
wayland) inicia_weston || exit 1 ;;
*) echo "unknown platform: $plataforma" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM="$plataforma"

executa_teste "$@"
