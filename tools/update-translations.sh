#!/usr/bin/env bash
# Brings every catalogue (resources/translations/drenvik_<language>.ts) up to
# the program's texts: new texts come in untranslated, texts the program no
# longer has are dropped, the places they appear are written anew. Then
# translate what is new, in Qt Linguist (linguist) or any editor.
#
#   tools/update-translations.sh [LANGUAGE...]   e.g. pl pt_BR; all by default
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
lupdate=$(command -v /usr/lib/qt6/bin/lupdate /usr/lib/qt5/bin/lupdate | head -1)
cd "$project_dir"
if (($#)); then
  catalogues=()
  for language in "$@"; do catalogues+=("resources/translations/drenvik_$language.ts"); done
else
  catalogues=(resources/translations/drenvik_*.ts)
fi
for catalogue in "${catalogues[@]}"; do
  language=$(basename "$catalogue" .ts)
  "$lupdate" -silent -no-obsolete -locations relative qml/mainc.qml -target-language "${language#drenvik_}" -ts "$catalogue"
done
