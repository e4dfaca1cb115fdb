#!/usr/bin/env bash
# Lays out a MUSICAS folder of made-up tones beside BUILD_DIR/bin, under the
# names the game asks for and in the formats those names say, so that a run
# with sound on loads the decoders a player's files need: wave files for the
# effects and jingles, MP3 for the leaving melody and tracks 1 and 3, WMA
# (wmav2 in an ASF container) for track 2 and the credits melody. Every file
# is checked with ffprobe to be what its name says.
# Usage: bench/perf/soundfiles.sh BUILD_DIR [TRACK_SECONDS]   Remove: rm -r BUILD_DIR/MUSICAS
# Installs ffmpeg and sox when missing (sudo when not root).
set -euo pipefail
build=${1:?build folder}; track=${2:-60}
root=$build/MUSICAS

missing=()
for p in ffmpeg sox; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=(); [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

mkdir -p "$root/EFEITOS" "$root/MELODIAS" "$root/TRILHAS"
rate=22050
# wave FILE SECONDS HZ: 16-bit stereo PCM.
wave() { sox -q -n -r $rate -c 2 -b 16 -e signed-integer "$1" synth "$2" sine "$3" vol 0.2; }
# coded FILE SECONDS HZ CODEC CONTAINER: the same tone through ffmpeg's encoder.
coded() {
  ffmpeg -v error -y -f lavfi -i "sine=frequency=$3:duration=$2:sample_rate=$rate" \
    -af volume=0.2 -ac 2 -c:a "$4" -b:a 128k -f "$5" "$1"
}
# check FILE FORMAT CODEC: what ffprobe finds in it.
check() {
  local got
  got=$(ffprobe -v error -select_streams a:0 -show_entries format=format_name:stream=codec_name,channels \
    -of default=noprint_wrappers=1:nokey=1 "$1" | paste -sd' ')
  [[ $got == "$3 2 $2" ]] || { echo "soundfiles: $1 holds '$got', not '$3 2 $2'" >&2; exit 1; }
}

for n in CARTAINI CARTAMESA CARTASEL CARTASHOW FICHAS LALUZ FICHAS_1 FICHAS_5 FICHAS_10 FICHAS_50; do
  wave "$root/EFEITOS/$n.WAV" 0.4 660 && check "$root/EFEITOS/$n.WAV" wav pcm_s16le
done
for n in ABRE NOABRE APOSTA GANHEI PASSOU WAIT BARAJANDO1 BARAJANDO2 BARAJANDO3; do
  wave "$root/MELODIAS/$n.WAV" 3 440 && check "$root/MELODIAS/$n.WAV" wav pcm_s16le
done
coded "$root/MELODIAS/EMBORA.MP3" 3 330 libmp3lame mp3 && check "$root/MELODIAS/EMBORA.MP3" mp3 mp3
for n in INGAME1 INGAME3; do
  coded "$root/TRILHAS/$n.MP3" "$track" 220 libmp3lame mp3 && check "$root/TRILHAS/$n.MP3" mp3 mp3
done
for n in INGAME2 CREDITOS; do
  coded "$root/TRILHAS/$n.WMA" "$track" 247 wmav2 asf && check "$root/TRILHAS/$n.WMA" asf wmav2
done
du -sh "$root" | sed 's/^/sound files: /'
