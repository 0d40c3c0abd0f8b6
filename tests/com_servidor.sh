#!/usr/bin/env bash
# Runs a GUI test program on a real display server of its own and stops the server after.
#   com_servidor.sh xcb|wayland PROGRAM [ARGUMENTS...]
set -uo pipefail
plataforma=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/servidores.sh"
case "$plataforma" in
xcb) inicia_xvfb || exit 1 ;;
wayland) inicia_weston || exit 1 ;;
*) echo "unknown platform: $plataforma" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM="$plataforma"
"$@"
