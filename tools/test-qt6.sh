#!/usr/bin/env bash
# Builds the program and the tests with Qt 6 and runs the whole suite in a
# clean Debian 13 system, made anew with mmdebstrap, on an X server of this
# machine. The system installs what it needs with tools/setup.sh, as a Debian
# 13 machine would, from the project's folder shared read-only with it.
#   tools/test-qt6.sh [CTEST ARGS...]
# Then packs the Qt 6 package and installs it on clean Debian 13, testing and
# unstable systems (tools/check-clean-install.sh).
# Needs root. QT6_SUITE names another Debian release; QT6_ROOT keeps the
# system in that folder, and a later run takes it up again, set up and built
# as it was left.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=${QT6_SUITE:-trixie}

needs_root "test-qt6: needs root, for mmdebstrap and chroot"

source "$project_dir/tools/scratch-systems.sh"
root=${QT6_ROOT:-$work/$suite}

if [ ! -e "$root/etc/os-release" ]; then
  echo "-- Debian $suite: a clean system"
  mmdebstrap --quiet --variant=apt --components=main --include=ca-certificates \
    "$suite" "$root" "$mirror" >"$work/mmdebstrap.log" 2>&1 \
    || fail "no $suite system: $(tail -n 20 "$work/mmdebstrap.log")"
fi

mkdir -p "$root/src" "$root/tmp/.X11-unix"
mount --bind "$project_dir" "$root/src" && mounted+=("$root/src")
mount -o remount,bind,ro "$root/src"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount -t devpts devpts "$root/dev/pts" -o newinstance,ptmxmode=0666 && mounted+=("$root/dev/pts")
mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")

# The suite's display: an X server of this machine, its socket shared.
start_x_server
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")

# Set up and built as on a Debian 13 machine; the build tree in the system.
chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive DRENVIK_QT=6 BUILD_DIR=/build \
  bash -c 'source /src/tools/setup.sh' >"$work/setup.log" 2>&1 \
  || fail "set-up or build with Qt 6: $(tail -n 40 "$work/setup.log")"
qt=$(chroot "$root" dpkg-query -W -f='${Version}' libqt6qml6)
echo "-- Debian $suite, Qt $qt: the suite"

chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime \
  bash -c 'mkdir -p -m 700 /tmp/runtime && cd /build &&
           ctest --output-on-failure --timeout 600 "$@"' ctest "$@"

# The Qt 6 package, installed on clean Debian 13, testing and unstable systems
# and started there from the menu (CLEAN_INSTALL=0 leaves it out).
if [ "${CLEAN_INSTALL:-1}" != 0 ]; then
  chroot "$root" sh -c 'cd /build && rm -f drenvik-pendulum_*.deb && cpack --config CPackConfig.cmake >/dev/null'
  deb=$(ls "$root"/build/drenvik-pendulum_*+qt6_*.deb)
  cp "$deb" "$work/"
  "$project_dir/tools/check-clean-install.sh" "$work/$(basename "$deb")" trixie testing unstable
fi
