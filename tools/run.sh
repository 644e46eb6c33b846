#!/usr/bin/env bash
# Sets up what running needs, builds and starts the program from the build
# folder, which holds the window icon drenvik.ico.
set -euo pipefail
setup_for=run
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build_dir"
exec ./drenvik-pendulum "$@"
