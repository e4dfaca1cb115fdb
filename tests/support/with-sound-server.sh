#!/usr/bin/env bash
# Runs a command with a private sound server of one null output, for the
# tests that play real sound: the machine may have no sound card and no
# server, while a player's machine has one. Nothing of a user's own server is
# touched; the server ends with the command.
# Usage: with-sound-server.sh COMMAND [ARGS...]
set -uo pipefail
dir=$(mktemp -d "${TMPDIR:-/tmp}/pokervora-sound-XXXXXX")
chmod 755 "$dir"  # a test may run a game as another user
server=
finish() {
  [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT

mkdir -p "$dir/home" "$dir/run"
cat >"$dir/server.pa" <<PA
load-module module-null-sink sink_name=silence
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1
set-default-sink silence
PA
HOME=$dir/home XDG_RUNTIME_DIR=$dir/run PULSE_RUNTIME_PATH=$dir/run \
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --disallow-module-loading \
  --use-pid-file=no -n -F "$dir/server.pa" >"$dir/log" 2>&1 </dev/null &
server=$!
export PULSE_SERVER=unix:$dir/native
# However loaded the machine, a server starts well within 30 s.
for _ in $(seq 600); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "the sound server did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
"$@"
