#!/usr/bin/env bash
# The Windows build, proven under Wine, when scripts/package-windows has made it (skipped,
# saying so, otherwise; with --exige, as in CI, its absence fails): the cross-built suites
# pass offscreen; the installer installs silently into a private Wine prefix, with every
# library its programs and plugins import, and adds its folder to the user's PATH; the
# installed program carries its icon and version; typed in cmd.exe, `bandoro` (found by
# PATH, bandoro.com) answers command lines on the console's standard output and error with
# the status %ERRORLEVEL% shows, reads a photo, and starts the windows without waiting for
# them; on a real console in code page 850, as in Brazil, its «Ω», «—» and accents show as
# they are, and its output redirected to a file is the same UTF-8 as on Linux; the program
# starts on a private X server with the real windows platform, answers its start-up message
# and has its colours window stepped to 4-7-3-Dourado through real input, reading 47.000,
# reads a photo opened through the photo window's file dialog, and shows the colour chart's
# preview, which saves it as PDF; and the uninstaller leaves nothing behind, the user's PATH
# as it was before. Screenshots, and the PDF the program saved, go to SCREENSHOTS_DIR when
# given.
#   sob_wine.sh [--exige] BUILD_WINDOWS_DIR [SCREENSHOTS_DIR]
set -euo pipefail
exige=
if [ "${1:-}" = --exige ]; then
    exige=1
    shift
fi
# The folder need not exist: without it there is no Windows build, which is said below.
windows=$(realpath -m "$1")
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
versao=$(sed -n 's/^project(Bandoro VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
instalador="$windows/Bandoro-$versao-setup.exe"
if [ ! -e "$instalador" ]; then
    if [ -n "$exige" ]; then
        echo "FAIL: no Windows build ($instalador)" >&2
        exit 1
    fi
    echo "SKIP: no Windows build ($instalador): scripts/package-windows makes it"
    exit 77
fi
capturas=${2:-}
source "$raiz/tests/sistema/servidores.sh"
falhas=0
falha() { echo "FAIL: $*" >&2; falhas=$((falhas + 1)); }

export WINEPREFIX="$HOME/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
inicia_xvfb
# Wine's own server and whatever still runs on it stop with the test, before the X server.
trap 'wineserver -k 2>/dev/null; para_servidores' EXIT
wineboot --init >/dev/null 2>&1
wineserver --wait
# The faces every Windows has, as Windows has them: Wine's own Symbol and Tahoma, and MS Sans
# Serif as the bitmap face Windows ships (sserife.fon), in the system's font folder (Debian's
# Wine does not offer them by itself); Arial drawn by its metric twin from Debian, as
# fontconfig does on Linux.
cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/sserife.fon "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
wineserver --wait

# The suites, cross-built, with the Qt they were built against (the first of the prefixes).
obj="$windows/obj"
qt=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=\([^;]*\).*/\1/p' "$obj/CMakeCache.txt")
# Qt looks for its platform plugins beside the program: a platform it cannot load stops the
# program with a message box, which nobody would answer.
mkdir -p "$obj/bin/platforms"
cp "$qt/plugins/platforms/qoffscreen.dll" "$obj/bin/platforms/"
# Its image readers too: the reader's suite reads a JPEG photo.
mkdir -p "$obj/bin/imageformats"
cp "$qt/plugins/imageformats/qjpeg.dll" "$obj/bin/imageformats/"
# Offscreen, Qt on Windows reads its faces from one folder, with no substitutes: Wine's
# (Symbol, MS Sans Serif), and Arial's metric twin from Debian under Arial's name, as the
# Linux suites see them. Wine keeps the QT_ variables of Linux's own Qt away from Windows
# programs: WINEQT_ sets them.
fontes="$servidores_pasta/fontes"
mkdir -p "$fontes"
ln -s /usr/share/wine/fonts/*.ttf "$fontes/"
/usr/bin/python3 - "$fontes" <<'PY'
import glob, os, sys
from fontTools.ttLib import TTFont
for origem in glob.glob("/usr/share/fonts/truetype/liberation/LiberationSans-*.ttf"):
    fonte = TTFont(origem)
    for nome in fonte["name"].names:
        if nome.nameID in (1, 3, 4, 6, 16):  # family, id, full, PostScript, typographic
            texto = nome.toUnicode().replace("Liberation Sans", "Arial")
            nome.string = texto.replace("LiberationSans", "Arial")
    fonte.save(os.path.join(sys.argv[1], os.path.basename(origem).replace("LiberationSans", "Arial")))
PY
for teste in "$obj"/bin/tst_*.exe; do
    if WINEPATH="$windows/programa;$qt/bin;$obj/bin" WINEQT_QPA_PLATFORM=offscreen \
        WINEQT_QPA_FONTDIR="Z:$fontes" \
        timeout 300 wine "$teste" -o 'C:\teste.log,txt' >/dev/null 2>&1; then
        echo "PASS: $(basename "$teste") under Wine"
    else
        cat "$WINEPREFIX/drive_c/teste.log" >&2
        falha "$(basename "$teste") under Wine"
    fi
done

# The user's own PATH, which the installer appends its folder to and the uninstaller gives
# back as it was.
path_usuario() {
    wine reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *Path *REG_[A-Z_]* *//p'
}
path_antes='C:\ferramentas;%SystemRoot%\ferramentas'
mkdir -p "$WINEPREFIX/drive_c/ferramentas" "$WINEPREFIX/drive_c/windows/ferramentas"
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$path_antes" /f >/dev/null 2>&1

