#!/usr/bin/env bash
# Runs a command in an X server of its own (Xvfb, 1280x1024, 24 bits), with
# --wm also openbox managing its windows as a player's desktop would; both
# end with the command, whose exit code this returns.
# The server picks its own display number (-displayfd), so that tests and
# programs starting servers at the same moment never share one. The command
# starts once the server answers and, with --wm, once openbox manages the
# windows. A start still unfinished after the hang limit is told as a hang.
# TERM, INT or HUP to this script is passed on to the command, and the
# server and openbox end with it.
# Usage: with-x-server.sh [--wm] COMMAND [ARGS...]
set -uo pipefail
manage=0
if [[ ${1:-} == --wm ]]; then
  manage=1
  shift
fi
# Far above any honest start on a loaded machine: only a hang reaches it.
limit=${POKER_X_START_LIMIT:-120}
dir=$(mktemp -d "${TMPDIR:-/tmp}/pokervora-x-XXXXXX")
server=
manager=
command=
signal=TERM
finish() {
  [[ -n $command ]] && end "$command" "$signal"
  command=
  stop
  rm -rf "$dir"
}
trap finish EXIT
# The command runs in the background, so that a signal reaches these traps
# at once rather than once the command has ended.
trap 'signal=TERM; exit 143' TERM
trap 'signal=INT; exit 130' INT
trap 'signal=HUP; exit 129' HUP
fail() {  # message [log]
  echo "with-x-server.sh: $1" >&2
  [[ -s ${2:-} ]] && sed 's/^/  | /' "$2" >&2
  exit 1
}

# Ends a child of this script with a signal (TERM by default) and reaps it;
# one still running after a few seconds is hung on the signal and killed.
end() {  # pid [signal]
  kill -"${2:-TERM}" "$1" 2>/dev/null || return 0
  local state tries=0
  while state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]] && ((tries++ < 100)); do
    sleep 0.05
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
stop() {
  [[ -n $manager ]] && end "$manager"
  [[ -n $server ]] && end "$server"
  manager=
  server=
}
# Starts the server and, with --wm, openbox. Returns 1, its reason in
# $failure, when either ended before it was ready; a hang ends the script.
start() {
  failure=
  # The server writes its display's number to the pipe once it takes
  # clients; a server that ends first closes the pipe with nothing written.
  rm -f "$dir/display"
  mkfifo "$dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/server.log" 2>&1 </dev/null &
  server=$!
  local number=
  read -r -t "$limit" number <"$dir/display"
  if [[ ! $number =~ ^[0-9]+$ ]]; then
    kill -0 "$server" 2>/dev/null && fail "Xvfb took no clients within $limit s (a hang):" "$dir/server.log"
    wait "$server"
    failure="Xvfb ended with status $? before taking clients"
    server=
    return 1
  fi
  export DISPLAY=:$number
  ((manage)) || return 0
  # Openbox names itself on the root window (what wmctrl -m reads) as soon
  # as it takes the screen, and only then reads its settings and theme, which
  # on a loaded machine takes seconds: a window mapped meanwhile waits
  # unmanaged. It runs its start-up command once it is done, just before it
  # handles the windows' requests.
  rm -f "$dir/wm-ready"
  openbox --sm-disable --startup "touch '$dir/wm-ready'" >"$dir/wm.log" 2>&1 </dev/null &
  manager=$!
  local deadline=$((SECONDS + limit))
  until [[ -e $dir/wm-ready ]] && wmctrl -m >/dev/null 2>&1; do
    if ! kill -0 "$manager" 2>/dev/null; then
      wait "$manager"
      failure="openbox ended with status $? before managing the windows of $DISPLAY"
      manager=
      return 1
    fi
    ((SECONDS < deadline)) || fail "openbox did not manage the windows of $DISPLAY within $limit s (a hang):" \
      "$dir/wm.log"
    sleep 0.05
  done
  # The first key a tool types (xdotool, through the XTEST device) switches
  # the core keyboard over to that device, and openbox takes its key
  # bindings anew: a key typed meanwhile goes unseen. One key typed here, and
  # then two requests that openbox answers only after it (the number of
  # desktops, one more and back), leave the bindings in place for the
  # command's first key.
  command -v xdotool >/dev/null || return 0
  xdotool key shift || fail "xdotool could not type on $DISPLAY"
  local desktops
  desktops=$(wmctrl -d | wc -l)
  for n in $((desktops + 1)) "$desktops"; do
    wmctrl -n "$n"
    until [[ $(wmctrl -d | wc -l) == "$n" ]]; do
      ((SECONDS < deadline)) || fail "openbox did not answer on $DISPLAY within $limit s (a hang):" "$dir/wm.log"
      sleep 0.05
    done
  done
}

# Now and then, with many servers starting and ending at once, a start ends
# at once (openbox failing to open a display that answers right after): it
# is told and tried again, three times at most.
for try in 1 2 3; do
  start && break
  echo "with-x-server.sh: $failure:" >&2
  for log in "$dir/server.log" "$dir/wm.log"; do
    [[ -s $log ]] && sed 's/^/  | /' "$log" >&2
  done
  stop
  ((try < 3)) || exit 1
done

# A command in the background has SIGINT and SIGQUIT ignored and its input
# taken from /dev/null: both are given back, so that it answers Ctrl+C and
# reads what this script reads.
( trap - INT QUIT; exec "$@" ) <&0 &
command=$!
wait "$command"
status=$?
# A wait cut short by a trapped signal returns early: wait again.
while state=$(ps -o stat= -p "$command" 2>/dev/null) && [[ $state != Z* ]]; do
  wait "$command"
  status=$?
done
command=
exit "$status"
