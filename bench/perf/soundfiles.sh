#!/usr/bin/env bash
# Lays out a MUSICAS folder of made-up tones beside BUILD_DIR/bin, under the
# names the game asks for and in the formats those names say, so that a run
# with sound on loads the decoders a player's files need: wave files for the
# effects and jingles (16-bit, 32-bit float and 8-bit, at 22050, 44100 and
# 48000 Hz), MP3 for the leaving melody and tracks 1 and 3, WMA (wmav2 in an
# ASF container) for track 2 and the credits melody. Each file is its own
# tone, the same ones bench/heard listens for (heard_tones, built with the
# benchmarks, makes them). Every file is checked with ffprobe to be what its
# name says.
# Usage: bench/perf/soundfiles.sh BUILD_DIR [TRACK_SECONDS]   Remove: rm -r BUILD_DIR/MUSICAS
# Installs ffmpeg when missing (sudo when not root).
set -euo pipefail
build=${1:?build folder}; track=${2:-60}
root=$build/MUSICAS

if [[ $(dpkg-query -W -f='${Status}' ffmpeg 2>/dev/null || true) != "install ok installed" ]]; then
  sudo=(); [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq ffmpeg
fi

"$build/bin/heard_tones" "$build" "$track"

# check FILE FORMAT CODEC: what ffprobe finds in it (a wave file: any PCM).
check() {
  local got
  got=$(ffprobe -v error -select_streams a:0 -show_entries format=format_name:stream=codec_name \
    -of default=noprint_wrappers=1:nokey=1 "$1" | paste -sd' ')
  [[ $got == $3\ $2 ]] || { echo "soundfiles: $1 holds '$got', not '$3 $2'" >&2; exit 1; }
}
for f in "$root"/EFEITOS/*.WAV "$root"/MELODIAS/*.WAV; do check "$f" wav 'pcm_*'; done
for f in "$root"/MELODIAS/EMBORA.MP3 "$root"/TRILHAS/INGAME{1,3}.MP3; do check "$f" mp3 mp3; done
for f in "$root"/TRILHAS/{INGAME2,CREDITOS}.WMA; do check "$f" asf wmav2; done
du -sh "$root" | sed 's/^/sound files: /'
