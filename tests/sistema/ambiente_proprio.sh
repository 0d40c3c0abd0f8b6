#!/usr/bin/env bash
# Runs a test program in an environment of the suite's own (servidores.sh), with Qt on the
# platform named: offscreen, or a real display server that it starts on a private display
# or socket and stops after. VARIABLE=VALUE words before the program add to that
# environment. With --fontes, the test is skipped where the faces the design names are not
# installed; so it is where a locale it asks for (LC_ALL=...) is missing.
#   ambiente_proprio.sh [--fontes] offscreen|xcb|wayland [VARIABLE=VALUE...] PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/servidores.sh"
if [ "$1" = --fontes ]; then
    precisa_fontes
    shift
fi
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
