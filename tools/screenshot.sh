#!/usr/bin/env bash
# Starts the real program under Xvfb, plays a short scene with real pointer
# events and writes a PNG of the screen, which the main window fills.
#
#   tools/screenshot.sh [OUTPUT.png] [start|two-loads|finished]
#
#   start      the program as it opens (default)
#   two-loads  two loads hung on the thread
#   finished   five loads hung, a finished run, the ruler beside the loads
#              and the About window open
# The program must be built (tools/setup.sh); needs xvfb, xdotool, imagemagick.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_dir=${BUILD_DIR:-$project_dir/build}
output=$(realpath -m "${1:-$project_dir/docs/screenshot.png}")
scene=${2:-start}

if [ -z "${DISPLAY_READY:-}" ]; then
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1000x700x24 -dpi 96" "$0" "$output" "$scene"
fi

cd "$build_dir"
./drenvik-pendulum &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
until xdotool search --name '^Drenvik Pendulum$' >/dev/null 2>&1; do sleep 0.1; done
sleep 1

# Drags with the left button from one point to another in small moves.
drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  xdotool mousemove "$x0" "$y0" mousedown 1
  sleep 0.1
  for i in $(seq 1 15); do
    xdotool mousemove $((x0 + (x1 - x0) * i / 15)) $((y0 + (y1 - y0) * i / 15))
    sleep 0.02
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.2
}

# Hangs the shelf load n on the thread, coming in low, below the stack, so
# that the twice-a-second lock never finds it held above a hanging load.
hang() { drag $((520 + 100 * $1)) 120 250 480; }

case "$scene" in
  start) ;;
  two-loads)
    hang 0
    hang 1
    ;;
  finished)
    for n in 0 1 2 3 4; do hang "$n"; done
    drag 85 300 217 300
    xdotool mousemove 540 214 click 1
    sleep 4
    xdotool mousemove 900 690
    xdotool mousemove 583 648 click 1
    sleep 1
    # The About window: the program's other window, whatever its title's language
    about=$(xdotool search --onlyvisible --pid "$program" --name . | grep -vx "$(xdotool search --name '^Drenvik Pendulum$')" | head -1)
    xdotool windowmove "$about" 470 390
    ;;
  *)
    echo "unknown scene: $scene" >&2
    exit 2
    ;;
esac

sleep 1
mkdir -p "$(dirname "$output")"
import -window root "$output"
echo "wrote $output"
