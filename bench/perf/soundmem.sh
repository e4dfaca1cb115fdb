#!/usr/bin/env bash
# What sound costs the game, beside what Qt Multimedia alone costs for the
# same job, in one run: lays the sound files, then runs at once the empty Qt
# program, the reference job (bench_soundref), and the game with sound off
# and with sound on over the same hands on the bench clock, under Xvfb.
# Prints what sound adds to the game's peak (on minus off) against what Qt
# Multimedia adds alone (reference minus empty) as a ratio, the memory and
# the time at the chosen hands, and the worst wait overrun. A game that
# stops answering for 60 s is ended and reported as stalled.
# Usage: bench/perf/soundmem.sh BUILD_DIR [--hands N] [--at A,B,..] [--speed K]
#          [--music mp3|wma|both] [--seconds S] [--no-server]
#   --music    the reference's track (both: MP3 and WMA in turn, as the game)
#   --seconds  how long the reference and the empty program run (60)
#   --no-server  no sound server: the media backend plays into nothing, as on
#              a machine without one (default: a private server with one null
#              output, tests/support/with-sound-server.sh, as a player has one)
set -euo pipefail
build=$(realpath "${1:?build folder}"); shift
args=("$@")
hands=200 at=50,100,200 speed=40 music=both seconds=60 server=1
while [[ $# -gt 0 ]]; do
  case $1 in
    --hands) hands=$2; shift 2 ;;
    --at) at=$2; shift 2 ;;
    --speed) speed=$2; shift 2 ;;
    --music) music=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --no-server) server=0; shift ;;
    *) echo "soundmem: unknown argument $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${SOUNDMEM_IN_SERVER:-} ]]; then
  "$here/../../scripts/install-deps.sh" --sound-reference  # Xvfb, the sound server, ffmpeg, Qt Multimedia
  if [[ $server == 1 ]]; then
    SOUNDMEM_IN_SERVER=1 exec "$here/../../tests/support/with-sound-server.sh" "$0" "$build" "${args[@]}"
  fi
fi
[[ ,$at, == *,$hands,* ]] || at=$at,$hands
# The reference is built only where Qt Multimedia is installed: the
# install above may just have brought it.
cmake "$build" >/dev/null && cmake --build "$build" --target bench_soundref bench_perf_game pokervora_sound >/dev/null
"$here/soundfiles.sh" "$build"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# No server: a socket where none listens, so that no other server is found.
[[ $server == 1 ]] || export PULSE_SERVER=unix:$out/no-server
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$out

bin=$build/bin
ref=("$bin/bench_soundref" --music "$music" --seconds "$seconds")
empty=("$bin/bench_soundref" --empty --seconds "$seconds")
game=("$bin/bench_perf_game" --hands "$hands" --at "$at" --speed "$speed" --stall 60)
echo "load before: $(uptime)"
echo "sound server: $([[ $server == 1 ]] && echo "private, one null output" || echo none)"
printf '$ %s\n' "${empty[*]}" "${ref[*]}" "with-x-server.sh ${game[*]}" "with-x-server.sh ${game[*]} --sound"
"${empty[@]}" >"$out/empty" 2>"$out/empty.err" & runs=($!)
"${ref[@]}" >"$out/ref" 2>"$out/ref.err" & runs+=($!)
"$here/../../tests/support/with-x-server.sh" bash -c \
  'QT_QPA_PLATFORM=xcb "$@" >'"$out/off"' 2>'"$out/off.err"' & QT_QPA_PLATFORM=xcb "$@" --sound >'"$out/on"' 2>'"$out/on.err"'; wait' \
  -- "${game[@]}"
wait "${runs[@]}"
echo "load after:  $(uptime)"

kb() { sed -n "s/.*\\b$2=\\([0-9]*\\).*/\\1/p" "$out/$1" | tail -1; }
for f in empty ref off on; do
  [[ -n $(kb $f vmhwm_kb)$(kb $f peak_kb) ]] || { echo "soundmem: no figures from $f:" >&2; tail "$out/$f" "$out/$f.err" >&2; exit 1; }
done
echo "  $(cat "$out/ref") console_lines=$(wc -l <"$out/ref.err")"
for f in off on; do
  echo "  sound $f: $(grep -h -e '^wall_s' -e '^stalled' "$out/$f")" \
    "console_lines=$(wc -l <"$out/$f.err") failed_to_connect=$(grep -c 'Failed to connect' "$out/$f.err" || true)" \
    "$(grep -ho 'sound_thread=.*' "$out/$f" || true)"
done
grep -q '^stalled' "$out/off" "$out/on" && echo "A game stalled: its peak is the peak until then."
awk -v e="$(kb empty vmhwm_kb)" -v r="$(kb ref vmhwm_kb)" -v f="$(kb off peak_kb)" -v n="$(kb on peak_kb)" 'BEGIN {
  printf "peak MiB: empty Qt %.1f, reference %.1f, game sound off %.1f, sound on %.1f\n", e/1024, r/1024, f/1024, n/1024
  printf "sound adds %.1f MiB to the game; Qt Multimedia alone adds %.1f MiB: ratio %.2f\n", (n-f)/1024, (r-e)/1024, (n-f)/(r-e) }'
echo "hand  rss off MiB  rss on MiB  wall off s  wall on s  on/off time"
for h in ${at//,/ }; do
  r() { sed -n "s/^after hand $h: .*$2=\\([0-9.]*\\).*/\\1/p" "$out/$1"; }
  awk -v h="$h" -v a="$(r off rss_kb)" -v b="$(r on rss_kb)" -v c="$(r off wall_s)" -v d="$(r on wall_s)" '
    function f(x, k, w) { return x == "" ? sprintf("%" w "s", "-") : sprintf("%" w ".1f", x / k) }
    BEGIN { printf "%4d  %s  %s  %s  %s  %s\n", h, f(a, 1024, 11), f(b, 1024, 10), f(c, 1, 10), f(d, 1, 9),
            c == "" || d == "" ? sprintf("%11s", "-") : sprintf("%11.2f", d / c) }'
done
