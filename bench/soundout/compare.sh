#!/usr/bin/env bash
# Weighs the sound output libraries side by side on one job: a track (MP3,
# then WMA) and two effects replayed over it, decoded and mixed by
# bench_soundout, played into a private sound server of one null output whose
# monitor is recorded, so that every play sent can be matched to an onset
# heard. The baseline `none` does the same decoding and mixing with no output;
# its mix, written to a file, is counted the same way, to check the counter.
# Then each output is opened with no server at all, to see how it fails.
# Usage: bench/soundout/compare.sh BUILD_DIR
#   SECONDS_EACH (20) how long each run plays; REPS (3) runs of each, the
#   median kept; BUFFER_MS (60) what each output is asked to hold ahead (Qt's
#   sink never starts below about 55 ms: see the no-start note it prints).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [[ ${1-} == --inside ]]; then
  shift
  bin=$1 dir=$2
  seconds=${SECONDS_EACH:-20} reps=${REPS:-3} buffer=${BUFFER_MS:-60}
  # OUTPUT[:QT_MEDIA_BACKEND][@BUFFER_MS] for each row; Qt once more with the
  # buffer it picks itself.
  rows=(none sdl pulse pulse-simple qt:gstreamer qt:ffmpeg qt:ffmpeg@0)
  # A null output sleeps in 2 s blocks while no stream plays, and a new
  # stream waits for the block's end: a silent stream kept playing holds it
  # at a desktop server's pace (20 ms), as a sound card's would be.
  pacat -p --raw --format=s16le --rate=48000 --channels=1 --latency-msec=20 </dev/zero &
  keeper=$!
  trap 'kill $keeper' EXIT
  sleep 2.5
  field() { grep -o "\b$1=[^ ]*" "$2" | head -1 | cut -d= -f2; }
  median() { sort -n | awk '{v[NR]=$1} END {print NR ? v[int((NR+1)/2)] : "-"}'; }

  declare -A base_kb base_cpu
  printf '| music | output | peak MiB | added MiB | CPU s | added CPU s | open ms | buffer granted | underruns | heard / sent | broken plays | track holes |\n'
  printf '|---|---|---|---|---|---|---|---|---|---|---|---|\n'
  for music in mp3 wma; do
    for row in "${rows[@]}"; do
      asked=$buffer
      [[ $row == *@* ]] && asked=${row#*@}
      out=${row%%[:@]*} backend=${row%@*}
      backend=${backend#*:}
      [[ $backend == "${row%@*}" ]] && backend=gstreamer
      if [[ $out != none && ! -e $bin/bench_soundout_$out.so ]]; then
        printf '| %s | %s | not built ||||||||||\n' "$music" "$row"
        continue
      fi
      kbs=() cpus=() opens=() heard=0 sent=0 broken=0 gaps=0 under= granted=
      # The baseline runs once more first, writing its mix for the counter;
      # that run's memory and time are not kept.
      first=1
      [[ $out == none ]] && first=0
      for ((r = first; r <= reps; r++)); do
        name=${row//[:@]/-}
        log=$dir/$music-$name-$r.txt rec=$dir/$music-$name-$r.raw
        recorder= write=()
        if [[ $out == none ]]; then
          ((r == 0)) && write=(--write "$rec")
        else
          pacat -r -d silence.monitor --raw --format=s16le --rate=48000 --channels=1 >"$rec" &
          recorder=$!
          sleep 0.3
        fi
        QT_MEDIA_BACKEND=$backend "$bin/bench_soundout" --output "$out" --seconds "$seconds" "${write[@]}" \
          --buffer-ms "$asked" "$dir/music.$music" "$dir/a.wav" "$dir/b.wav" >"$log" 2>"$log.err"
        if [[ -n $recorder ]]; then
          sleep 0.3
          kill "$recorder" && wait "$recorder" 2>/dev/null
        fi
        if [[ $out != none || $r == 0 ]]; then
          "$bin/bench_soundout_onsets" "$rec" 660 880 "$([[ $music == mp3 ]] && echo 220 || echo 247)" >"$rec.txt"
          heard=$((heard + $(field onsets_a "$rec.txt") + $(field onsets_b "$rec.txt")))
          broken=$((broken + $(field broken "$rec.txt")))
          gaps=$((gaps + $(field music_gaps "$rec.txt")))
          sent=$((sent + $(field plays_a "$log") + $(field plays_b "$log")))
          rm -f "$rec"
        fi
        ((r == 0)) && continue
        kbs+=("$(field VmHWM_kB "$log")") cpus+=("$(field cpu_s "$log")") opens+=("$(field open_ms "$log")")
        u=$(field underruns "$log")
        if [[ $u == unreported ]]; then under=unreported; else under+="${under:+,}$u"; fi
        granted=$(grep -o '\(period_frames\|tlength_bytes\|buffer_bytes\)=[^ ]*' "$log" | tr '\n' ' ')
      done
      kb=$(printf '%s\n' "${kbs[@]}" | median) cpu=$(printf '%s\n' "${cpus[@]}" | median)
      open=$(printf '%s\n' "${opens[@]}" | median)
      if [[ $out == none ]]; then base_kb[$music]=$kb base_cpu[$music]=$cpu; fi
      printf '| %s | %s | %.1f | %+.1f | %.2f | %+.2f | %s | %s | %s | %s | %s | %s |\n' "$music" "$row" \
        "$(bc -l <<<"$kb/1024")" "$(bc -l <<<"($kb-${base_kb[$music]})/1024")" "$cpu" \
        "$(bc -l <<<"$cpu-${base_cpu[$music]}")" "${open:--}" "${granted:--}" "${under:--}" \
        "$heard / $sent" "$broken" "$gaps"
    done
  done
  exit 0
fi

build=${1:?build folder}
# The candidates' libraries: PulseAudio's and Qt Multimedia are not the game's.
"$root/scripts/install-deps.sh" --sound-reference
cmake "$build" >/dev/null && cmake --build "$build" --target bench_soundout >/dev/null
bin=$(cd "$build/bin" && pwd) || exit 1
[[ -x $bin/bench_soundout ]] || { echo "compare.sh: build bench_soundout first" >&2; exit 1; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/soundout-XXXXXX")
trap 'rm -rf "$dir"' EXIT
seconds=${SECONDS_EACH:-20}

# The files: two effects as 16-bit wave at a rate the mixer must convert, and
# a track longer than a run as MP3 and as WMA (wmav2 in ASF), each its own tone,
# all at a fifth of full scale (FFmpeg's sine source starts at an eighth).
effect() {
  if command -v sox >/dev/null; then
    sox -q -n -r 22050 -c 2 -b 16 -e signed-integer "$1" synth 0.4 sine "$2" vol 0.2
  else
    ffmpeg -v error -y -f lavfi -i "sine=frequency=$2:duration=0.4:sample_rate=22050" -af volume=1.6 -ac 2 \
      -c:a pcm_s16le "$1"
  fi
}
track() {
  ffmpeg -v error -y -f lavfi -i "sine=frequency=$2:duration=$((seconds + 10)):sample_rate=44100" \
    -af volume=1.6 -ac 2 -c:a "$3" -b:a 128k -f "$4" "$1"
}
effect "$dir/a.wav" 660 && effect "$dir/b.wav" 880 && track "$dir/music.mp3" 220 libmp3lame mp3 &&
  track "$dir/music.wma" 247 wmav2 asf || { echo "compare.sh: could not make the sound files" >&2; exit 1; }

echo "## Into a private sound server (${SECONDS_EACH:-20} s a run, median of ${REPS:-3}, asked ${BUFFER_MS:-60} ms ahead; load average $(cut -d" " -f1-3 /proc/loadavg))"
"$root/tests/support/with-sound-server.sh" "$0" --inside "$bin" "$dir"

echo
echo "## No sound server (PULSE_SERVER=unix:/nonexistent)"
printf '| output | exit | open ms | wall ms | stderr lines not ours | first of them |\n|---|---|---|---|---|---|\n'
for row in sdl sdl:SDL_AUDIODRIVER=pulseaudio pulse pulse-simple qt:QT_MEDIA_BACKEND=gstreamer \
  qt:QT_MEDIA_BACKEND=ffmpeg; do
  out=${row%%:*} env=()
  [[ $row == *:* ]] && env=("${row#*:}")
  [[ -e $bin/bench_soundout_$out.so ]] || continue
  start=$(date +%s%N)
  env PULSE_SERVER=unix:/nonexistent "${env[@]}" timeout 60 "$bin/bench_soundout" --output "$out" --seconds 2 \
    "$dir/music.mp3" "$dir/a.wav" "$dir/b.wav" >"$dir/ns.out" 2>"$dir/ns.err"
  rc=$? wall=$(( ($(date +%s%N) - start) / 1000000 ))
  grep -v '^bench_soundout: ' "$dir/ns.err" >"$dir/ns.foreign"
  printf '| %s | %s | %s | %s | %s | %s |\n' "$row" "$rc" "$(grep -o 'open_ms=[^ ]*' "$dir/ns.out" | cut -d= -f2)" \
    "$wall" "$(wc -l <"$dir/ns.foreign")" "$(head -1 "$dir/ns.foreign" | cut -c1-70)"
done
