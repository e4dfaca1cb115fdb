#!/usr/bin/env bash
# Lays one kind of bad file under every sound name (beside BUILD_DIR/bin,
# over the tones of soundfiles.sh), then plays whole hands of the game with
# sound on, on the bench clock, under Xvfb and a private sound server, with
# /usr/bin/time -v. Prints the hands per minute (on the wall clock) and the
# peak RSS, to set beside those of the good files.
# Kinds: good; onehz (a WAV whose header says 1 Hz, 1 MB of samples);
#   sparse (2 GB of holes); holes (a real WAV header, then 2 GB of holes);
#   claim1s (FLAC claiming 1 s, holding 10 min); long (a 30-minute MP3);
#   joined (MP3s of 44.1 kHz stereo and 22.05 kHz mono joined, and an AAC
#   of 6 channels then 2); mono (a stereo MP3 with one frame marked mono);
#   folder (the good files, and 10,000 short WAVs beside the effects).
# Usage: bench/perf/badsounds.sh BUILD_DIR KIND [HANDS] [SPEED]
set -euo pipefail
build=$(realpath "${1:?build folder}"); kind=${2:?kind}; hands=${3:-20}; speed=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${BADSOUNDS_IN_SERVER:-} ]]; then
  BADSOUNDS_IN_SERVER=1 exec "$here/../../tests/support/with-sound-server.sh" "$0" "$@"
fi
root=$build/MUSICAS
rm -rf "$root"
"$here/soundfiles.sh" "$build" >/dev/null
made=$(mktemp -d "$build/badsounds.XXXXXX")  # beside MUSICAS: the files are linked in
trap 'rm -rf "$made"' EXIT
tone() { ffmpeg -v error -f lavfi -i "sine=frequency=440:duration=$1:sample_rate=$2" -ac "$3" "${@:4}"; }
# wav HEADER-RATE DATA-BYTES: a 16-bit stereo header, as many bytes of data.
wavhead() {
  python3 -c 'import struct,sys; r,n=int(sys.argv[1]),int(sys.argv[2]); sys.stdout.buffer.write(b"RIFF"+struct.pack("<I",(36+n)&0xFFFFFFFF)+b"WAVEfmt "+struct.pack("<IHHIIHH",16,1,2,r,r*4&0xFFFFFFFF,4,16)+b"data"+struct.pack("<I",n&0xFFFFFFFF))' "$@"
}
bad=$made/bad
case $kind in
  good|folder) bad= ;;
  onehz) { wavhead 1 1048576; head -c 1048576 /dev/urandom; } >"$bad" ;;
  sparse) truncate -s 2G "$bad" ;;
  holes) wavhead 44100 $((2 * 1024 * 1024 * 1024 - 44)) >"$bad"; truncate -s 2G "$bad" ;;
  claim1s)
    tone 600 44100 2 -c:a flac -f flac pipe:1 >"$bad"
    python3 -c 'import sys; f=bytearray(open(sys.argv[1],"rb").read()); v=int.from_bytes(f[18:26],"big"); v=(v & ~((1<<36)-1)) | 44100; f[18:26]=v.to_bytes(8,"big"); open(sys.argv[1],"wb").write(f)' "$bad" ;;
  long) tone 1800 44100 2 -c:a libmp3lame -b:a 64k -f mp3 "$bad" ;;
  joined)
    tone 1 44100 2 -c:a libmp3lame -f mp3 pipe:1 >"$bad"; tone 1 22050 1 -c:a libmp3lame -f mp3 pipe:1 >>"$bad"
    tone 1 48000 6 -c:a aac -f adts pipe:1 >>"$bad"; tone 1 48000 2 -c:a aac -f adts pipe:1 >>"$bad" ;;
  mono)
    tone 2 44100 2 -c:a libmp3lame -b:a 128k -id3v2_version 0 -f mp3 pipe:1 >"$bad"
    # The 20th frame's header (frames of 417 or 418 bytes from the start): its channel mode made mono.
    python3 -c 'import sys; f=bytearray(open(sys.argv[1],"rb").read()); i=f.find(b"\xff\xfb",20*417-8); f[i+3]|=0xC0; open(sys.argv[1],"wb").write(f)' "$bad" ;;
  *) echo "badsounds: unknown kind $kind" >&2; exit 2 ;;
esac
if [[ -n $bad ]]; then
  find "$root" -type f | while read -r f; do ln -f "$bad" "$f"; done
fi
if [[ $kind == folder ]]; then
  tone 0.2 22050 1 "$made/short.wav"
  for i in $(seq 10000); do ln "$made/short.wav" "$root/EFEITOS/X$i.WAV"; done
fi
echo "kind $kind: $(du -sh --apparent-size "$root" | cut -f1) apparent in $(find "$root" -type f | wc -l) files"
out=$made/out
export LC_ALL=C.UTF-8
echo "\$ with-x-server.sh /usr/bin/time -v $build/bin/bench_perf_game --sound --hands $hands --speed $speed --stall 120"
status=0
"$here/../../tests/support/with-x-server.sh" /usr/bin/time -v "$build/bin/bench_perf_game" --sound --hands "$hands" \
  --speed "$speed" --stall 120 >"$out" 2>"$out.err" || status=$?
grep -E '^(hands=|wall_s|stalled|rss_anon)' "$out" || true
wall=$(sed -n 's/^wall_s=\([0-9.]*\).*/\1/p' "$out")
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out.err")
awk -v h="$hands" -v w="$wall" -v p="$peak" -v k="$kind" -v s="$status" \
  'BEGIN { printf "%s: hands_per_min=%.1f peak_rss_mib=%.1f exit=%d\n", k, (w > 0 ? h / w * 60 : 0), p / 1024, s }'
rm -rf "$root"
