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

until_true() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# Whether the process runs (a child that ended stays a zombie until waited for).
alive() {
  [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"
}
find_window() {
  alive "$program" || fail "the program ended before its window came up: $(cat "$work/out.txt")"
  window=$(xdotool search --pid "$program" --name '^Drenvik Pendulum$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'
}
quit_is_green() {
  local rgb
  rgb=$(import -window "$window" -crop 1x1+732+214 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}')
  [ -n "$rgb" ] && (( 16#${rgb:3:2} > 16#${rgb:1:2} + 40 && 16#${rgb:3:2} > 16#${rgb:5:2} + 40 ))
}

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
  until_true find_window || fail "$suite: no window came up: $(cat "$work/out.txt")"
  xprop -id "$window" _NET_WM_ICON | head -c 200 | grep -q "48 x 48\|48, 48" \
    || fail "$suite: the window does not carry the program's icon"
  until_true quit_is_green || fail "$suite: the window never showed its panel"
  xdotool mousemove --window "$window" 760 214 click 1
  status=0
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "$suite: the program ended with $status: $(cat "$work/out.txt")"
  [ ! -s "$work/out.txt" ] || fail "$suite: the program printed: $(cat "$work/out.txt")"
  umount -l "$root/tmp/.X11-unix" "$root/proc"
  mounted=()
  rm -rf "$root"
  echo "-- Debian $suite: all good"
done
