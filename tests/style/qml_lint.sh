#!/usr/bin/env bash
# The document passes the QML linter and reads no name that nothing declares,
# and the same check refuses a copy with one such name planted in it.
#   qml_lint.sh QMLLINT QML_IMPORT_DIR DOCUMENT [CONTEXT_NAME...]
# Qt 6's linter checks the names itself; Qt 5's checks only the syntax, and
# its own check of names gives up on a document with inline components, so
# tests/style/qml_names.py checks them on both.
set -euo pipefail
qmllint=$1 import_dir=$2 document=$3
shift 3
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=("$@")
check() {
  "$qmllint" "$1" && /usr/bin/python3 "$here/qml_names.py" "$import_dir" "$1" "${names[@]}"
}

check "$document"

# The window's first property made to read a name no object has.
planted=$work/mainc.qml
sed '0,/^\(    \)\(readonly \)\?property /s//\1property int plantedWidth: undefinedThing.width\n&/' \
  "$document" >"$planted"
grep -q undefinedThing "$planted" || { echo "FAIL: no name planted in the copy" >&2; exit 1; }
if check "$planted" >"$work/planted.log" 2>&1; then
  echo "FAIL: the lint passes a document that reads a name nothing declares" >&2
  exit 1
fi
grep -q undefinedThing "$work/planted.log" \
  || { echo "FAIL: the lint refused the planted copy for another reason: $(cat "$work/planted.log")" >&2; exit 1; }
echo "-- the lint passes the document and refuses a planted undefined name"
