#!/usr/bin/env bash
# Installs the program as a teacher would and starts it from the menu's
# command: the install rules and their files, the Debian package's contents
# and dependencies, and (as root) the package installed on this machine.
#   check_package.sh BUILD_DIR [QT_MAJOR]
set -euo pipefail

build_dir=$1
qt=${2:-5}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app_id=example.drenvik.Pendulum
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../../tools/common.sh"
source "$(dirname "$0")/../../tools/window-checks.sh"

echo "-- install rules"
DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >/dev/null
expected="usr/bin/drenvik-pendulum
usr/bin/drenvik-pendulum-class
usr/share/applications/$app_id.Class.desktop
usr/share/applications/$app_id.desktop
usr/share/doc/drenvik-pendulum/apparatus.svg
usr/share/doc/drenvik-pendulum/changelog.gz
usr/share/doc/drenvik-pendulum/copyright
usr/share/doc/drenvik-pendulum/data-template.csv
usr/share/doc/drenvik-pendulum/data-template.ods
usr/share/doc/drenvik-pendulum/graph-grid.svg
usr/share/doc/drenvik-pendulum/lab-form.ods
usr/share/doc/drenvik-pendulum/lab-sheet.html
usr/share/doc/drenvik-pendulum/teachers-notes.html
usr/share/doc/drenvik-pendulum/worked-graph.svg
usr/share/drenvik-pendulum/drenvik.ico
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/man/ar/man1/drenvik-pendulum.1.gz
usr/share/man/ar/man1/drenvik-pendulum-class.1.gz
usr/share/man/de/man1/drenvik-pendulum.1.gz
usr/share/man/de/man1/drenvik-pendulum-class.1.gz
usr/share/man/es/man1/drenvik-pendulum.1.gz
usr/share/man/es/man1/drenvik-pendulum-class.1.gz
usr/share/man/fr/man1/drenvik-pendulum.1.gz
usr/share/man/fr/man1/drenvik-pendulum-class.1.gz
usr/share/man/man1/drenvik-pendulum-class.1.gz
usr/share/man/man1/drenvik-pendulum.1.gz
usr/share/man/pl/man1/drenvik-pendulum.1.gz
usr/share/man/pl/man1/drenvik-pendulum-class.1.gz
usr/share/man/pt_BR/man1/drenvik-pendulum.1.gz
usr/share/man/pt_BR/man1/drenvik-pendulum-class.1.gz
usr/share/man/ru/man1/drenvik-pendulum.1.gz
usr/share/man/ru/man1/drenvik-pendulum-class.1.gz
usr/share/man/uk/man1/drenvik-pendulum.1.gz
usr/share/man/uk/man1/drenvik-pendulum-class.1.gz
usr/share/metainfo/$app_id.metainfo.xml"
# The lab pages in each language they are written in
for language in $(sed 's/#.*//' "$source_dir/tools/make_labsheet/po/LINGUAS"); do
  for page in apparatus.svg data-template.csv data-template.ods graph-grid.svg lab-form.ods lab-sheet.html \
    teachers-notes.html worked-graph.svg; do
    expected+=$'\n'"usr/share/doc/drenvik-pendulum/$language/$page"
  done
done
# The class program's sheet, in English and each of those languages, without
# the class pack's slips and keys
for language in "" $(sed 's/#.*//' "$source_dir/tools/make_labsheet/po/LINGUAS"); do
  for page in apparatus.svg data-template.csv data-template.ods graph-grid.svg lab-form.ods lab-sheet.html; do
    expected+=$'\n'"usr/share/doc/drenvik-pendulum/class/${language:+$language/}$page"
  done
