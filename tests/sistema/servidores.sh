# Gives a test an environment of the suite's own and starts the real servers it needs, each
# on a private display, socket or folder; stops them all when the sourcing script exits,
# whether its tests passed or not. Source it, then call the inicia_* functions the test needs.
#
# Nothing of the machine's environment reaches a test: sourcing this re-runs the sourcing
# script with only the variables set below. The test gets its own HOME and XDG folders (no
# user setting, theme or font cache of the machine's can change a result), the C.UTF-8
# locale, no display until it starts one, no print system until it starts one, and a D-Bus
# session bus of its own, so that nothing in it ever tries to autolaunch one.
#
# What a test needs and the machine lacks skips it (exit code 77, which CTest counts as
# skipped), naming the Debian package to install.
if [ "${BANDORO_AMBIENTE_PROPRIO:-}" != 1 ]; then
    exec env -i BANDORO_AMBIENTE_PROPRIO=1 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        "$BASH" "$0" "$@"
fi

servidores_pasta=$(mktemp -d /tmp/bandoro-servidores.XXXXXX)
servidores_pids=()
bandoro_execucoes=0

para_servidores() {
    set +e
    local pid
    for ((i = ${#servidores_pids[@]} - 1; i >= 0; i--)); do
        pid=${servidores_pids[i]}
        kill "$pid" 2>/dev/null && { timeout 5 tail --pid="$pid" -f /dev/null || kill -9 "$pid"; }
    done 2>/dev/null
    rm -rf "$servidores_pasta"
}
trap para_servidores EXIT
trap 'exit 130' INT TERM
# In a test that stops at its first failing check, say which check that was.
[[ $- == *e* ]] && trap 'echo "FAIL: ${0##*/} line $LINENO: $BASH_COMMAND" >&2' ERR

# Skips the test, saying why.
pula() {
    echo "SKIP: $*"
    exit 77
}

# Skips the test unless every PROGRAM:PACKAGE's program is found; PACKAGE is the Debian
# package that brings it.
precisa() {
    local par caminho
    for par in "$@"; do
        caminho=$(command -v "${par%%:*}") && [ -x "$caminho" ] ||
            pula "${par%%:*} not found: install the Debian package ${par#*:}"
    done
}

# Skips the test unless Python 3 imports every MODULE:PACKAGE's module.
precisa_python() {
    precisa python3:python3
    local par
    for par in "$@"; do
        python3 -c "import ${par%%:*}" 2>/dev/null ||
            pula "Python's ${par%%:*} not found: install the Debian package ${par#*:}"
    done
}

# Skips the test unless the machine has the locale named (en_US.UTF-8 as locale -a writes
# it, en_US.utf8).
precisa_localidade() {
    local nome=${1,,}
    locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "${nome/utf-8/utf8}" ||
        pula "no locale $1: install the Debian package locales and generate it (see /etc/locale.gen)"
}

# Skips the test unless the faces the design names can be drawn: Wine's Symbol and MS Sans
# Serif, which Bandoro registers from their Debian folder, and Arial's metric twin, which
# fontconfig gives for Arial.
precisa_fontes() {
    [ -e /usr/share/wine/fonts/symbol.ttf ] ||
        pula "Wine's typefaces not found: install the Debian package fonts-wine"
    [ -e /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf ] ||
        pula "Liberation Sans (Arial's metric twin) not found: install the Debian package fonts-liberation"
}

# Skips the test unless Qt's own texts in Portuguese (its dialogs' buttons, part of the
# command line's help), which the program loads from Qt's folder, are installed.
precisa_traducoes() {
    [ -e /usr/share/qt6/translations/qtbase_pt_BR.qm ] ||
        pula "Qt's texts in Portuguese not found: install the Debian package qt6-translations-l10n"
}

# Waits up to 10 s for a file to have content (a server writes it once it is ready).
espera_arquivo() {
    local arquivo=$1
    for _ in $(seq 100); do
        [ -s "$arquivo" ] && return 0
        sleep 0.1
    done
    echo "server did not start: $arquivo stayed empty" >&2
    return 1
}

# Waits up to 10 s for a server's socket; else shows the server's log ($2) and fails.
espera_soquete() {
    for _ in $(seq 100); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    echo "server did not start: no socket $1" >&2
    cat "$2" >&2
    return 1
}

# An X server with the accessibility bus, for the real program: Qt on xcb publishes its tree
# there for tests/sistema/atspi_bandoro.py to read and drive.
inicia_x11_acessivel() {
    inicia_xvfb
    inicia_dbus_acessibilidade
    export QT_QPA_PLATFORM=xcb
}

# Starts a program in the background that is stopped with the servers (first, before the
# servers it uses); sets programa_pid.
inicia_programa() {
    "$@" &
    programa_pid=$!
    servidores_pids+=($programa_pid)
}

# Starts the program under test ($1, with its arguments) with the sanitizers writing to a report of this run's
# own; sets programa_pid and relatorio.
inicia_bandoro() {
    relatorio="$servidores_pasta/sanitizadores-$((++bandoro_execucoes)).log"
    inicia_programa env ASAN_OPTIONS="${ASAN_OPTIONS:-}:log_path=$relatorio" "$@"
}

# Waits for the program started by inicia_bandoro to end; fails, saying why, unless it
# exited with 0 and the sanitizers reported nothing.
espera_saida_limpa() {
    local codigo=0
    wait "$programa_pid" || codigo=$?
    if compgen -G "$relatorio*" >/dev/null; then
        cat "$relatorio"* >&2
        echo "FAIL: the sanitizers reported the above" >&2
        return 1
    fi
    [ "$codigo" -eq 0 ] || { echo "FAIL: the program ended with code $codigo" >&2; return 1; }
}

# An X server on the first free display; sets DISPLAY.
inicia_xvfb() {
    precisa Xvfb:xvfb
    local arquivo="$servidores_pasta/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$arquivo" 2>/dev/null &
    servidores_pids+=($!)
    espera_arquivo "$arquivo"
    export DISPLAY=":$(head -n 1 "$arquivo")"
}

# A D-Bus session bus of the test's own; sets DBUS_SESSION_BUS_ADDRESS. Nothing is started
# on it on demand (no service folders): what runs is what the test starts. On a machine
# without D-Bus's daemon the test has no bus at all, which is as private: none can be
# autolaunched there either.
inicia_dbus_sessao() {
    [ -x "$(command -v dbus-daemon)" ] || return 0
    local arquivo="$servidores_pasta/dbus"
    cat >"$servidores_pasta/sessao.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$servidores_pasta/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$servidores_pasta/sessao.conf" --nofork --print-address=3 \
        3>"$arquivo" 2>/dev/null &
    servidores_pids+=($!)
    espera_arquivo "$arquivo" || return 1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$servidores_pasta/bus"
}

# The accessibility bus on the session bus; asks Qt to publish its accessibility tree.
inicia_dbus_acessibilidade() {
    precisa dbus-daemon:dbus /usr/libexec/at-spi-bus-launcher:at-spi2-core
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    servidores_pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}

# A headless Weston compositor on a private socket; sets WAYLAND_DISPLAY.
inicia_weston() {
    precisa weston:weston
    local soquete="bandoro-$$"
    weston --backend=headless-backend.so --socket="$soquete" --idle-time=0 \
        --no-config --log="$servidores_pasta/weston.log" &
    servidores_pids+=($!)
    espera_soquete "$XDG_RUNTIME_DIR/$soquete" "$servidores_pasta/weston.log" || return 1
    export WAYLAND_DISPLAY="$soquete"
}

# A CUPS scheduler of our own: configuration, spool and logs in a private folder, listening
# only on a private socket; sets CUPS_SERVER so that CUPS clients (Qt's print support
# included) talk to it. Queues are added with lpadmin.
inicia_cups() {
    precisa cupsd:cups lpadmin:cups-client
    local raiz="$servidores_pasta/cups"
    mkdir -p "$raiz"/{conf,spool,cache,state,log,tmp}
    # The filters run as the lp user: they must reach the PPD and a temporary folder.
    chmod o+x "$servidores_pasta"
    chmod 1777 "$raiz/tmp"
    cat >"$raiz/conf/cupsd.conf" <<CONF
Listen $raiz/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$raiz/conf/cups-files.conf" <<CONF
ServerRoot $raiz/conf
RequestRoot $raiz/spool
CacheDir $raiz/cache
StateDir $raiz/state
TempDir $raiz/tmp
AccessLog $raiz/log/access_log
ErrorLog $raiz/log/error_log
PageLog $raiz/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF
    cupsd -f -c "$raiz/conf/cupsd.conf" -s "$raiz/conf/cups-files.conf" &
    servidores_pids+=($!)
    espera_soquete "$raiz/cups.sock" "$raiz/log/error_log" || return 1
    export CUPS_SERVER="$raiz/cups.sock"
}

# Runs a test program with the VARIABLE=VALUE words given and returns its exit code, or skips
# the test where Qt has no plugin for the platform asked for. The program's own code 77 (Qt
# Test's count of failures) is returned as 1, so that only a skip reads as one. Two
# crashes that are not the test's get up to two more runs, each said in the log; no other
# failure does. Each is recognised by its own message:
# - Qt 6.4's Wayland client handles frame callbacks on a thread of its own and now and then
#   destroys one twice (libwayland aborts in wl_proxy_unref); a later Qt fixed it. On a loaded
#   machine it has struck twice running, at the same place of one test;
# - LeakSanitizer's own tracer, stopping the threads for the check at exit, can crash when a
#   library's thread is ending just then: the leak check itself never ran.
executa_teste() {
    local erros="$servidores_pasta/erros" codigo vez
    for vez in 1 2 3; do
        if [ "$vez" -gt 1 ]; then
            echo "NOTE: the crash above is Qt's or the leak checker's, not the test's:" \
                "running again" >&2
        fi
        { env "$@" 2>&1 1>&3 3>&- | tee "$erros" >&2; } 3>&1
        codigo=${PIPESTATUS[0]}
        [ "$codigo" -ne 0 ] && {
            grep -q "LeakSanitizer has encountered a fatal error" "$erros" ||
                { [ "$QT_QPA_PLATFORM" = wayland ] &&
                    grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0' failed" "$erros"; }
        } || break
    done
    if [ "$codigo" -ne 0 ] && [ "$QT_QPA_PLATFORM" = wayland ] &&
        grep -q 'Could not find the Qt platform plugin "wayland"' "$erros"; then
        pula "Qt's Wayland platform plugin not found: install the Debian package qt6-wayland"
    fi
    [ "$codigo" -eq 77 ] && codigo=1
    return "$codigo"
}

# The test's own home, settings, caches and runtime folder.
export HOME="$servidores_pasta/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$servidores_pasta/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8
# The test drivers in Python leave no compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1
# Qt draws without a display server unless the test starts one; no print system is seen
# unless the test starts its own.
export QT_QPA_PLATFORM=offscreen
export CUPS_SERVER="$servidores_pasta/sem-cups"
# The sanitizers' settings for the sanitizer build, with the suite's known leaks of others.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
inicia_dbus_sessao || exit 1
