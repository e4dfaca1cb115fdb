#!/usr/bin/env bash
# Processor time and wake-ups of the game sitting at the player's first
# prompt: starts the real program, lets it settle, then reads its
# utime+stime and context switches from /proc over SECONDS.
# Usage: bench/perf/idle.sh BUILD_DIR [SECONDS] [SETTLE_S]   (needs an X server)
set -euo pipefail
build=${1:?build folder}; secs=${2:-30}; settle=${3:-8}
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
"$build/bin/pokervora" >/dev/null 2>&1 & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep "$settle"
ticks() { awk '{sub(/.*\) /, ""); print $12 + $13}' "/proc/$pid/stat"; }
# On-CPU time of every thread in ns (the scheduler's own count, finer than
# the 10 ms ticks of utime+stime).
oncpu() { awk '{n += $1} END {printf "%d", n}' /proc/$pid/task/*/schedstat; }
switches() { awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2} END {print n}' /proc/$pid/task/*/status; }
mapped() { grep -cE 'libgst|/gstreamer-1.0/|multimedia/' "/proc/$pid/maps" || true; }
t0=$(ticks); s0=$(switches); n0=$(oncpu); sleep "$secs"; t1=$(ticks); s1=$(switches); n1=$(oncpu)
hz=$(getconf CLK_TCK)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" -v c0="$s0" -v c1="$s1" \
  -v n0="$n0" -v n1="$n1" \
  'BEGIN {printf "idle %d s: cpu %.3f %% (%.1f ms on cpu; %d ticks of 1/%d s), wake-ups %.1f /s (all threads)\n", s, (n1-n0)/1e7/s, (n1-n0)/1e6, b-a, hz, (c1-c0)/s}'
echo "media backend pieces mapped while sound is off: $(mapped)"
grep VmHWM "/proc/$pid/status"
