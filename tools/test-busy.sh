#!/usr/bin/env bash
# The plain suite on a slow, busy machine: confined to two cores, each kept
# busy by two spinning loops, run several times in a row; every run must pass.
#   tools/test-busy.sh [RUNS] [CTEST ARGUMENTS...]   (default 3 runs, whole suite)
# e.g. tools/test-busy.sh 30 -R '^tst_host$'
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"


runs=${1:-3}
shift || true
cores=${BUSY_CORES:-0,1}

spinners=()
stop_spinners() {
  if ((${#spinners[@]})); then
    kill "${spinners[@]}" 2>/dev/null || true
    wait "${spinners[@]}" 2>/dev/null || true
  fi
}
trap stop_spinners EXIT
for core in ${cores//,/ }; do
  for _ in 1 2; do
    taskset -c "$core" sh -c 'while :; do :; done' &
    spinners+=($!)
  done
done
echo "cores $cores kept busy by spinners ${spinners[*]}"

cd "$build_dir"
for run in $(seq 1 "$runs"); do
  started=$(date +%s)
  taskset -c "$cores" xvfb-run -a -s "$xvfb_screen" \
    ctest --output-on-failure --timeout 3600 "$@"
  echo "busy run $run of $runs passed in $(($(date +%s) - started)) s"
done
