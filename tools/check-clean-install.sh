#!/usr/bin/env bash
# Installs the program's Debian package on clean Debian systems, made anew
# with mmdebstrap, and starts it there as the desktop's menu does, on an X
# server of this machine: its window must come up, with its icon and nothing
# printed, and Quit must end it with 0; and so must the class program's, once
# its code window has been given a code.
#   tools/check-clean-install.sh [DEB [SUITE...]]
# Without a package it packs the one built in build/ (BUILD_DIR); the suites
# are Debian 12 and 13 (bookworm trixie) unless named. Needs root. The
# program starts without LANG, as a desktop may start it, then on a Polish
# and on a German desktop. Release files past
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
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q locales >/dev/null" \
    --customize-hook="sed -i -E 's/^# ((pl_PL|de_DE)\.UTF-8)/\1/' \"\$1/etc/locale.gen\"" \
    --customize-hook="chroot \"\$1\" locale-gen >/dev/null" \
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
  # The class program from its own entry: the code window, then the lab
  # with the code in its title.
  class_entry=$root/usr/share/applications/example.drenvik.Pendulum.Class.desktop
  chroot "$root" env -i DISPLAY="$DISPLAY" HOME=/root PATH=/usr/bin:/bin XDG_RUNTIME_DIR=/run/user/0 \
    sh -c "cd '$(sed -n 's/^Path=//p' "$class_entry")' && exec $(sed -n 's/^Exec=//p' "$class_entry")" \
    >"$work/out.txt" 2>&1 &
  program=$!
  check_class_start "Debian $suite, the class program" "$work/out.txt" K7-1T
  echo "-- Debian $suite: the class program from its entry, with a code"
  # On a Polish and on a German desktop (their locales there, as on such a
  # desktop) the menu names the program in the language, and the program
  # speaks it: Help hands the desktop the lab sheet in that language.
  mkdir -p "$root/tmp/fakebin"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>/tmp/opened.txt\n' >"$root/tmp/fakebin/xdg-open"
  chmod +x "$root/tmp/fakebin/xdg-open"
  for locale in pl_PL de_DE; do
    language=${locale%_*}
    grep -q "^Name\[$language\]=" "$entry" && grep -q "^Comment\[$language\]=" "$entry" \
      || fail "Debian $suite: the menu's entry is not in $language"
    rm -f "$root/tmp/opened.txt"
    chroot "$root" env -i DISPLAY="$DISPLAY" HOME=/root PATH=/tmp/fakebin:/usr/bin:/bin \
      XDG_RUNTIME_DIR=/run/user/0 LANG="$locale.UTF-8" \
      sh -c "cd '$path' && exec $exec_line" >"$work/out.txt" 2>&1 &
    program=$!
    check_help "Debian $suite, $locale" "$work/out.txt" "$root/tmp/opened.txt"
    [ "$(cat "$root/tmp/opened.txt")" = "file:///usr/share/doc/drenvik-pendulum/$language/lab-sheet.html" ] \
      || fail "Debian $suite, $locale: Help opened $(cat "$root/tmp/opened.txt")"
    echo "-- Debian $suite, $locale: the menu and the program in the language"
  done
  umount -l "$root/tmp/.X11-unix" "$root/proc"
  mounted=()
  rm -rf "$root"
  echo "-- Debian $suite: all good"
done