# Installed silently, as a school's administrator would.
wine "$instalador" /S
wineserver --wait
pasta="$WINEPREFIX/drive_c/Program Files/Bandoro"
programa="C:\\Program Files\\Bandoro\\bandoro.exe"
for arquivo in bandoro.exe bandoro.com libbandoro_core.dll bandoro_ui.dll libbandoro_foto.dll \
        libopencv_imgproc.dll libopencv_dnn.dll Qt6Widgets.dll Qt6Multimedia.dll \
        platforms/qwindows.dll multimedia/windowsmediaplugin.dll modelo/cores.tsv \
        modelo/faixas.onnx Desinstalar.exe; do
    [ -e "$pasta/$arquivo" ] || falha "not installed: $arquivo"
done
# Each library a program or plugin imports is installed beside the programs or is Windows'
# own: in its system folder, or one of its API sets (api-ms-win-*), which name no file.
sistema="$WINEPREFIX/drive_c/windows/system32"
while read -r binario; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$binario" | sed -n 's/^\s*DLL Name: //p'); do
        [[ ${dll,,} == api-ms-win-* ]] ||
            [ -n "$(find "$pasta" "$sistema" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
            falha "${binario#"$pasta"/} imports $dll, which is not installed"
    done
done < <(find "$pasta" -name '*.dll' -o -name '*.exe' -o -name '*.com')
[ "$(path_usuario)" = "$path_antes;C:\Program Files\Bandoro" ] ||
    falha "the user's PATH after installing is «$(path_usuario)»"
[ -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Bandoro.lnk" ] ||
    falha "no Start-menu entry"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bandoro' /v UninstallString \
    >/dev/null 2>&1 || falha "no uninstaller registered"
# Explorer and the Start-menu entry take the icon and the version from the program itself.
recursos=$(x86_64-w64-mingw32-windres -i "$pasta/bandoro.exe" -O rc)
grep -q '"IDI_ICON1"' <<<"$recursos" || falha "bandoro.exe carries no icon"
grep -q "VALUE \"ProductVersion\", \"$versao\"" <<<"$recursos" ||
    falha "bandoro.exe does not carry its version $versao"

linha=$(wine "$programa" --cor amarelo violeta laranja dourado 2>/dev/null | tr -d '\r')
leitura_47k="47.000 Ω ±5% (44.650 Ω ~ 49.350 Ω) — Amarelo, Violeta, Laranja, Dourado — 47K"
erro_roxo='bandoro: "roxo" não é uma cor do código'
[ "$linha" = "$leitura_47k" ] && echo "PASS: $linha" || falha "command line gave «$linha»"

# In cmd.exe, in a folder of its own: `bandoro` is found by the user's PATH, and answers on
# the console's own output and error, with its status in %ERRORLEVEL%.
foto_4k7="Z:${raiz//\//\\}\\tests\\fotos\\sintetico-4k7.jpg"
leitura_4k7="4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7"
mkdir -p "$WINEPREFIX/drive_c/prompt"
printf '%s\r\n' '@echo off' 'cd /d C:\prompt' \
    'bandoro --cor amarelo violeta laranja dourado' 'echo estado %ERRORLEVEL%' \
    'bandoro --cor amarelo roxo' 'echo estado %ERRORLEVEL%' \
    "bandoro --foto $foto_4k7" 'echo estado %ERRORLEVEL%' \
    > "$WINEPREFIX/drive_c/prompt/comandos.bat"
saida=$(cd "$servidores_pasta" && wine cmd /c 'C:\prompt\comandos.bat' 2>"$servidores_pasta/erros" |
    tr -d '\r')
erros=$(tr -d '\r' <"$servidores_pasta/erros")
esperada=$(printf '%s\n' "$leitura_47k" 'estado 0' 'estado 2' "$leitura_4k7 — confiança ")
if [[ $saida == "$esperada"*$'\n'"estado 0" ]] &&
    [[ $erros == "bandoro: "*roxo*" não é uma cor do código" ]]; then
    echo "PASS: bandoro.com in cmd.exe, found by PATH: answers, statuses 0 and 2, the photo read"
else
    falha "in cmd.exe, bandoro gave «$saida» on its output and «$erros» on its error"
fi

# On a real console: Wine gives cmd.exe one when it runs in a terminal (script's), and hands
# the terminal what the console shows in the terminal's UTF-8. The console is in code page
# 850, as in Brazil: UTF-8 bytes written to it would show as other letters (under Wine «Î©»
# for «Ω»), and only text given to it as wide characters shows as it is. Wine draws on the
# terminal with escape sequences (cursor moves, erasures), which a terminal emulator (pyte)
# turns into the lines shown. The same line redirected to a file is UTF-8, as on Linux. The
# terminal is wide enough for the lines not to wrap.
printf '%s\r\n' '@echo off' 'chcp 850 >nul' 'cd /d C:\prompt' \
    'bandoro --cor amarelo violeta laranja dourado' 'bandoro --cor amarelo roxo' \
    'bandoro --cor amarelo violeta laranja dourado > saida.txt' \
    > "$WINEPREFIX/drive_c/prompt/console.bat"
terminal="$servidores_pasta/terminal"
(cd "$servidores_pasta" && timeout 120 script -qec \
    "stty cols 200 rows 50; wine cmd /c 'C:\\prompt\\console.bat'" /dev/null \
    </dev/null >"$terminal") || falha "cmd.exe in a terminal did not end well"
tela=$(/usr/bin/python3 - "$terminal" <<'PY'
import sys
import pyte
tela = pyte.Screen(200, 50)
with open(sys.argv[1], "rb") as terminal:
    pyte.ByteStream(tela).feed(terminal.read())
print("\n".join(linha.rstrip() for linha in tela.display if linha.strip()))
PY
)
if grep -qxF "$leitura_47k" <<<"$tela" && grep -qxF "$erro_roxo" <<<"$tela"; then
    echo "PASS: bandoro.com on a console in code page 850 shows «${leitura_47k%% (*}», «—» and «não»"
else
    falha "on a console in code page 850, bandoro showed «$tela»"
fi
arquivo=$(tr -d '\r' <"$WINEPREFIX/drive_c/prompt/saida.txt" 2>/dev/null || true)
if [ "$arquivo" = "$leitura_47k" ]; then
    echo "PASS: bandoro.com's output redirected to a file is UTF-8"
else
    falha "redirected to a file, bandoro wrote «$arquivo» ($(od -An -tx1 -N40 \
        "$WINEPREFIX/drive_c/prompt/saida.txt" 2>/dev/null | tr -s ' \n' ' '))"
fi

# The windows, with Windows' own platform plugin, driven with real input (XTEST).
# Waits for a window and gives it the keyboard, as a window manager would: there is none on
# this X server, and Wine leaves the focus where it was.
espera_janela() {
    local id= _
    # A window that never comes is a failure to report, not the end of the script. In one run
    # the photo window, back from its file dialog and holding the keyboard (the next step's keys
    # reached it), was found by no search by name for all 90 seconds: the window with the focus
    # is asked its name too.
    for _ in $(seq 450); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        id=$(xdotool getwindowfocus 2>/dev/null || true)
        [ -n "$id" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$1" ] && break
        id=
        sleep 0.2
    done
    if [ -z "$id" ]; then
        falha "no window «$1»"
        captura "falha-$falhas"
        return 0
    fi
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 0.3
}
espera_fechar() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    falha "the window «$1» stayed open"
}
captura() { [ -z "$capturas" ] || { sleep 1; import -window root "$capturas/$1.png"; }; }
tecla() { xdotool key --delay 80 "$@"; }
[ -z "$capturas" ] || mkdir -p "$capturas"
# Starts the installed program with its arguments and answers its start-up message.
inicia() {
    wine "$programa" "$@" >/dev/null 2>&1 &
    servidores_pids+=($!)
    espera_janela "Informação"
    captura inicio
    tecla Return
}

# Sair, and Sim when asked to confirm.
sai() {
    espera_janela "Bandoro $versao"
    tecla alt+r
    espera_janela "Confirmação"
    tecla alt+s
    timeout 60 wineserver --wait || { falha "the program did not end"; wineserver -k; }
}

inicia
espera_janela "Bandoro $versao"
captura principal
tecla alt+c
espera_janela "Bandoro $versao - Por Cor"
# Focus starts on the first band's up-down control; Tab goes to the next band.
for passos in 4 7 3 4; do
    for ((i = 0; i < passos; i++)); do tecla Up; done
    tecla Tab
done
captura por-cor
tecla ctrl+c
sleep 1
copiado=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
[[ $copiado == "47.000 Ω ±5%"* ]] && echo "PASS: the colours window reads ${copiado%% (*}" ||
    falha "the colours window copied «$copiado»"
tecla alt+f
espera_fechar "Bandoro $versao - Por Cor"
sai

# Typed in cmd.exe without a request, `bandoro` starts the windows and returns at once. The
# photo window, from the main one's Ctrl+F, reads a photo opened through its file dialog.
# Wine names on the error output each library a program loads (+loaddll), and the photo
# window's are looked for there.
carregadas="$servidores_pasta/carregadas"
(cd "$servidores_pasta" && WINEDEBUG=+loaddll timeout 30 wine cmd /c 'cd /d C:\prompt & bandoro') \
    >/dev/null 2>"$carregadas" || falha "cmd.exe did not come back from starting the windows"
espera_janela "Informação"
tecla Return
espera_janela "Bandoro $versao"
tecla ctrl+f
espera_janela "Bandoro $versao - Foto"
tecla ctrl+o
espera_janela "Abrir foto"
xdotool type --delay 40 "$foto_4k7"
tecla Return
espera_fechar "Abrir foto"
espera_janela "Bandoro $versao - Foto"
# Ctrl+C copies the reading once there is one.
copiado=
for _ in $(seq 60); do
    tecla ctrl+c
    copiado=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
    [[ $copiado == "4.700 Ω"* ]] && break
    sleep 0.5
done
captura foto
[[ $copiado == "${leitura_4k7%% — *}"* ]] && echo "PASS: the photo window reads ${copiado%% (*}" ||
    falha "the photo window copied «$copiado»"
# «Câmera» loads the camera's module, which lists what Windows' Media Foundation finds
# through Qt Multimedia's backend (Wine has no camera: the screenshot shows the menu saying so).
tecla alt+c
captura cameras
tecla Escape
carregou() { grep -qi "Loaded L\".*\\\\$1\"" "$carregadas"; }
for _ in $(seq 50); do carregou windowsmediaplugin.dll && break; sleep 0.2; done
if carregou bandoro_camera.dll && carregou Qt6Multimedia.dll && carregou windowsmediaplugin.dll; then
    echo "PASS: «Câmera» loads the camera's module with Qt Multimedia's Media Foundation backend"
else
    falha "«Câmera» did not load the camera's module and Qt Multimedia's backend"
fi
tecla alt+f
espera_fechar "Bandoro $versao - Foto"
sai

# The chart's preview, from the table window the program opens after its main one; Salvar
# writes the PDF where the user types it.
inicia --janela tabela
espera_janela "Bandoro $versao - Tabela de Cores"
tecla alt+i
espera_janela "Bandoro - Tabela de Cores dos Resistores"
captura visualizacao
tecla ctrl+s
espera_janela "Salvar relatório"
xdotool type --delay 60 'C:\tabela'
tecla Return
# The file appears whole, once written.
for _ in $(seq 200); do [ -e "$WINEPREFIX/drive_c/tabela.pdf" ] && break; sleep 0.1; done
if head -c 5 "$WINEPREFIX/drive_c/tabela.pdf" 2>/dev/null | grep -q '%PDF-'; then
    echo "PASS: the preview saved the chart as PDF"
    [ -z "$capturas" ] || cp "$WINEPREFIX/drive_c/tabela.pdf" "$capturas/wine-tabela.pdf"
else
    falha "the preview saved no PDF"
fi
espera_janela "Bandoro - Tabela de Cores dos Resistores"
tecla Escape
espera_fechar "Bandoro - Tabela de Cores dos Resistores"
espera_janela "Bandoro $versao - Tabela de Cores"
tecla alt+f
espera_fechar "Bandoro $versao - Tabela de Cores"
sai

# Uninstalled silently: nothing of it is left.
wine "$pasta/Desinstalar.exe" /S
sleep 2
wineserver --wait
[ ! -e "$pasta" ] || falha "left behind: $(cd "$pasta" && find . | tr '\n' ' ')"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Bandoro.lnk" ] ||
    falha "the Start-menu entry was left"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bandoro' >/dev/null 2>&1; then
    falha "the uninstaller's registration was left"
fi
[ "$(path_usuario)" = "$path_antes" ] ||
    falha "the user's PATH after uninstalling is «$(path_usuario)»"
((falhas == 0)) && echo "the Windows build passes under Wine"
exit $((falhas > 0))
