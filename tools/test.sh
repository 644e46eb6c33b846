#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless under Xvfb, then
# again with AddressSanitizer and UndefinedBehaviorSanitizer
# (tools/test-sanitizers.sh). SANITIZERS=0 leaves out the second pass.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Qt wants a private runtime folder; give it one so that it says nothing.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
fi

(cd "$build_dir" && xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" ctest --output-on-failure --timeout 600 "$@")

if [ "${SANITIZERS:-1}" != 0 ]; then
  "$project_dir/tools/test-sanitizers.sh" "$@"
fi
