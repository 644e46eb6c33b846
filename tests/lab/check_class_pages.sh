#!/usr/bin/env bash
# The sample class pack (docs/class-pack/): written from the real document
# with each code's mass (the committed files must be what the generator gives
# now, and it refuses a mass at which a run of the key could not be made and
# read), valid HTML, self-contained, in English and in each language of the
# lab pages; a slip for every student with a code the class program takes, a
# key for every slip, and a lab sheet that gives no figure of the cylinders'
# mass and has its marking scheme.
#   check_class_pages.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
source "$source_dir/tools/common.sh"
pack=$source_dir/docs/class-pack
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
regenerate="cmake --build build --target classpack-sample"

languages=$(sed 's/#.*//' "$source_dir/tools/make_labsheet/po/LINGUAS" | xargs)
students=$(grep -c '<div class="slip">' "$pack/slips.html" || true)
[ "$students" -gt 1 ] || fail "docs/class-pack/slips.html has no slips: $regenerate"
echo "-- the pack of class Sample, $students students, is the program's (English $languages)"
"$build_dir/tools/make_labsheet/make_labsheet" --class Sample --students "$students" \
  "$source_dir/tools/make_labsheet" "$work/pack"
pages=(slips.html key.html lab-sheet.html apparatus.svg graph-grid.svg data-template.csv)
for folder in "" $languages; do
  for spreadsheet in lab-form.ods data-template.ods; do
    cmp -s "$pack/$folder/$spreadsheet" "$work/pack/$folder/$spreadsheet" \
      || fail "docs/class-pack/$folder/$spreadsheet differs from what the program gives: $regenerate"
  done
  for page in "${pages[@]}"; do
    diff -u "$pack/$folder/$page" "$work/pack/$folder/$page" \
      || fail "docs/class-pack/$folder/$page differs from what the program gives: $regenerate"
  done
done
[ "$(cd "$pack" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f ' | xargs -n1 | sort | xargs)" \
  = "$(xargs -n1 <<<"$languages" | sort | xargs)" ] || fail "docs/class-pack/ holds pages in a language not in po/LINGUAS"

for folder in "" $languages; do
  dir=$pack/${folder:+$folder/}
  tag=${folder:-en}
  tag=${tag/_/-}
  direction=""
  [ "$folder" = ar ] && direction=' dir="rtl"'
  echo "-- $tag"
  for page in slips.html key.html lab-sheet.html; do
    tidy -q -errors "$dir$page" || fail "$tag $page is not valid HTML"
    grep -q "<html lang=\"$tag\"$direction>" "$dir$page" || fail "$tag $page does not say it is in $tag"
    grep -q '<h1>' "$dir$page" || fail "$tag $page has no heading"
    refs=$(grep -o '\(src\|href\)="[^"]*"' "$dir$page" | sed 's/^[a-z]*="//; s/"$//' || true)
    for ref in $refs; do
      case $ref in
        *:* | /* | *..*) fail "$tag $page refers to $ref outside its folder" ;;
      esac
      [ -f "$dir$ref" ] || fail "$tag $page refers to $ref, which is not there"
    done
    if grep -o '<img [^>]*>' "$dir$page" | grep -qv ' alt="[^"]\+"'; then
      fail "$tag $page has a picture without a text alternative"
    fi
    if grep -qi 'url(\|@import\|<script\|<link' "$dir$page"; then
      fail "$tag $page fetches something"
    fi
  done
  if [ "$folder" = fr ]; then
    /usr/bin/python3 "$source_dir/tests/lab/check_french_spacing.py" "$dir"{slips,key,lab-sheet}.html \
      || fail "fr: the pages' French spaces"
  fi
  /usr/bin/python3 - "$dir" "$students" "$pack/key.html" <<'PY' || fail "$tag: the slips, the key and the sheet do not agree"
import html, re, sys
folder, students, english_key = sys.argv[1], int(sys.argv[2]), sys.argv[3]
read = lambda name: open(folder + name, encoding="utf-8").read()
slips, key, sheet = read("slips.html"), read("key.html"), read("lab-sheet.html")
code = r"[0-9A-HJKMNPR-TV-Z]{2}-[0-9A-HJKMNPR-TV-Z]{2}"
on_slips = re.findall(r'<p class="code">(?:<bdi[^>]*>)?(%s)<' % code, slips)
assert len(on_slips) == students and len(set(on_slips)) == students, "a slip without its own code"
in_key = re.findall(r"<h2>[^<]*?(?:<bdi[^>]*>)?(%s)" % code, key)
assert in_key == on_slips, "the key's codes are not the slips' (%s, %s)" % (in_key, on_slips)
assert key.count('<table class="key">') == students, "a code without its runs"
for section in key.split('<section class="student">')[1:]:
    rows = re.findall(r"<tr(?: class=\"setting\")?><t[hd]>", section)
    assert len(rows) == 40, "a key of %d runs" % len(rows)
# The sheet: no figure of the cylinders' mass, and the marking scheme
text = re.sub(r"<[^>]*>", " ", html.unescape(sheet))
text = re.sub("[\u2060\u200e\u200f\u2066-\u2069]", "", text)
masses = {int(g) for g in re.findall(r"program: (\d{3})\sg\s= ", open(english_key, encoding="utf-8").read())}
assert masses, "the key gives no masses"
for grams in masses:
    for figure in ("%d g" % grams, "%d\u00a0g" % grams, "%d\u202fg" % grams, "0.%03d" % grams, "0,%03d" % grams):
        assert figure not in text, "the sheet gives the mass away: %s" % figure
for model in ("0.800", "0,800", "0.200", "0,200"):
    assert model not in text, "the sheet still gives the model's %s" % model
assert 'id="marking"' in sheet, "the sheet has no marking scheme"
PY
done
echo "class pack pages checked: en $languages"
