#!/usr/bin/env bash
# Builds the program and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the whole suite
# headless under them. The suppressions for the system's graphics and font
# libraries are in tools/sanitizers/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export BUILD_DIR=${SANITIZE_BUILD_DIR:-$project_dir/build-sanitize}
export BUILD_TYPE=Debug
export CMAKE_ARGS="-DDRENVIK_SANITIZE=ON"
source "$project_dir/tools/setup.sh"

supp=$project_dir/tools/sanitizers
# The GL library unloads the Mesa driver before the leak check runs, which then
# cannot name it; loaded ahead, it stays, and its suppression applies. That
# puts it before the sanitizer's runtime in the list of libraries.
mesa_driver=$(dpkg -L libgl1-mesa-dri | grep -m1 '/swrast_dri\.so$')
export LD_PRELOAD=$mesa_driver
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0:detect_stack_use_after_return=0
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1

cd "$build_dir"
xvfb-run -a -s "$xvfb_screen" ctest --output-on-failure --timeout 900 -E '^(package|qmllint|clang-format)$' "$@"
