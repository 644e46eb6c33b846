#!/usr/bin/env bash
# Installs what the program needs, as far as it is missing, and builds it into
# build/ (BUILD_DIR). On Debian 12 it builds with Qt 5.15; on Debian 13 and
# later with Qt 6; DRENVIK_QT=5 or 6 chooses. Sourced by run.sh (setup_for=run:
# what running needs) and by test.sh and the other tools (all they need).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_dir=${BUILD_DIR:-$project_dir/build}
if [ -z "${DRENVIK_QT:-}" ]; then
  DRENVIK_QT=6
  if grep -qx 'VERSION_ID="12"' /etc/os-release 2>/dev/null; then
    DRENVIK_QT=5
  fi
fi

# What running the program needs: the toolkit to build it with, its QML
# modules, its translation tools and its own catalogues, gettext, AppStream's rules and po4a for
# the desktop files' and the manual page's translations, the compiler, the X library the program
# opens its display with, fonts for every language it speaks (DejaVu for the
# Latin, Cyrillic and Arabic scripts, WenQuanYi for Chinese) and the graphics
# driver. setup_for=run (tools/run.sh) stops there.
if [ "$DRENVIK_QT" = 5 ]; then
  packages=(
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtdeclarative5-dev-tools
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
    qml-module-qtquick-layouts qml-module-qtquick-templates2 qttools5-dev qttools5-dev-tools
    qttranslations5-l10n
  )
else
  packages=(
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
    qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtqml-workerscript
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  )
fi
packages+=(cmake g++ make gettext appstream po4a libxcb1-dev libgl1-mesa-dri fonts-dejavu-core fonts-wqy-microhei)
if [ "${setup_for:-test}" != run ]; then
  # What testing needs: a headless X server and its tools, the checks of the
  # code, the pages and the desktop files, a browser for the pages, the
  # accessibility bus and the screen reader with its speech, a window manager,
  # a spreadsheet program for the lab's spreadsheet.
  packages+=(
    xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick
    desktop-file-utils appstream clang-format tidy chromium poppler-utils man-db
    libreoffice-calc-nogui locales
    python3-pyatspi at-spi2-core dbus-x11
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox
  )
  if [ "$DRENVIK_QT" = 5 ]; then
    packages+=(qmlscene)
  fi
  # What releasing needs, and the suite checks: the package's tools and
  # clean systems to install it on.
  packages+=(dpkg-dev lintian mmdebstrap)
fi

setup_started=$SECONDS
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  running_as_root || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The classrooms' locales, which the suite starts the program in: a desktop
# has its own generated, and Qt 6 says so on its output where it is missing.
if [ "${setup_for:-test}" != run ]; then
  wanted_locales=()
  for locale in ar_EG de_DE en_US es_ES fr_FR nl_NL pl_PL pt_BR ru_RU uk_UA zh_CN; do
    locale -a 2>/dev/null | grep -qix "$locale.utf8" || wanted_locales+=("$locale")
  done
  if ((${#wanted_locales[@]})); then
    echo "Generating locales: ${wanted_locales[*]}"
    sudo_cmd=()
    running_as_root || sudo_cmd=(sudo)
    for locale in "${wanted_locales[@]}"; do
      echo "$locale.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
fi

setup_seconds=$((SECONDS - setup_started))

# Without the test tools, the program alone.
testing=()
command -v clang-format >/dev/null || testing=(-DBUILD_TESTING=OFF)
cmake -S "$project_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DDRENVIK_QT="$DRENVIK_QT" "${testing[@]}" ${CMAKE_ARGS:-}
cmake --build "$build_dir" --parallel "$(nproc)"
build_seconds=$((SECONDS - setup_started - setup_seconds))

# Qt wants a private runtime folder; give it one so that it says nothing.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
fi
