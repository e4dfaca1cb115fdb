#!/usr/bin/env bash
# Lays out a MUSICAS folder of made-up tones beside BUILD_DIR/bin, under the
# names the game asks for, so that a run with sound on really plays: short
# effects and jingles, and longer music tracks (the track names keep their
# game extensions; the media backend finds a wave file by its content).
# Usage: bench/perf/soundfiles.sh BUILD_DIR [TRACK_SECONDS]   Remove: rm -r BUILD_DIR/MUSICAS
set -euo pipefail
build=${1:?build folder}; track=${2:-60}
root=$build/MUSICAS
mkdir -p "$root/EFEITOS" "$root/MELODIAS" "$root/TRILHAS"
python3 - "$root" "$track" <<'PY'
import math, os, struct, sys, wave
root, track = sys.argv[1], float(sys.argv[2])
def tone(path, seconds, hz):
    rate = 22050
    with wave.open(path, "wb") as w:
        w.setnchannels(2); w.setsampwidth(2); w.setframerate(rate)
        frame = lambda i: struct.pack("<hh", *(int(6000 * math.sin(2 * math.pi * hz * i / rate)),) * 2)
        period = b"".join(frame(i) for i in range(rate))  # one second, repeated
        for _ in range(int(seconds)): w.writeframes(period)
        w.writeframes(period[: int((seconds % 1) * rate) * 4])
effects = ["CARTAINI", "CARTAMESA", "CARTASEL", "CARTASHOW", "FICHAS", "LALUZ",
           "FICHAS_1", "FICHAS_5", "FICHAS_10", "FICHAS_50"]
melodies = ["APOSTA", "NOABRE", "BARAJANDO1", "BARAJANDO2", "BARAJANDO3", "GANHEI", "PERDI",
            "ABRIRJOGO", "FINAL", "JOGOEMPATADO"]
for n in effects: tone(f"{root}/EFEITOS/{n}.WAV", 0.4, 660)
for n in melodies: tone(f"{root}/MELODIAS/{n}.WAV", 3, 440)
tone(f"{root}/MELODIAS/EMBORA.MP3", 3, 330)
for n in ["INGAME1.MP3", "INGAME2.WMA", "INGAME3.MP3", "CREDITOS.WMA"]:
    tone(f"{root}/TRILHAS/{n}", track, 220)
PY
du -sh "$root" | sed 's/^/sound files: /'
