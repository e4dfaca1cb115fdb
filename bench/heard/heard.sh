#!/usr/bin/env bash
# Whole hands of the game at real speed, as a player hears them: runs
# bench_heard (see HeardBench.cpp) in a private sound server of one null
# output and in an X server of its own (tests/support/with-x-server.sh).
# Lays BUILD_DIR/MUSICAS as tones, each file its own.
# Usage: bench/heard/heard.sh BUILD_DIR [--hands N] [--track S] [--limit MS] [--loud A] [--rate R] [--keep DIR]
#   e.g. bench/heard/heard.sh build/dev --hands 5
set -euo pipefail
build=$(realpath "${1:?build folder}"); shift
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../scripts/install-deps.sh"  # Xvfb, the sound server, ffmpeg
echo "load before: $(uptime)"
"$here/../../tests/support/with-sound-server.sh" \
  "$here/../../tests/support/with-x-server.sh" "$build/bin/bench_heard" "$@"
echo "load after:  $(uptime)"