done
expected=$(sort <<<"$expected")
installed=$(cd "$work/root" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:"$'\n'"$installed"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$work/root/usr/share/applications/$app_id.Class.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
grep -qx "Path=/usr/share/drenvik-pendulum" "$work/root/usr/share/applications/$app_id.desktop" \
  || fail "the desktop entry does not start the program in its data folder"
grep -qx "StartupWMClass=drenvik-pendulum" "$work/root/usr/share/applications/$app_id.desktop" \
  || fail "a dock cannot match the window to the desktop entry"
# The class program's entry: its own program, started as the other is
class_entry=$work/root/usr/share/applications/$app_id.Class.desktop
grep -qx "Exec=drenvik-pendulum-class" "$class_entry" || fail "the class entry does not start the class program"
grep -qx "Path=/usr/share/drenvik-pendulum" "$class_entry" \
  || fail "the class entry does not start the class program in the data folder"
grep -qx "StartupWMClass=drenvik-pendulum-class" "$class_entry" \
  || fail "a dock cannot match the class program's windows to its entry"
grep -qx "Name=Drenvik Pendulum — class variant" "$class_entry" || fail "the class entry's name: $(grep ^Name= "$class_entry")"
for page in "$work"/root/usr/share/man/*/drenvik-pendulum*.1.gz "$work"/root/usr/share/man/*/man1/drenvik-pendulum*.1.gz; do
  zcat "$page" | man -l - >/dev/null 2>"$work/man.txt" \
    && [ ! -s "$work/man.txt" ] || fail "the manual page ${page#"$work/root"} does not format: $(cat "$work/man.txt")"
done
# The desktop entry and the metadata in the program's languages
grep -qx "Comment\[pl\]=Symulowane ćwiczenie laboratoryjne z dynamiki ruchu obrotowego" \
  "$work/root/usr/share/applications/$app_id.desktop" || fail "the desktop entry speaks no Polish"
grep -qx "Name\[pl\]=Drenvik Pendulum — wariant dla klasy" "$class_entry" || fail "the class entry speaks no Polish"
grep -qx "Comment\[zh_CN\]=同样的实验，但圆柱体质量不公开，由每个学生的代码决定" "$class_entry" \
  || fail "the class entry speaks no Chinese"
# (msgfmt writes the language as the locale does or, from gettext 0.22, as
# BCP 47 does)
grep -Eq '<summary xml:lang="zh[-_](Hans-)?CN">' "$work/root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the metadata speaks no Chinese"

# Help on a real program hands the desktop one address: a fake xdg-open,
# first in the PATH, writes it down.
mkdir -p "$work/fakebin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened.txt"\n' "$work" >"$work/fakebin/xdg-open"
chmod +x "$work/fakebin/xdg-open"
# Starts the program (under the locale LANG, if given), clicks Help and
# Quit; the address handed over in $opened.
help_address() {
  rm -f "$work/opened.txt"
  PATH="$work/fakebin:$PATH" LANG=${2:-${LANG:-C.UTF-8}} "$1" >"$work/help-out.txt" 2>&1 &
  program=$!
  check_help "$1" "$work/help-out.txt" "$work/opened.txt"
  opened=$(cat "$work/opened.txt")
}
is_lab_sheet() {
  [ "$(wc -l <<<"$1")" -eq 1 ] || fail "Help handed over more than one address: $1"
  case $1 in file:///*) ;; *) fail "Help handed over $1, not a file" ;; esac
  local file
  file=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlparse(sys.argv[1]).path))' "$1")
  [ "$file" = "$2" ] || fail "Help opens $file, not $2"
  grep -q "<title>${3:-Drenvik Pendulum: lab sheet}</title>" "$file" || fail "$file is not the lab sheet"
}
echo "-- Help from the build tree and from the installed program"
help_address "$build_dir/drenvik-pendulum"
is_lab_sheet "$opened" "$build_dir/doc/lab-sheet.html"
help_address "$work/root/usr/bin/drenvik-pendulum"
is_lab_sheet "$opened" "$work/root/usr/share/doc/drenvik-pendulum/lab-sheet.html"
# A Polish or German desktop gets its own sheet; a desktop in a language
# without its pages, the English one
help_address "$work/root/usr/bin/drenvik-pendulum" pl_PL.UTF-8
is_lab_sheet "$opened" "$work/root/usr/share/doc/drenvik-pendulum/pl/lab-sheet.html" \
  "Drenvik Pendulum: instrukcja do ćwiczenia"
help_address "$work/root/usr/bin/drenvik-pendulum" de_DE.UTF-8
is_lab_sheet "$opened" "$work/root/usr/share/doc/drenvik-pendulum/de/lab-sheet.html" \
  "Drenvik Pendulum: Versuchsanleitung"
help_address "$work/root/usr/bin/drenvik-pendulum" nl_NL.UTF-8
is_lab_sheet "$opened" "$work/root/usr/share/doc/drenvik-pendulum/lab-sheet.html"

echo "-- the installed class program, with a code"
(cd "$work/root/usr/share/drenvik-pendulum" && exec "$work/root/usr/bin/drenvik-pendulum-class" \
  >"$work/class-out.txt" 2>&1) &
