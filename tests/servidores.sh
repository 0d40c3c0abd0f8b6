# Starts the real servers a test needs, each on a private display, socket or folder, and
# stops them all when the sourcing script exits, whether its tests passed or not.
# Source it, then call the inicia_* functions the test needs.

servidores_pasta=$(mktemp -d "${TMPDIR:-/tmp}/bandoro-servidores.XXXXXX")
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
# there for tests/atspi_bandoro.py to read and drive.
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

# Starts the program under test ($1) with the sanitizers writing to a report of this run's
# own; sets programa_pid and relatorio.
inicia_bandoro() {
    relatorio="$servidores_pasta/sanitizadores-$((++bandoro_execucoes)).log"
    inicia_programa env ASAN_OPTIONS="${ASAN_OPTIONS:-}:log_path=$relatorio" "$1"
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

# A private XDG_RUNTIME_DIR, where the accessibility bus and Wayland put their sockets.
prepara_pasta_runtime() {
    export XDG_RUNTIME_DIR="$servidores_pasta/runtime"
    mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
}

# An X server on the first free display; sets DISPLAY.
inicia_xvfb() {
    local arquivo="$servidores_pasta/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$arquivo" 2>/dev/null &
    servidores_pids+=($!)
    espera_arquivo "$arquivo"
    export DISPLAY=":$(head -n 1 "$arquivo")"
}

# A D-Bus session bus with the accessibility bus on it; sets DBUS_SESSION_BUS_ADDRESS and
# asks Qt to publish its accessibility tree.
inicia_dbus_acessibilidade() {
    local arquivo="$servidores_pasta/dbus"
    prepara_pasta_runtime
    dbus-daemon --session --nofork --address="unix:path=$servidores_pasta/bus" \
        --print-address=3 3>"$arquivo" 2>/dev/null &
    servidores_pids+=($!)
    espera_arquivo "$arquivo"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$servidores_pasta/bus"
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    servidores_pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}

# A headless Weston compositor on a private socket; sets WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR.
inicia_weston() {
    prepara_pasta_runtime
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
