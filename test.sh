#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as built for
# play, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
}

run build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  run build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPOKER_SANITIZE=ON -DPOKER_BENCH=OFF
