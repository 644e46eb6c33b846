#!/usr/bin/env bash
# Brings every catalogue up to the texts it translates: new texts come in
# untranslated, texts that are gone are dropped, the places they appear are
# written anew. Then translate what is new (Qt Linguist, linguist, for the
# program's; any PO editor, or a text editor, for the others).
#
#   resources/translations/drenvik_<language>.ts   the program's texts
#   packaging/po/<language>.po                     the desktop entry, AppStream
#   packaging/man/<language>.po                    the manual pages
#   tools/make_labsheet/po/<language>.po           the lab pages (a language's pages
#                                                  are written once it is whole and
#                                                  in tools/make_labsheet/po/LINGUAS)
#
# The lab pages' texts are found by the generator (make_labsheet --messages),
# taken from the build tree: BUILD_DIR, else build/.
#
#   tools/update-translations.sh [LANGUAGE...]   e.g. pl pt_BR; all by default
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
lupdate=$(command -v /usr/lib/qt6/bin/lupdate /usr/lib/qt5/bin/lupdate | head -1)
cd "$project_dir"
if (($#)); then
  languages=("$@")
else
  languages=()
  for catalogue in resources/translations/drenvik_*.ts; do
    language=$(basename "$catalogue" .ts)
    languages+=("${language#drenvik_}")
  done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
xgettext --from-code=UTF-8 -L Desktop -k -kName -kGenericName -kComment -kKeywords \
  -o "$scratch/desktop.pot" packaging/example.drenvik.Pendulum.desktop.in \
  packaging/example.drenvik.Pendulum.Class.desktop.in
xgettext --from-code=UTF-8 -o "$scratch/metainfo.pot" packaging/example.drenvik.Pendulum.metainfo.xml.in
msgcat -o "$scratch/packaging.pot" "$scratch/desktop.pot" "$scratch/metainfo.pot"
"${BUILD_DIR:-build}/tools/make_labsheet/make_labsheet" --messages tools/make_labsheet "$scratch/lab.pot"
# Texts with nothing to translate (a figure's placeholder, a row's number)
# come in as they are written.
msggrep --msgid -E -e '^(@[A-Z_0-9]+@|[^[:alpha:]])*$' "$scratch/lab.pot" | msgen - >"$scratch/as-written.po"

for language in "${languages[@]}"; do
  "$lupdate" -silent -no-obsolete -locations relative qml/mainc.qml qml/classcode.qml -target-language "$language" \
    -ts "resources/translations/drenvik_$language.ts"
  [ -e "packaging/po/$language.po" ] || msginit --no-translator -l "$language" -i "$scratch/packaging.pot" -o "packaging/po/$language.po"
  msgmerge --quiet --update --backup=none --no-wrap "packaging/po/$language.po" "$scratch/packaging.pot"
  # The manual page is written in English; groff 1.22 breaks no line of Chinese
  if [ "$language" != en ] && [ "$language" != zh_CN ]; then
    po4a-updatepo -f man -M UTF-8 -m packaging/man/drenvik-pendulum.1 -m packaging/man/drenvik-pendulum-class.1 \
      -p "packaging/man/$language.po" 2>/dev/null
    rm -f "packaging/man/$language.po~"
  fi
  if [ "$language" != en ]; then
    lab=tools/make_labsheet/po/$language.po
    if [ ! -e "$lab" ]; then
      msginit --no-translator -l "$language" -i "$scratch/lab.pot" -o - 2>/dev/null \
        | sed "1,/^msgid/{/^#/d}; /^\"Last-Translator\\|^\"Language-Team/d" \
        | sed "1i # The lab sheet, the teacher's notes and their pictures in this language." >"$lab"
    fi
    msgmerge --quiet --no-wrap --compendium "$scratch/as-written.po" -o "$scratch/lab.po" "$lab" "$scratch/lab.pot"
    msgattrib --no-obsolete --no-wrap -o "$lab" "$scratch/lab.po"
  fi
done
