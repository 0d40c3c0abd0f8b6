#!/usr/bin/env bash
# Runs the fuzzer for a fixed number of inputs from the seed corpus; what it finds on the way
# goes to a folder of its own, removed after, so the repository's corpus stays as it is.
#   executa.sh FUZZER SEEDS RUNS [MAX_LEN]   (the longest input; 64 bytes unless told)
set -euo pipefail
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
mkdir "$pasta/corpus"
"$1" -runs="$3" -seed=1 -max_len="${4:-64}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$pasta/" "$pasta/corpus" "$2"
