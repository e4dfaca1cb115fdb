#!/usr/bin/env bash
# Makes small WAV, MP3, WMA and AAC files from tones with ffmpeg (several
# rates and channel counts), then runs decode_fuzz over COUNT damaged copies
# of them under /usr/bin/time -v, with the sanitizers' reports made fatal.
# Prints the program's figures, its peak RSS, and the sanitizers' reports
# (none expected).
# Usage: tests/fuzz/decode-fuzz.sh BUILD_DIR [COUNT] [FIRST]   (BUILD_DIR: a POKER_SANITIZE build)
set -euo pipefail
build=$(realpath "${1:?build folder}"); count=${2:-1000}; first=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target decode_fuzz >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/seeds" "$work/play"
make() {  # NAME SECONDS RATE CHANNELS CODEC-AND-FORMAT...
  local name=$1 seconds=$2 rate=$3 channels=$4; shift 4
  ffmpeg -v error -f lavfi -i "sine=frequency=440:duration=$seconds:sample_rate=$rate" -ac "$channels" "$@" \
    "$work/seeds/$name"
}
make tone22k.wav 0.5 22050 1 -c:a pcm_s16le
make byte11k.wav 0.5 11025 1 -c:a pcm_u8
make float48k.wav 0.5 48000 2 -c:a pcm_f32le
make stereo44k.mp3 1 44100 2 -c:a libmp3lame -id3v2_version 0
make mono22k.mp3 1 22050 1 -c:a libmp3lame
make stereo48k.wma 1 48000 2 -c:a wmav2 -f asf
make mono22k.wma 1 22050 1 -c:a wmav2 -f asf
make six.aac 0.5 48000 6 -c:a aac -f adts
ls -l "$work/seeds" | tail -n +2 | awk '{print "seed: " $5 " " $9}'
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/../lsan.supp QT_QPA_PLATFORM=offscreen
echo "\$ /usr/bin/time -v $build/bin/decode_fuzz SEEDS WORK $count $first"
status=0
/usr/bin/time -v "$build/bin/decode_fuzz" "$work/seeds" "$work/play" "$count" "$first" \
  >"$work/out" 2>"$work/err" || status=$?
cat "$work/out"
grep -E 'Maximum resident|Elapsed' "$work/err" | sed 's/^\s*/time: /'
reports=$(grep -cE '^(==[0-9]+==ERROR|SUMMARY: )|runtime error:' "$work/err" || true)
echo "sanitizer reports: $reports, exit status: $status"
[[ $reports == 0 ]] || grep -E -A20 '==ERROR|runtime error:' "$work/err" | head -60
[[ $reports == 0 && $status == 0 ]]
