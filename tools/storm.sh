#!/usr/bin/env bash
# A long storm over the real program, checking the program's invariants after
# every step. A failure prints its seed and step; run again with that seed to
# replay it.
#   tools/storm.sh [STEPS] [SEED]
#     random presses, moves, releases, clicks and keys under Xvfb, with both
#     timers ticking from the storm (default 200000 steps, a random seed)
#   tools/storm.sh --screen-reader [STEPS] [SEED]
#     from outside, as a screen reader's user and a helper at the mouse: AT-SPI
#     actions on any object, requests for objects the program does not have,
#     keys, real pointer drags and the window resized, maximised and its
#     manager restarted, in a desktop session of its own (default
#     20000 steps, a random seed); the program's timers run in real time
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
random_seed=$(((RANDOM << 15) | RANDOM))
if [ "${1:-}" = --screen-reader ]; then
  steps=${2:-20000}
  seed=${3:-$random_seed}
  echo "storm from outside of $steps steps from seed $seed"
  exec "$project_dir/tests/accessibility/session.sh" --window-manager /usr/bin/python3 \
    "$project_dir/tests/accessibility/storm.py" "$build_dir/drenvik-pendulum" "$steps" "$seed"
fi
export STORM_STEPS=${1:-200000}
export STORM_SEED=${2:-$random_seed}
export QTEST_FUNCTION_TIMEOUT=$((24 * 3600 * 1000)) # QtTest stops a test after 5 minutes
echo "storm of $STORM_STEPS steps from seed $STORM_SEED"
cd "$build_dir"
xvfb-run -a -s "$xvfb_screen" ./tests/tst_storm -maxwarnings 0
