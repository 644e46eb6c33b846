#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless under Xvfb; as root,
# installs the package on clean Debian 12 and 13 systems and starts it there
# (tools/check-clean-install.sh; CLEAN_INSTALL=0 leaves it out) and runs the
# suite built with Qt 6 in a clean Debian 13 system (tools/test-qt6.sh; QT6=0
# leaves it out); then runs the suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/test-sanitizers.sh; SANITIZERS=0 leaves it
# out).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Each stage's wall time, said as it ends and again at the end, so that a
# run growing toward CI's limit is seen before it reaches it.
stages=("set-up: ${setup_seconds}s" "build: ${build_seconds}s")
echo "== set-up took ${setup_seconds}s, the build ${build_seconds}s"
stage() {
  local name=$1 started=$SECONDS
  shift
  "$@"
  stages+=("$name: $((SECONDS - started))s")
  echo "== $name took $((SECONDS - started))s"
}
plain_suite() {
  (cd "$build_dir" && xvfb-run -a -s "$xvfb_screen" ctest --output-on-failure --timeout 600 "$@")
}

stage "plain suite" plain_suite "$@"

# As root (as CI is): the package installed on clean Debian 12 and 13
# systems and started there from the menu.
if running_as_root && [ "${CLEAN_INSTALL:-1}" != 0 ]; then
  stage "clean installs" "$project_dir/tools/check-clean-install.sh"
fi
if running_as_root && [ "${QT6:-1}" != 0 ]; then
  stage "Qt 6 suite and package" "$project_dir/tools/test-qt6.sh" "$@"
fi

if [ "${SANITIZERS:-1}" != 0 ]; then
  stage "sanitizers" "$project_dir/tools/test-sanitizers.sh" "$@"
fi
echo "== wall time by stage: $(IFS=,; echo "${stages[*]}" | sed 's/,/, /g'); in all $((SECONDS))s"
