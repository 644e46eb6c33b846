#!/usr/bin/env bash
# Prints the CPU milliseconds per frame of each kind of content in FillScene.qml
# (frames 100 to 400, median of RUNS), beside the empty window. Under Xvfb:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/fill/fill.sh [RUNS]
# With LP_NUM_THREADS=1 llvmpipe rasterizes on one thread and the figures
# vary less from run to run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
runs=${1:-5}
tick=$(getconf CLK_TCK)
scenes=$(mktemp -d)
trap 'rm -rf "$scenes"' EXIT
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
for kind in empty flat rounded layer opaque-layer text small-layers; do
    printf 'import "file://%s"\nFillScene { kind: "%s" }\n' "$here" "$kind" >"$scenes/$kind.qml"
    figures=()
    for ((r = 0; r < runs; r++)); do
        coproc scene { exec /usr/lib/qt5/bin/qmlscene "$scenes/$kind.qml" 2>&1; }
        pid=$scene_PID
        first=0 last=0
        while read -r line <&"${scene[0]}"; do
            case $line in
            *"frame 100"*) first=$(cpu "$pid") ;;
            *"frame 400"*) last=$(cpu "$pid") ;;
            esac
        done
        wait "$pid" || true
        figures+=("$(awk -v a="$first" -v b="$last" -v t="$tick" 'BEGIN { printf "%.2f", (b - a) / t * 1000 / 300 }')")
    done
    median=$(printf '%s\n' "${figures[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    printf '%-13s %6s ms per frame  (%s)\n' "$kind" "$median" "${figures[*]}"
done
