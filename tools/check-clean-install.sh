#!/usr/bin/env bash
# Installs the program's Debian package on clean Debian systems, made anew
# with mmdebstrap, and starts it there as the desktop's menu does, on an X
# server of this machine: its window must come up, with its icon and nothing
# printed, and Quit must end it with 0.
#   tools/check-clean-install.sh [DEB [SUITE...]]
# Without a package it packs the one built in build/ (BUILD_DIR); the suites
# are Debian 12 and 13 (bookworm trixie) unless named. Needs root. The
# program starts without LANG, as a desktop may start it. Release files past
# their date are taken (an archive's copy of testing and unstable has them).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_dir=${BUILD_DIR:-$project_dir/build}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

needs_root "check-clean-install: needs root, for mmdebstrap and chroot"
for tool in mmdebstrap Xvfb xdotool xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "check-clean-install: $tool is missing" >&2; exit 1; }
done

source "$project_dir/tools/scratch-systems.sh"

deb=${1:-}
if [ -z "$deb" ]; then
  (cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" >/dev/null)
  deb=$(ls "$work"/drenvik-pendulum_*.deb)
fi
deb=$(realpath "$deb")
shift || true
suites=("$@")
((${#suites[@]})) || suites=(bookworm trixie)

# One X server for every system, its socket shared with them.
start_x_server

source "$project_dir/tools/window-checks.sh"

for suite in "${suites[@]}"; do
  echo "-- Debian $suite: a clean system with the package installed as apt installs it"
  root=$work/$suite
  mmdebstrap --quiet --variant=apt --components=main \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    --customize-hook="copy-in '$deb' /tmp" \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb") >/dev/null" \
    "$suite" "$root" "$mirror" >"$work/$suite.log" 2>&1 \
    || fail "no $suite system: $(tail -n 20 "$work/$suite.log")"
  qt=$(chroot "$root" dpkg-query -W -f='${Version}\n' libqt5qml5 libqt6qml6 2>/dev/null | grep . || true)
  echo "-- Debian $suite, Qt $qt: started from the menu"
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
  entry=$root/usr/share/applications/example.drenvik.Pendulum.desktop
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  path=$(sed -n 's/^Path=//p' "$entry")
  chroot "$root" env -i DISPLAY="$DISPLAY" HOME=/root PATH=/usr/bin:/bin XDG_RUNTIME_DIR=/run/user/0 \
    sh -c "mkdir -p -m 700 /run/user/0 && cd '$path' && exec $exec_line" >"$work/out.txt" 2>&1 &
  program=$!
  check_menu_start "Debian $suite" "$work/out.txt"
  umount -l "$root/tmp/.X11-unix" "$root/proc"
  mounted=()
  rm -rf "$root"
  echo "-- Debian $suite: all good"
done
