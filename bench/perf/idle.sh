#!/usr/bin/env bash
# Processor time and wake-ups of the game sitting at the player's first
# prompt, beside the bare Qt window with an empty timer at the pace of the
# game's music clock (100 ms): both run at once and are read over the same
# SECONDS from /proc, so a busy or slow machine weighs on both alike.
# Usage: bench/perf/idle.sh BUILD_DIR [SECONDS] [SETTLE_S]   (needs an X server)
# The shuffle and the deal take about 11 s before the first prompt: a
# shorter SETTLE_S measures the deal, not the idle table.
set -euo pipefail
build=${1:?build folder}; secs=${2:-30}; settle=${3:-20}
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
tmp=$(mktemp -d)
"$build/bin/pokervora" >/dev/null 2>&1 & game=$!
"$build/bin/bench_startup_bare" --tick 100 >/dev/null 2>&1 & bare=$!
trap 'kill $game $bare 2>/dev/null || true; rm -rf "$tmp"' EXIT
sleep "$settle"

ticks() { awk '{sub(/.*\) /, ""); print $12 + $13}' "/proc/$1/stat"; }
# Per thread ("tid on-cpu-ns switches"): the scheduler's own count of time
# on the processor (finer than the 10 ms ticks of utime+stime) and its
# context switches. Threads are compared one by one: Qt's painting pool lets
# its idle threads go, and a thread gone must not count as negative.
threads() {
  local t
  for t in /proc/$1/task/*; do
    { read -r ns _ <"$t/schedstat" &&
      awk -v t="${t##*/}" -v ns="$ns" '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2}
        END {print t, ns, n}' "$t/status"; } 2>/dev/null || true
  done
}
mapped() { grep -cE 'pokervora_sound|libSDL2|libavcodec' "/proc/$1/maps" || true; }

for p in game bare; do ticks "${!p}" >"$tmp/$p.t0"; threads "${!p}" >"$tmp/$p.s0"; done
sleep "$secs"
for p in game bare; do ticks "${!p}" >"$tmp/$p.t1"; threads "${!p}" >"$tmp/$p.s1"; done

hz=$(getconf CLK_TCK)
for p in game bare; do
  # Threads alive at both ends, plus all of a thread born meanwhile.
  read -r oncpu woken < <(awk 'NR == FNR {c[$1] = $2; w[$1] = $3; next}
    {n += $2 - c[$1]; k += $3 - w[$1]} END {print n + 0, k + 0}' "$tmp/$p.s0" "$tmp/$p.s1")
  awk -v p="$p" -v a="$(cat "$tmp/$p.t0")" -v b="$(cat "$tmp/$p.t1")" -v hz="$hz" -v s="$secs" \
    -v w="$woken" -v n="$oncpu" \
    'BEGIN {printf "%-4s idle %d s: cpu %.3f %% (%.1f ms on cpu; %d ticks of 1/%d s), wake-ups %.1f /s\n", p, s, n/1e7/s, n/1e6, b-a, hz, w/s}'
done
echo "media backend pieces mapped by the game while sound is off: $(mapped $game)"
grep VmHWM "/proc/$game/status"
