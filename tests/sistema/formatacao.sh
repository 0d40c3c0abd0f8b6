#!/usr/bin/env bash
# Every C++ source of the tree as .clang-format lays it out, with the clang-format the tree
# is laid out with (14: other versions lay some constructs out differently). The sources are
# found now, in every folder but the build trees (build/, the binary folder given and any
# folder that holds a CMakeCache.txt) and hidden ones, so a new folder is checked without
# anyone listing it.
#   formatacao.sh SOURCE_DIR [BINARY_DIR]
set -euo pipefail
raiz=$1
binario=${2:-}
versao=14

formatador=$(command -v "clang-format-$versao" || command -v clang-format || true)
if [ -z "$formatador" ]; then
    echo "SKIP: clang-format not found: install the Debian package clang-format-$versao"
    exit 77
fi
if ! "$formatador" --version | grep -q "version $versao\."; then
    echo "SKIP: $("$formatador" --version) is not clang-format $versao, which lays these" \
        "sources out: install the Debian package clang-format-$versao"
    exit 77
fi

mapfile -d '' fontes < <(find "$raiz" \
    \( -path "$raiz/build" -o -path "$binario" -o -name '.*' -path "$raiz/*" \
       -o -type d -execdir test -e '{}/CMakeCache.txt' ';' \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
"$formatador" --dry-run --Werror "${fontes[@]}"
echo "${#fontes[@]} sources laid out as .clang-format says"
