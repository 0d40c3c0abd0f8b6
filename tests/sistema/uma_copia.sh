#!/usr/bin/env bash
# Each piece of our code and state in exactly one of the binaries that make up the program
# (the program, its libraries, the preview plugin, the photo reader): fails, listing them, if any function or
# variable of ours is defined in two. Inline functions and templates, which the compiler
# emits as weak symbols wherever they are used and the dynamic linker merges, do not count.
#   uma_copia.sh BINARY...
set -euo pipefail
for binario in "$@"; do
    # Strong definitions (code, data, read-only data, zeroed data), global or local.
    nm --defined-only --demangle "$binario" |
        awk -v b="$(basename "$binario")" '$2 ~ /^[TtDdRrBb]$/ {
            $1 = ""; $2 = ""; sub(/^  /, "")
            if ($0 ~ /^bandoro::/) print $0 "\t" b
        }' | sort -u
done | sort | awk -F'\t' '
    $1 == anterior { print "twice: " $1 " (in " onde " and " $2 ")"; duplicados++ }
    { anterior = $1; onde = $2 }
    END { exit duplicados > 0 }'
echo "no function or variable of ours in two of: $(for b in "$@"; do basename "$b"; done | paste -sd' ')"
