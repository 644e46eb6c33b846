#!/usr/bin/env bash
# Installs the program's Debian package on clean Debian systems, made anew
# with mmdebstrap, and starts it there as the desktop's menu does, on an X
# server of this machine: its window must come up, with its icon and nothing
# printed, and Quit must end it with 0.
#   tools/check-clean-install.sh [DEB [SUITE...]]
# Without a package it packs the one built in build/ (BUILD_DIR); the suites
# are Debian 12 and 13 (bookworm trixie) unless named. Needs root.
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$project_dir/build}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
  echo "check-clean-install: needs root, for mmdebstrap and chroot" >&2
  exit 77
fi
for tool in mmdebstrap Xvfb xdotool xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "check-clean-install: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
mounted=()
server=
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

source "$project_dir/tools/window-checks.sh"

for suite in "${suites[@]}"; do
  echo "-- Debian $suite: a clean system with the package installed as apt installs it"
  root=$work/$suite
  mmdebstrap --quiet --variant=apt --components=main \
    --customize-hook="copy-in '$deb' /tmp" \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb") >/dev/null" \
    "$suite" "$root" "$mirror" >"$work/$suite.log" 2>&1 \
    || fail "no $suite system: $(tail -n 20 "$work/$suite.log")"
  qt=$(chroot "$root" dpkg-query -W -f='${Version}' libqt5qml5)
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
