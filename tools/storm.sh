#!/usr/bin/env bash
# A long pointer storm over the real program under Xvfb: minutes of random
# presses, moves, releases and clicks with both timers ticking, checking the
# program's invariants after every step.
#   tools/storm.sh [STEPS] [SEED]     (default 200000 steps, a random seed)
# A failure prints its seed and step; run again with that seed to replay it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export STORM_STEPS=${1:-200000}
export STORM_SEED=${2:-$(( (RANDOM << 15) | RANDOM ))}
export QTEST_FUNCTION_TIMEOUT=$((24 * 3600 * 1000)) # QtTest stops a test after 5 minutes
echo "storm of $STORM_STEPS steps from seed $STORM_SEED"
cd "$build_dir"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" ./tests/tst_storm -maxwarnings 0
