#!/usr/bin/env bash
# Installs what the program needs on Debian 12, as far as it is missing, and
# builds it into build/. Sourced by run.sh and test.sh.
set -euo pipefail

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$project_dir/build}

packages=(
  cmake g++ make
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtdeclarative5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-layouts qml-module-qtquick-templates2
  libgl1-mesa-dri fonts-dejavu-core
  xvfb xauth libxcb1-dev x11-utils x11-xserver-utils xdotool imagemagick
  desktop-file-utils appstream clang-format
  tidy chromium poppler-utils lintian man-db mmdebstrap
  python3-pyatspi at-spi2-core dbus-x11 qmlscene
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$project_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" ${CMAKE_ARGS:-}
cmake --build "$build_dir" --parallel "$(nproc)"

# Qt wants a private runtime folder; give it one so that it says nothing.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
fi
