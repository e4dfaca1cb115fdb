#!/usr/bin/env bash
# Processor time and wake-ups of the game sitting at the player's first
# prompt: starts the real program, lets it settle, then reads its
# utime+stime and context switches from /proc over SECONDS.
# Usage: bench/perf/idle.sh BUILD_DIR [SECONDS] [SETTLE_S]   (needs an X server)
# The shuffle and the deal take about 11 s before the first prompt: a
# shorter SETTLE_S measures the deal, not the idle table.
set -euo pipefail
build=${1:?build folder}; secs=${2:-30}; settle=${3:-20}
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
"$build/bin/pokervora" >/dev/null 2>&1 & pid=$!
tmp=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$tmp"' EXIT
sleep "$settle"
ticks() { awk '{sub(/.*\) /, ""); print $12 + $13}' "/proc/$pid/stat"; }
# Per thread ("tid on-cpu-ns switches"): the scheduler's own count of time
# on the processor (finer than the 10 ms ticks of utime+stime) and its
# context switches. Threads are compared one by one: Qt's painting pool lets
# its idle threads go, and a thread gone must not count as negative.
threads() {
  local t
  for t in /proc/$pid/task/*; do
    { read -r ns _ <"$t/schedstat" &&
      awk -v t="${t##*/}" -v ns="$ns" '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2}
        END {print t, ns, n}' "$t/status"; } 2>/dev/null || true
  done
}
mapped() { grep -cE 'libgst|/gstreamer-1.0/|multimedia/|libQt6Multimedia' "/proc/$pid/maps" || true; }
t0=$(ticks); threads >"$tmp/s0"; sleep "$secs"; t1=$(ticks); threads >"$tmp/s1"
# Threads alive at both ends, plus all of a thread born meanwhile.
read -r oncpu woken < <(awk 'NR == FNR {c[$1] = $2; w[$1] = $3; next}
  {n += $2 - c[$1]; k += $3 - w[$1]} END {print n + 0, k + 0}' "$tmp/s0" "$tmp/s1")
hz=$(getconf CLK_TCK)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" -v w="$woken" \
  -v n="$oncpu" \
  'BEGIN {printf "idle %d s: cpu %.3f %% (%.1f ms on cpu; %d ticks of 1/%d s), wake-ups %.1f /s (all threads)\n", s, n/1e7/s, n/1e6, b-a, hz, w/s}'
echo "media backend pieces mapped while sound is off: $(mapped)"
grep VmHWM "/proc/$pid/status"
