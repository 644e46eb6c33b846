#!/usr/bin/env bash
# The lab sheet and the teacher's notes: written from the real document (the
# committed pages must be what the program's figures give now), valid HTML,
# self-contained, and printable with the experiment form on one A4 page.
#   check_lab_pages.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
lab=$source_dir/docs/lab
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "-- the pages' figures are the program's"
"$build_dir/tools/make_labsheet/make_labsheet" "$source_dir/tools/make_labsheet" "$work/pages"
for page in lab-sheet.html teachers-notes.html graph-grid.svg; do
  diff -u "$lab/$page" "$work/pages/$page" \
    || fail "docs/lab/$page differs from what the program gives: cmake --build build --target labsheet"
done

echo "-- the answer key's runs at the start-up setting end as the clock's do"
for row in "1 120 6.0" "2 85 4.2" "3 70 3.5" "4 60 3.0" "5 54 2.7"; do
  read -r loads ticks watch <<<"$row"
  grep -q "<td>16.67cm</td><td>20.67</td><td>$loads</td><td>[^<]*</td><td>[^<]*</td><td>$ticks</td><td>$watch</td>\|<th>16.67cm</th><td>20.67</td><td>$loads</td><td>[^<]*</td><td>[^<]*</td><td>$ticks</td><td>$watch</td>" \
    "$lab/teachers-notes.html" || fail "the answer key has no run of $loads loads ending at tick $ticks, $watch s"
done

for page in lab-sheet.html teachers-notes.html; do
  echo "-- $page"
  tidy -q -errors "$lab/$page" || fail "$page is not valid HTML"
  grep -q '<html lang="en">' "$lab/$page" || fail "$page names no language"
  grep -q '<h1>' "$lab/$page" && grep -q '<h2' "$lab/$page" || fail "$page has no headings"
  grep -q '<th scope="col">' "$lab/$page" || fail "$page has tables without headers"
  # Nothing from outside the folder: no addresses, no parent folders, no
  # absolute paths, and every file named is there.
  refs=$(grep -o '\(src\|href\)="[^"]*"' "$lab/$page" | sed 's/^[a-z]*="//; s/"$//' || true)
  for ref in $refs; do
    case $ref in
      *:* | /* | *..*) fail "$page refers to $ref outside its folder" ;;
    esac
    [ -f "$lab/$ref" ] || fail "$page refers to $ref, which is not there"
  done
  if grep -o '<img [^>]*>' "$lab/$page" | grep -qv ' alt="[^"]\+"'; then
    fail "$page has a picture without a text alternative"
  fi
  if grep -qi 'url(\|@import\|<script\|<link' "$lab/$page"; then
    fail "$page fetches something"
  fi
done
grep -q 'teachers-notes' "$lab/lab-sheet.html" && fail "the lab sheet links the teacher's notes"
for svg in apparatus.svg graph-grid.svg; do
  grep -q '<title>' "$lab/$svg" || fail "$svg has no title"
  grep -q 'href="http\|url(http' "$lab/$svg" && fail "$svg fetches something"
done

echo "-- printed on A4"
chromium_flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile" --no-pdf-header-footer)
if [ "$(id -u)" -eq 0 ]; then
  chromium_flags+=(--no-sandbox)
fi
chromium "${chromium_flags[@]}" --print-to-pdf="$work/lab-sheet.pdf" "file://$lab/lab-sheet.html" \
  >"$work/chromium.log" 2>&1 || fail "chromium did not print: $(cat "$work/chromium.log")"
pdfinfo "$work/lab-sheet.pdf" | grep -q 'Page size:.*pts (A4)' || fail "not printed on A4"
pages=$(pdfinfo "$work/lab-sheet.pdf" | sed -n 's/^Pages: *//p')
form_page=0
for n in $(seq 1 "$pages"); do
  text=$(pdftotext -f "$n" -l "$n" -layout "$work/lab-sheet.pdf" -)
  words=$(tr -s ' \n' '  ' <<<"$text")
  if grep -q 'Experiment form' <<<"$text"; then
    form_page=$n
    grep -q 'draw the best straight line' <<<"$words" || fail "the form runs over page $n"
    grep -q 'Run' <<<"$text" && grep -q '^ *10\b' <<<"$text" || fail "the form's table is not whole on page $n"
    grep -q 'Method\|Evaluation\|Parameters of the apparatus' <<<"$text" \
      && fail "the form shares page $n with the rest of the sheet"
  fi
  grep -q 'print this sheet' <<<"$text" && fail "the screen's printing hint is printed"
done
[ "$form_page" -gt 1 ] || fail "the form does not start on its own page"
echo "-- all good ($pages pages, the form on page $form_page)"
