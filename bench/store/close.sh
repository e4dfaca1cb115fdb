#!/usr/bin/env bash
# How long the program takes to close over its settings store: a store as the
# game leaves it, a 64 MiB one, and one whose lock names a live process of
# the game's name. Each run starts the program, waits for the first betting
# turn, closes the main window from the window manager and times the close
# to the end of the process (the whole run under /usr/bin/time -v, for its
# peak memory). Prints one line per run and the median of each store.
# Usage: bench/store/close.sh PROGRAM [RUNS]   (needs an X server with a
#   window manager: e.g. tests/support/with-x-server.sh --wm
#   bench/store/close.sh build/dev/bin/pokervora 5)
set -euo pipefail
program=$(realpath "${1:?program}"); runs=${2:-5}
work=$(mktemp -d)
holder=
trap '[[ -n $holder ]] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# A process named like the game, alive for the whole run, for the lock to name.
mkdir -p "$work/other"
cp "$(command -v sleep)" "$work/other/$(basename "$program")"
"$work/other/$(basename "$program")" 100000 &
holder=$!

store() {  # kind folder
  local conf=$2/Dovrel/Dovrel.conf
  mkdir -p "$2/Dovrel"
  case $1 in
    plain) printf '[Ramdomize]\nSeed=0.25\n' >"$conf" ;;
    64MiB) { printf '[Ramdomize]\nSeed=0.25\n[Trapassa]\nSenha='
             head -c $((64 << 20)) /dev/zero | tr '\0' s; echo; } >"$conf" ;;
    lock) printf '[Ramdomize]\nSeed=0.25\n' >"$conf"
          printf '%s\n%s\n%s\n' "$holder" "$(basename "$program")" "$(hostname)" >"$conf.lock" ;;
  esac
}

one() {  # kind run
  local cfg=$work/cfg-$1-$2
  store "$1" "$cfg"
  XDG_CONFIG_HOME=$cfg /usr/bin/time -v -o "$work/time" "$program" >/dev/null 2>"$work/err" &
  local pid=$!
  # The first betting turn: the shuffle window is gone and the hand dealt.
  sleep 12
  # A lock that a writer has just taken (Qt takes over one older than 30 s).
  [[ $1 == lock ]] && touch "$cfg/Dovrel/Dovrel.conf.lock"
  local t0 t1
  t0=$(date +%s.%N)
  wmctrl -c "PokerVORA - Jogo de Poker" || true
  wait "$pid" || true
  t1=$(date +%s.%N)
  local rss said
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  said=$(grep -c '^PokerVORA: ' "$work/err" || true)
  awk -v k="$1" -v a="$t0" -v b="$t1" -v r="$rss" -v s="$said" \
    'BEGIN {printf "%-6s close %6.2f s  peak %6.1f MiB  lines %s\n", k, b - a, r / 1024, s}'
  echo "$t1 - $t0" | bc >>"$work/$1.close"
  grep '^PokerVORA: ' "$work/err" | sed 's/^/         /' | cut -c1-200 || true
  rm -rf "$cfg"
}

for run in $(seq "$runs"); do
  for kind in plain 64MiB lock; do one "$kind" "$run"; done
done
median() { sort -g "$1" | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
for kind in plain 64MiB lock; do
  printf 'median close, %-6s %6.2f s over %d runs\n' "$kind" "$(median "$work/$kind.close")" "$runs"
done