program=$!
check_class_start "the installed class program" "$work/class-out.txt" K7-1T

echo "-- package"
(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/drenvik-pendulum_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
[ "$contents" = "$expected" ] || fail "package contents differ:"$'\n'"$contents"
# The packaged program holds no path of the folders it was built from: it
# finds its pages from its own place.
dpkg-deb -x "$deb" "$work/unpacked"
# (Qt's string literals are UTF-16: both encodings are searched)
# (and resource names UTF-16 in big-endian order)
texts_of() { strings "$1"; strings -e l "$1"; strings -e b "$1"; }
for program in drenvik-pendulum drenvik-pendulum-class; do
  texts=$(texts_of "$work/unpacked/usr/bin/$program")
  for tree in "$build_dir" "$source_dir"; do
    tree=$(cd "$tree" && pwd -P)
    ! grep -qF "$tree" <<<"$texts" || fail "the packaged $program holds the path $tree: $(grep -F "$tree" <<<"$texts" | head -3)"
  done
done
# The program is the lab alone: the class program's code window, its
# document and its compiled form, is in the class program only.
for trace in classcode.qml codeAccepted; do
  grep -qF "$trace" <<<"$(texts_of "$work/unpacked/usr/bin/drenvik-pendulum-class")" \
    || fail "the class program holds no $trace: the check below would see nothing"
  ! grep -qF "$trace" <<<"$(texts_of "$work/unpacked/usr/bin/drenvik-pendulum")" \
    || fail "the program holds the class program's code window ($trace)"
done
depends=$(dpkg-deb -f "$deb" Depends)
version=$(dpkg-deb -f "$deb" Version)
if [ "$qt" = 5 ]; then
  needs=(libqt5qml5 libqt5gui5 libqt5core5a libqt5quick5 qml-module-qtquick2
    qml-module-qtquick-window2 qml-module-qtquick-controls2 qml-module-qtquick-layouts
    qml-module-qtquick-templates2)
  [[ $version != *qt6* ]] || fail "the Qt 5 package is named as the Qt 6 one: $version"
  other='libqt6|qml6-module-'
else
  needs=(libqt6qml6 libqt6gui6 libqt6core6t64 libqt6quick6 libqt6quickcontrols2-6
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
    qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtqml-workerscript)
  [[ $version == *+qt6 ]] || fail "the Qt 6 package's version does not say so: $version"
  other='libqt5|qml-module-'
fi
! grep -Eq "$other" <<<"$depends" || fail "the Qt $qt package depends on the other Qt: $depends"
for needed in "${needs[@]}"; do
  grep -q "\b$needed\b" <<<"$depends" || fail "the package does not depend on $needed"
done
# Debian's package checker: no error and no warning.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
if grep -q '^[EW]: ' "$work/lintian.txt"; then
  fail "lintian: $(cat "$work/lintian.txt")"
fi

needs_root "-- not root: the package is not installed on this machine"

echo "-- installed package, started from the menu"
# A package installed already, by whoever, is left as it is, and the checks
# of an installed package are skipped: nothing here installs over it.
if dpkg-query -W -f='${Status}' drenvik-pendulum 2>/dev/null | grep -q 'install ok installed'; then
  echo "-- drenvik-pendulum $(dpkg-query -W -f='${Version}' drenvik-pendulum) is installed already:" \
    "left as it is; the installed package's checks are skipped"
  echo "-- all good"
  exit 0
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
trap 'dpkg -r drenvik-pendulum >/dev/null; rm -rf "$work"' EXIT
entry=/usr/share/applications/$app_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path=$(sed -n 's/^Path=//p' "$entry")
(cd "$path" && exec $exec_line >"$work/out.txt" 2>&1) &
program=$!
check_menu_start "the installed package" "$work/out.txt"
class_entry=/usr/share/applications/$app_id.Class.desktop
(cd "$(sed -n 's/^Path=//p' "$class_entry")" && exec $(sed -n 's/^Exec=//p' "$class_entry") \
  >"$work/class-out.txt" 2>&1) &
program=$!
check_class_start "the installed package's class program" "$work/class-out.txt" R0-G0
help_address /usr/bin/drenvik-pendulum
is_lab_sheet "$opened" /usr/share/doc/drenvik-pendulum/lab-sheet.html
echo "-- all good"
