#!/usr/bin/env bash
# Runs a command in a desktop session of its own, as a screen reader's user has
# one: an X server that keeps its root window's properties, a session bus, and
# the accessibility bus with its registry, answering before the command starts
# and named on the root window as a desktop names it.
#   session.sh [--window-manager] [--orca] COMMAND...
# With --window-manager the session has a window manager, so that focus moves
# between windows and a window maximises as on a desktop. With --orca it has
# the window manager and the screen reader itself, speaking through speech-dispatcher to a sound device that discards
# everything; ORCA_LOG names its record of what it said, and the command
# starts once it has said "Screen reader on.".
set -euo pipefail
orca=0
window_manager=0
while [ "${1:-}" = --orca ] || [ "${1:-}" = --window-manager ]; do
  [ "$1" = --orca ] && orca=1
  window_manager=1
  shift
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../tools/common.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  [ -z "${DBUS_SESSION_BUS_PID:-}" ] || kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "${pids[@]}" 2>/dev/null || break
    sleep 0.1
  done
  # What the session's own helpers (the speech modules, the registry) write
  # as they end may come while the folder goes: try again until it is gone.
  for _ in $(seq 100); do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "session: could not remove $work" >&2
}
trap cleanup EXIT

# Waits for a command to succeed, up to a minute on a busy machine; else
# tells what never came, with the end of that program's log.
await() {
  local what=$1 log=$2
  shift 2
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "never: $what" >&2
  tail -5 "$log" >&2 || true
  return 1
}

# A private home, so that nothing of this machine's user settings takes part.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 $xvfb_screen -noreset -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
await Xvfb "$work/xvfb.log" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
address=
bus_address() {
  address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$address" ]
}
await "the accessibility bus" "$work/bus.log" bus_address
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"

if [ "$window_manager" = 1 ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  await "the window manager" "$work/openbox.log" xprop -root _NET_SUPPORTING_WM_CHECK
fi

if [ "$orca" = 1 ]; then
  # Speech to a sound device that discards it.
  cat >"$HOME/.asoundrc" <<'ASOUND'
pcm.!default { type file slave.pcm "null" file "/dev/null" format "raw" }
pcm.null { type null }
ASOUND
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
  sed -e 's/^#* *AudioOutputMethod .*/AudioOutputMethod "alsa"/' \
    -e 's/^#* *DefaultModule .*/DefaultModule espeak-ng/' \
    /etc/speech-dispatcher/speechd.conf >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  grep -q '^AudioOutputMethod' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" ||
    echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  grep -q '^DefaultModule' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" ||
    echo 'DefaultModule espeak-ng' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  speech-dispatcher -s -t 0 >"$work/speechd.log" 2>&1 &
  speechd=$!
  pids+=($!)

  export ORCA_LOG=$work/orca.log
  mkdir -p "$work/orca-prefs"
  /usr/bin/python3 "$here/orca_launch.py" "$ORCA_LOG" "$work/orca-prefs" \
    >"$work/orca.out" 2>&1 &
  pids+=($!)
  await "the screen reader" "$work/orca.out" \
    grep -q "SPEECH OUTPUT: '" "$ORCA_LOG"
fi

status=0
"$@" || status=$?
if [ "$status" != 0 ] && [ "$orca" = 1 ] && [ -n "${KEEP_ORCA_LOG:-}" ]; then
  cp "$ORCA_LOG" "$KEEP_ORCA_LOG"
fi
# The speech server itself crashing (espeak-ng has, now and then) takes the
# screen reader's speech with it: no fault of the program's. The whole
# session is made anew once.
if [ "$status" != 0 ] && [ "$orca" = 1 ] && ! kill -0 "$speechd" 2>/dev/null &&
  [ -z "${SESSION_SPEECH_RETRIED:-}" ]; then
  echo "session: speech-dispatcher ended during the test; the session is made anew" >&2
  trap - EXIT
  cleanup
  SESSION_SPEECH_RETRIED=1 exec "$0" --orca "$@"
fi
exit "$status"
