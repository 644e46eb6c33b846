#!/usr/bin/env bash
# Sets up and builds the program, then runs the benchmark under Xvfb under
# both renderers, each beside floors run with the same renderer, a class of
# thirty instances on one X server, and the same class as windows of the
# browser animating the scene (docs/performance.md explains the figures);
# CLASS sets another size.
#   tools/bench.sh [RUNS]
set -euo pipefail
BUILD_TYPE=${BUILD_TYPE:-Release}
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cd "$build_dir"
# The class's windows side by side, six by five: a browser draws nothing in
# a window that others cover
class_screen="-screen 0 6100x3600x24 -dpi 96"
for backend in software opengl; do
  echo
  echo "## QT_QUICK_BACKEND=$backend"
  echo
  QT_QUICK_BACKEND=$backend xvfb-run -a -s "$xvfb_screen" \
    ./bench/pendulum_bench "${1:-7}"
  QT_QUICK_BACKEND=$backend xvfb-run -a -s "$class_screen" \
    ./bench/pendulum_bench --class "${CLASS:-30}"
done
echo
echo "## The browser's reference"
echo
xvfb-run -a -s "$class_screen" ./bench/pendulum_bench --browser "${CLASS:-30}"
