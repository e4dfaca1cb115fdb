#!/usr/bin/env bash
# Start-up of the game beside a bare Qt window, in one run: N runs of each,
# alternating, both watched by the same outside probe (first window mapped,
# first drawn into, peak memory over the first LINGER ms after that paint).
# Prints the medians and the ratios game / bare.
# Usage: bench/startup/compare.sh BUILD_DIR [N] [LINGER_MS]   (needs an X server:
#   DISPLAY set, or run it under tests/support/with-x-server.sh)
set -euo pipefail
build=${1:?build folder}; runs=${2:-15}; linger=${3:-1500}
probe=$build/bin/xmapwatch
game=$build/bin/pokervora
bare=$build/bin/bench_startup_bare
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

one() {  # name program
  local line
  line=$("$probe" -n 1 -d -l "$linger" -- "$2" 2>/dev/null || true)
  local map paint rss
  map=$(sed -n 's/.*map1_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  paint=$(sed -n 's/.*paint_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  rss=$(sed -n 's/.*maxrss_kb=\([0-9]*\).*/\1/p' <<<"$line")
  [[ -n $map && -n $paint && -n $rss ]] || { echo "probe failed on $1: $line" >&2; return; }
  echo "$map" >>"$out/$1.map"; echo "$paint" >>"$out/$1.paint"; echo "$rss" >>"$out/$1.rss"
}

for _ in $(seq "$runs"); do
  one game "$game"
  one bare "$bare"
done

median() { sort -g "$1" | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
row() {  # label file unit scale
  local g b
  g=$(median "$out/game.$2"); b=$(median "$out/bare.$2")
  awk -v l="$1" -v g="$g" -v b="$b" -v s="$3" -v u="$4" \
    'BEGIN {printf "| %-22s | %8.1f %s | %8.1f %s | %5.2f |\n", l, g/s, u, b/s, u, g/b}'
}
echo "medians of $runs runs each, alternating (game, bare):"
echo "| measure                | game        | bare        | ratio |"
echo "|---|---|---|---|"
row "first window mapped" map 1 ms
row "first window painted" paint 1 ms
row "peak memory" rss 1024 MiB
