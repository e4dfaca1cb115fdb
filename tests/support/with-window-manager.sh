#!/usr/bin/env bash
# Runs a command with openbox managing the windows of $DISPLAY (an X server
# that xvfb-run started), as a player's desktop would.
set -uo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 600); do  # 30 s, however loaded the machine
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.05
done
if ! wmctrl -m >/dev/null 2>&1; then
  echo "with-window-manager.sh: openbox did not start" >&2
  kill "$wm" 2>/dev/null
  exit 1
fi
"$@"
code=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $code
