#!/usr/bin/env bash
# Sets up and builds the program, then runs the benchmark under Xvfb under
# both renderers, each beside floors run with the same renderer, and a class
# of thirty instances on one X server (docs/performance.md explains the
# figures); CLASS sets another size.
#   tools/bench.sh [RUNS]
set -euo pipefail
BUILD_TYPE=${BUILD_TYPE:-Release}
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cd "$build_dir"
for backend in software opengl; do
  echo
  echo "## QT_QUICK_BACKEND=$backend"
  echo
  QT_QUICK_BACKEND=$backend xvfb-run -a -s "$xvfb_screen" \
    ./bench/pendulum_bench "${1:-7}"
  QT_QUICK_BACKEND=$backend xvfb-run -a -s "$xvfb_screen" \
    ./bench/pendulum_bench --class "${CLASS:-30}"
done
