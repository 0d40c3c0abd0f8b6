#!/usr/bin/env bash
# The layers of the tree as its includes draw them: each folder of ours includes only itself
# and the folders below it, every include naming its folder ("core/CodigoSMD.h"), so that a
# reader sees the layer at the include. Fails, listing them, on includes that go up or
# sideways, or that name no folder.
#   camadas.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# What each folder may include besides itself; config/ holds the headers the build generates.
declare -A abaixo=(
    [core]=""
    [contratos]="core"
    [foto]="core config contratos"
    [plataforma]=""
    [report]="core config"
    [ui]="core config contratos plataforma report"
    [visualizacao]="core config contratos report ui"
    [camera]="core contratos ui"
    [linhacomando]="core config contratos"
    [programa]="core config contratos linhacomando plataforma"
)

erros=0
for pasta in "${!abaixo[@]}"; do
    while IFS=: read -r arquivo linha incluido; do
        destino=${incluido%%/*}
        if [ "$destino" = "$incluido" ]; then
            echo "$arquivo:$linha: \"$incluido\" names no folder"
        elif [ "$destino" != "$pasta" ] && [[ " ${abaixo[$pasta]} " != *" $destino "* ]]; then
            echo "$arquivo:$linha: $pasta/ includes $destino/ (\"$incluido\")"
        else
            continue
        fi
        erros=$((erros + 1))
    done < <(grep -rnoP --include='*.h' --include='*.cpp' --include='*.in' \
        '^#\s*include\s*"\K[^"]+' "$pasta" || true)
done
[ "$erros" -eq 0 ] || exit 1
echo "every include of $(printf '%s/ ' "${!abaixo[@]}")names its folder and goes down"
