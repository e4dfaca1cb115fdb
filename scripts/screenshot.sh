#!/usr/bin/env bash
# Plays the first hand offscreen up to the exchange and saves the table, as
# the README shows it, to docs/table.png. Builds the shots program if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# This deal gives the player a pair, chips on the table from both sides, and
# the computer telling how many cards it draws.
seed=6
build=build/screenshot
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_BENCH=OFF >/dev/null
cmake --build "$build" --target ui_shots
mkdir -p docs
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bin/ui_shots" --table docs/table.png "$seed" \
  2> >(grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR' >&2)
