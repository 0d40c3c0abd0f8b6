#!/usr/bin/env bash
# Runs a test program in an environment of the suite's own (scripts/servidores.sh), with Qt on
# the platform named: offscreen, or a real display server that it starts on a private display
# or socket and stops after. VARIABLE=VALUE words before the program add to that environment.
#   ambiente_proprio.sh offscreen|xcb|wayland [VARIABLE=VALUE...] PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/servidores.sh"
plataforma=$1
shift
case "$plataforma" in
offscreen) ;;
xcb) inicia_xvfb || exit 1 ;;
wayland) inicia_weston || exit 1 ;;
*) echo "unknown platform: $plataforma" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM="$plataforma"

erros="$servidores_pasta/erros"
{ env "$@" 2>&1 1>&3 3>&- | tee "$erros" >&2; } 3>&1
codigo=${PIPESTATUS[0]}
# Two crashes that are not the test's get one more run, said in the log; no other failure
# does. Each is recognised by its own message:
# - Qt 6.4's Wayland client handles frame callbacks on a thread of its own and now and then
#   destroys one twice (libwayland aborts in wl_proxy_unref); a later Qt fixed it;
# - LeakSanitizer's own tracer, stopping the threads for the check at exit, can crash when a
#   library's thread is ending just then: the leak check itself never ran.
crash_alheio() {
    grep -q "LeakSanitizer has encountered a fatal error" "$erros" ||
        { [ "$plataforma" = wayland ] &&
            grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0' failed" "$erros"; }
}
if [ "$codigo" -ne 0 ] && crash_alheio; then
    echo "NOTE: the crash above is Qt's or the leak checker's, not the test's: running again" >&2
    env "$@"
    codigo=$?
fi
exit "$codigo"
