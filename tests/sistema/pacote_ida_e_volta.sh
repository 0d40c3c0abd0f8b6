#!/usr/bin/env bash
# The package's round trip on this machine: build the .deb, install it with apt, start the
# installed program from the PATH on a private X server, read its start-up message through
# the accessibility bus (no Symbol warning: the program found Wine's faces by itself), open
# the print preview (a module the program loads from its installed place), close it all,
# purge the package and check that none of its files is left.
# Installs and removes a system package, so it runs only as root; skipped otherwise, and
# where the tools that build, check or drive the package are missing.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
leitor=(/usr/bin/python3 "$raiz/tests/sistema/atspi_bandoro.py")
source "$raiz/tests/sistema/servidores.sh"
[ "$(id -u)" -eq 0 ] || pula "needs root to install the package"
precisa dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian fc-list:fontconfig
precisa_python pyatspi:python3-pyatspi
# The servers the installed program runs on, started first: one that is missing skips the
# test before the package is built.
inicia_x11_acessivel

"$raiz/scripts/package" >"$servidores_pasta/package.log" 2>&1 ||
    { tail -n 40 "$servidores_pasta/package.log"; exit 1; }
pacote=$(sed -n 's/^Pacote: //p' "$servidores_pasta/package.log")
mapfile -t arquivos < <(dpkg-deb -c "$pacote" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')

# Nothing outside the package provides the faces: the program registers them itself.
if fc-list : family | grep -qix 'symbol'; then
    echo "this machine has a system-wide Symbol family: the test would prove nothing" >&2
    exit 1
fi

instala() { DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$pacote" >/dev/null; }
instala || { apt-get update -q >/dev/null && instala; }
desinstala() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -q bandoro >/dev/null 2>&1 || true; }
trap 'desinstala; para_servidores' EXIT
[ "$(command -v bandoro)" = /usr/bin/bandoro ]

inicia_programa bandoro
mensagem=$("${leitor[@]}" texto-alerta "Informação" -- aciona OK "Informação" -- visualiza-e-encerra)
case "$mensagem" in
Atenção*) echo "the start-up message warns that Symbol is missing:"; echo "$mensagem"; exit 1 ;;
"Bandoro "*) ;;
*) echo "unexpected start-up message:"; echo "$mensagem"; exit 1 ;;
esac
wait "$programa_pid"

desinstala
estado=$(dpkg-query -W -f='${db:Status-Status}' bandoro 2>/dev/null || true)
case "$estado" in "" | not-installed) ;; *) echo "after purge the package is $estado"; exit 1 ;; esac
restantes=0
for arquivo in "${arquivos[@]}"; do
    [ -e "$arquivo" ] && { echo "left behind: $arquivo"; restantes=1; }
done
[ -e /usr/share/doc/bandoro ] && { echo "left behind: /usr/share/doc/bandoro"; restantes=1; }
[ "$restantes" -eq 0 ]
echo "installed, started without the Symbol warning, closed and purged: ${#arquivos[@]} files"
