#!/usr/bin/env bash
# The lab sheet, the teacher's notes, their graphs and the data template:
# written from the real document (the committed files must be what the
# program gives now, and the generator itself refuses to write what the
# program does not do), valid HTML, self-contained, their labels readable as
# printed, and printable with the form and the graph each whole on an A4 page;
# in English and in each language the pages are written in (a folder each),
# every check in that language's words and numbers.
#   check_lab_pages.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
source "$source_dir/tools/common.sh"
lab=$source_dir/docs/lab
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

languages=$(sed 's/#.*//' "$source_dir/tools/make_labsheet/po/LINGUAS" | xargs)
echo "-- the pages' figures and statements are the program's (English $languages)"
"$build_dir/tools/make_labsheet/make_labsheet" "$source_dir/tools/make_labsheet" "$work/pages"
generated=(lab-sheet.html teachers-notes.html apparatus.svg graph-grid.svg worked-graph.svg data-template.csv)
for folder in "" $languages; do
  for spreadsheet in lab-form.ods data-template.ods; do
    cmp -s "$lab/$folder/$spreadsheet" "$work/pages/$folder/$spreadsheet" \
      || fail "docs/lab/$folder/$spreadsheet differs from what the program gives: cmake --build build --target labsheet"
  done
  for page in "${generated[@]}"; do
    diff -u "$lab/$folder/$page" "$work/pages/$folder/$page" \
      || fail "docs/lab/$folder/$page differs from what the program gives: cmake --build build --target labsheet"
  done
done
[ "$(cd "$lab" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f ' | xargs -n1 | sort | xargs)" \
  = "$(xargs -n1 <<<"$languages" | sort | xargs)" ] || fail "docs/lab/ holds pages in a language not in po/LINGUAS"

# The runs the sheet's method asks for: each load count at the cylinder
# locations it names, and at the start-up setting, whose runs come first
read -r runs locations < <(/usr/bin/python3 - "$lab/lab-sheet.html" <<'PY'
import re, sys
method = open(sys.argv[1], encoding="utf-8").read()
loads, places = re.search(r"Repeat with ([\d, and]+) loads at (\w+) or more cylinder\s+locations", method).groups()
places = {"three": 3, "four": 4, "five": 5, "six": 6}.get(places) or int(places)
start_up = 1 if "make its runs first" in method else 0
print(len(re.findall(r"\d+", loads)) * (places + start_up), places + start_up)
PY
)
echo "-- the form has a row for each of the method's $runs runs and a mean for each of its $locations locations"
export LAB_RUNS=$runs LAB_LOCATIONS=$locations

echo "-- a catalogue that leaves a text untranslated, or translates an older English, is refused"
if [ -n "$languages" ]; then
  language=${languages%% *}
  mkdir -p "$work/refused/po"
  cp "$source_dir"/tools/make_labsheet/*.in "$source_dir"/tools/make_labsheet/*.cpp "$work/refused/"
  for fault in untranslated outdated; do
    po="$work/refused/po/$language.po"
    cp "$source_dir/tools/make_labsheet/po/$language.po" "$po"
    # The lab sheet's heading of the form
    if [ $fault = untranslated ]; then
      sed -i '/^msgid "Experiment form"$/{n;s/.*/msgstr ""/}' "$po"
    else
      sed -i 's/^msgid "Experiment form"$/#, fuzzy\nmsgid "Experiment form"/' "$po"
    fi
    if "$build_dir/tools/make_labsheet/make_labsheet" "$work/refused" "$work/refused/out" "$language" \
      >"$work/refused.log" 2>&1; then
      fail "a catalogue with the form's heading $fault gave pages"
    fi
    [ ! -e "$work/refused/out/$language/lab-sheet.html" ] || fail "pages written from a catalogue with a text $fault"
  done
fi

# The pages in one folder and one language, each check in its words and
# numbers: check_pages FOLDER TAG LANGUAGE, with LAB_MO the language's
# catalogue compiled (empty for English).
check_pages() {
local lab=$1 tag=$2 language=$3 work=$work/check-$2
local direction="" point=.
mkdir -p "$work"
[ "$language" = ar ] && direction=' dir="rtl"'
# The language's decimal separator and the grid's label for 0.12, as the
# graph's own labels write numbers
read -r point twelve < <(/usr/bin/python3 - "$lab/graph-grid.svg" <<'PY'
import re, sys
label = re.search(r">(\d)(\D)(\d)(\d)</text>", open(sys.argv[1], encoding="utf-8").read())
zero, point = label.group(1), label.group(2)
zero = chr(ord(zero) - int(zero))
print(point, zero + point + chr(ord(zero) + 1) + chr(ord(zero) + 2))
PY
)
# Whether a printed text shows a phrase: as it is, or, right to left, every
# word of it but one (pdftotext gives such words in the line's order and
# reads a lam-alef ligature apart)
shows() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import re, sys, unicodedata
phrase, text = sys.argv[1], " ".join(re.sub("[\u200e\u200f\u202a-\u202e\u2066-\u2069]", " ", sys.argv[2]).split())
if not any(unicodedata.bidirectional(c) in ("R", "AL") for c in phrase):
    sys.exit(0 if " ".join(phrase.split()) in text else 1)
words = set(re.sub("[()]", "", text).split())
sys.exit(0 if len(set(re.sub("[()]", "", phrase).split()) - words) <= 1 else 1)
PY
}
# A text as the catalogue translates it
say() {
  if [ -z "${LAB_MO:-}" ]; then
    printf '%s' "$1"
  else
    /usr/bin/python3 -c 'import gettext, sys; print(gettext.GNUTranslations(open(sys.argv[1], "rb")).gettext(sys.argv[2]), end="")' "$LAB_MO" "$1"
  fi
}
for page in lab-sheet.html teachers-notes.html; do
  echo "-- $page ($tag)"
  tidy -q -errors "$lab/$page" || fail "$page is not valid HTML"
  grep -q "<html lang=\"$tag\"$direction>" "$lab/$page" || fail "$page does not say it is in $tag"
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
if [ "$language" = fr ]; then
  /usr/bin/python3 "$source_dir/tests/lab/check_french_spacing.py" "$lab"/{lab-sheet,teachers-notes}.html \
    || fail "the pages' French spaces"
fi
for svg in apparatus.svg graph-grid.svg worked-graph.svg; do
  grep -q '<title>' "$lab/$svg" || fail "$svg has no title"
  grep -q 'href="http\|url(http' "$lab/$svg" && fail "$svg fetches something"
done

echo "-- the apparatus picture's labels inside it, clear of the apparatus and of each other"
/usr/bin/python3 - "$lab/apparatus.svg" "$work/labels.html" <<'PY' || fail "a label of the apparatus picture is misplaced"
import sys
svg, page = sys.argv[1], sys.argv[2]
# The picture inline in a page whose script measures every label as the
# browser lays it out, and writes what it finds into the page.
script = """
const svg = document.querySelector('svg');
const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
const box = e => { const b = e.getBBox(); return {x: b.x, y: b.y, r: b.x + b.width, b: b.y + b.height}; };
const meets = (p, q) => p.x < q.r && q.x < p.r && p.y < q.b && q.y < p.b;
const core = p => { const h = (p.b - p.y) / 4; return {x: p.x, r: p.r, y: p.y + h, b: p.b - h}; };
const labels = [...svg.querySelectorAll('text')].map(t => [t.textContent, box(t)]);
const shapes = [...svg.querySelectorAll('rect, circle')].filter(e => !e.closest('marker'))
                 .map(box);
const found = [];
for (const [text, b] of labels) {
  if (b.x < 0 || b.y < 0 || b.r > width || b.b > height) found.push('outside: ' + text);
  if (shapes.some(s => meets(b, s))) found.push('on the apparatus: ' + text);
}
for (let i = 0; i < labels.length; i++)
  for (let j = i + 1; j < labels.length; j++)
    // Lines of one label sit closer than their glyphs' full boxes
    if (meets(core(labels[i][1]), core(labels[j][1]))) found.push('on each other: ' + labels[i][0] + ' / ' + labels[j][0]);
document.body.setAttribute('data-found', found.length ? found.join(' | ') : 'none');
"""
open(page, "w", encoding="utf-8").write("<!DOCTYPE html><html><body>" + open(svg, encoding="utf-8").read()
                                        + "<script>" + script + "</script></body></html>")
PY
chromium "${chromium_flags[@]}" --dump-dom "file://$work/labels.html" >"$work/labels.dom" 2>"$work/chromium.log" \
  || fail "chromium did not lay out the apparatus picture: $(cat "$work/chromium.log")"
found=$(sed -n 's/.*<body data-found="\([^"]*\)".*/\1/p' "$work/labels.dom")
[ "$found" = none ] || fail "the apparatus picture's labels ($tag): ${found:-not measured}"

echo "-- the data template opens in a spreadsheet with the form's columns"
/usr/bin/python3 - "$lab" "$runs" <<'PY' || fail "the data template does not match the form"
import csv, html, os, re, sys
lab = sys.argv[1]
raw = open(lab + "/data-template.csv", "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte order mark for the spreadsheet"
text = raw.decode("utf-8-sig")
# Semicolons where the language writes a decimal comma, as its spreadsheets expect
rows = list(csv.reader(text.splitlines(), delimiter=";" if ";" in text.splitlines()[0] else ","))
form = open(lab + "/lab-sheet.html", encoding="utf-8").read()
form = form[form.index('<section id="form">'):form.index("</section>")]
# The form's headers as a student types them: without the points the page
# may break them at (soft hyphens, word joiners)
columns = [re.sub("[\u00ad\u2060]", "", html.unescape(c))
           for c in re.findall(r'<th scope="col">([^<]*)</th>', form)][:12]
assert rows[0] == columns, (rows[0], columns)
# The form's rows: one for each run of the method, one for each location's mean
form_rows = re.findall(r'<tr><th scope="row">(\d+)</th>', form)
assert form_rows == [str(n) for n in range(1, int(sys.argv[2]) + 1)], ("the form's rows", form_rows)
means = form[form.index('<table class="means">'):]
means = means[means.index("<tbody>"):means.index("</tbody>")]
assert means.count("<tr>") == int(os.environ["LAB_LOCATIONS"]), ("the form's means", means.count("<tr>"))
# The runs numbered 1 to the method's count
assert [int(r[0]) for r in rows[1:]] == list(range(1, int(sys.argv[2]) + 1)), rows
assert all(len(r) == len(columns) for r in rows), "rows of other lengths"
PY

echo "-- the spreadsheet, filled in with the worked example's readings, gives its line"
mkdir -p "$work/spreadsheet"
/usr/bin/python3 - "$lab" "$work/spreadsheet" <<'PY' || fail "the spreadsheet does not give the worked example's line"
import csv, gettext, os, re, subprocess, sys, unicodedata, zipfile
lab = sys.argv[1]
words = gettext.GNUTranslations(open(os.environ["LAB_MO"], "rb")) if os.environ["LAB_MO"] else gettext.NullTranslations()
tr = words.gettext
# A number as the page writes it ("0,781", "٠٫٧٨١") as a spreadsheet takes it
def c(number):
    return "".join(str(int(ch)) if ch.isdigit() else "." if ch in ",٫" else ch for ch in number)
notes = open(lab + "/teachers-notes.html", encoding="utf-8").read()
worked = notes[notes.index('<table id="worked">'):]
worked = worked[:worked.index("</table>")]
runs = [re.findall(r"<t[hd]>([^<]*)</t[hd]>", r) for r in re.findall(r"<tr>(.*?)</tr>", worked)]
assert len(runs) == 12, runs
# The slope and the intercept of the worked example, the first two results
# with their uncertainties after its form
pairs = re.findall(r"(\d[\d.,٫]*)\s*&plusmn;\s*(\d[\d.,٫]*)", notes[notes.index('<table id="worked">'):])
expected = [c(v) for v in pairs[0] + pairs[1]]
with zipfile.ZipFile(lab + "/lab-form.ods") as ods:
    files = {name: ods.read(name) for name in ods.namelist()}
content = files["content.xml"].decode()
# Its rows, rows[n] the n-th: the headers, the runs, then the means under
# their own headers
rows = re.split(r"(?=<table:table-row[ >])", content)
# The cells where a student types, each in its number style
def fill(row, values):
    for v in values:
        row = re.sub(r'<table:table-cell table:style-name="(\w+)"/>',
                     r'<table:table-cell table:style-name="\1" office:value-type="float" office:value="%s"/>' % v,
                     row, count=1)
    return row
for i, run in enumerate(runs):
    # x, loads, start mark, end mark, t
    rows[2 + i] = fill(rows[2 + i], [c(run[1]), c(run[4]), c(run[6]), c(run[7]), c(run[9])])
settings = sorted({float(c(run[1])) for run in runs})
first_mean = [n for n, row in enumerate(rows) if 'table:style-name="head"' in row][1] + 1
for k, x in enumerate(settings):
    rows[first_mean + k] = fill(rows[first_mean + k], [x])
files["content.xml"] = "".join(rows).encode()
work = sys.argv[2]
with zipfile.ZipFile(work + "/filled.ods", "w") as out:
    for name, data in files.items():
        out.writestr(name, data, zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED)
subprocess.run(["soffice", "-env:UserInstallation=file://" + work + "/profile", "--headless",
                "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", work, work + "/filled.ods"],
               check=True, capture_output=True)
table = list(csv.reader(open(work + "/filled.csv", encoding="utf-8")))
# Each run's a and I as the form shows them: to three significant figures,
# as the worked example writes them (its I worked out from a as written,
# which moves I by as much as a's rounding does, g / (g - a) times)
def unit(shown):
    return 10 ** -len(shown.split(".")[1])
for i, run in enumerate(runs):
    a, i_shown = table[1 + i][10], table[1 + i][11]
    assert all(re.fullmatch(r"0\.0*[1-9]\d\d", v) for v in (a, i_shown)), ("not to three figures", a, i_shown)
    rounding = float(i_shown) * 0.5 * unit(a) / float(a) * 1.1 + unit(i_shown)
    assert a == c(run[10]) and abs(float(i_shown) - float(c(run[11]))) <= rounding, \
        (i + 1, a, i_shown, run[10], run[11])
means_at = first_mean - 1
# The results beside their labels, after the means
got = {row[0].replace("\u00a0", " "): next((v for v in row[1:] if v), "") for row in table[means_at + len(settings):]
       if row and row[0]}
tr_plain = lambda text: tr(text).replace("\u00a0", " ")
def sig(v, n):
    from math import floor, log10
    return round(v, n - 1 - floor(log10(abs(v))))
slope, intercept = float(got[tr_plain("Slope (kg)")]), float(got[tr_plain("Intercept (kg·m²)")])
assert sig(slope, 3) == float(expected[0]) and sig(intercept, 3) == float(expected[2]), (slope, intercept, expected)
# Shown as the sheet asks: each result to its uncertainty's decimal place,
# the uncertainty to one significant figure
for label, value, uncertainty in (("Slope (kg)", expected[0], expected[1]),
                                  ("Intercept (kg·m²)", expected[2], expected[3])):
    shown = got[tr_plain(label)]
    assert len(shown.split(".")[1]) == len(uncertainty.split(".")[1]), (label, shown, uncertainty)
for label in ("Its uncertainty (kg)", "Its uncertainty (kg·m²)"):
    assert re.fullmatch(r"0\.0*[1-9]", got[tr_plain(label)]), (label, got[tr_plain(label)])
# LibreOffice, having recalculated the filled form, saves its chart with the
# title and the axes' labels in the language, and the means it plots
soffice = ["soffice", "-env:UserInstallation=file://" + work + "/profile", "--headless"]
subprocess.run(soffice + ["--convert-to", "ods", "--outdir", work + "/saved", work + "/filled.ods"],
               check=True, capture_output=True)
import xml.etree.ElementTree as ET
ns = {"chart": "urn:oasis:names:tc:opendocument:xmlns:chart:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
      "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0"}
with zipfile.ZipFile(work + "/saved/filled.ods") as saved:
    charts = [n for n in saved.namelist() if n.endswith("/content.xml")]
    assert len(charts) == 1, "the saved form has %d charts" % len(charts)
    chart = ET.fromstring(saved.read(charts[0])).find(".//chart:chart", ns)
def words_of(element):
    return "".join(element.itertext()) if element is not None else None
axes = {a.get("{%s}dimension" % ns["chart"]): words_of(a.find("chart:title", ns))
        for a in chart.iter("{%s}axis" % ns["chart"])}
shown = (words_of(chart.find("chart:title", ns)), axes.get("x"), axes.get("y"))
wanted = (tr("The mean I of each cylinder location against d²"), tr("d² (m²)"), tr("I (kg·m²)"))
assert shown == wanted, ("the chart's title and axes", shown, wanted)
# Its own table of what it plots: the means the form works out
plotted = []
for row in chart.find(".//table:table[@table:name='local-table']", ns).iter("{%s}table-row" % ns["table"]):
    values = [cell.get("{%s}value" % ns["office"]) for cell in row.iter("{%s}table-cell" % ns["table"])]
    if len(values) >= 3 and values[1] and values[2] and values[2] != "NaN":
        plotted.append((float(values[1]), float(values[2])))
# (the form shows the means rounded: the chart's values agree to the figures shown)
def agrees(value, shown):
    decimals = len(shown.split(".")[1]) if "." in shown else 0
    return abs(value - float(shown)) <= 0.51 * 10 ** -decimals * (1 if "E" not in shown.upper() else abs(value))
means = [(row[2], row[3]) for row in table[means_at:means_at + int(os.environ["LAB_LOCATIONS"])]
         if len(row) > 3 and row[3]]
assert len(plotted) == len(means) == len(settings) and all(
    agrees(a, c) and agrees(b, d) for (a, b), (c, d) in zip(plotted, means)), (plotted, means)
# Printed, the chart is drawn: the form printed with it differs from the form
# printed without it over the chart's size (16 by 11 cm)
frame = re.compile(r"<draw:frame draw:name=\"Graph\".*?</draw:frame>", re.S)
assert frame.search(files["content.xml"].decode()), "the form has no chart"
files["content.xml"] = frame.sub("", files["content.xml"].decode()).encode()
with zipfile.ZipFile(work + "/bare.ods", "w") as out:
    for name, data in files.items():
        if not name.startswith("Graph/"):
            out.writestr(name, data, zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED)
dpi = 40
def printed(name):
    subprocess.run(soffice + ["--convert-to", "pdf", "--outdir", work, work + "/" + name + ".ods"],
                   check=True, capture_output=True)
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", work + "/" + name + ".pdf", work + "/" + name],
                   check=True)
    pages = []
    for page in sorted(f for f in os.listdir(work) if f.startswith(name + "-") and f.endswith(".pgm")):
        data = open(work + "/" + page, "rb").read()
        header = data.split(maxsplit=4)
        width, height = int(header[1]), int(header[2])
        pages.append((width, height, data[len(data) - width * height:]))
    return pages
drawn, bare = printed("filled"), printed("bare")
extent = None
for n, (width, height, pixels) in enumerate(drawn):
    other = bare[n][2] if n < len(bare) and bare[n][:2] == (width, height) else bytes([255]) * (width * height)
    changed = [i for i in range(width * height) if abs(pixels[i] - other[i]) > 64]
    if changed:
        xs, ys = [i % width for i in changed], [i // width for i in changed]
        size = (max(xs) - min(xs), max(ys) - min(ys))
        extent = size if extent is None or size[0] * size[1] > extent[0] * extent[1] else extent
cm = dpi / 2.54
assert extent and extent[0] > 0.6 * 16 * cm and extent[1] > 0.6 * 11 * cm, \
    "the printed chart covers %s pixels at %d dpi" % (extent, dpi)
PY

echo "-- the spreadsheets open clean, in the language, and print whole"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/check_spreadsheets.py" "$lab" "$work/spreadsheets" "$LAB_RUNS" "$LAB_LOCATIONS" \
  || fail "the spreadsheets ($tag)"

echo "-- printed on A4 with the browser's own settings, the labels as they should read"
for page in lab-sheet teachers-notes; do
  # As a teacher's browser prints it: its own header and footer not turned off
  chromium "${chromium_flags[@]}" --print-to-pdf="$work/$page.pdf" "file://$lab/$page.html" \
    >"$work/chromium.log" 2>&1 || fail "chromium did not print $page: $(cat "$work/chromium.log")"
  pdfinfo "$work/$page.pdf" | grep -q 'Page size:.*pts (A4)' || fail "$page not printed on A4"
  pdftotext -layout "$work/$page.pdf" "$work/$page.txt"
  # The browser's header and footer: the date, the page's title, the file's
  # address and the page's number out of the pages'
  if grep -qE 'file:///|[0-9]{1,2}/[0-9]{1,2}/[0-9]{2}, [0-9]{1,2}:[0-9]{2}' "$work/$page.txt"; then
    fail "$page printed with the browser's header and footer: $(grep -m1 -E 'file:///|[0-9]/[0-9]' "$work/$page.txt")"
  fi
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/check_page_breaks.py" "$lab/$page.html" "$work/$page.pdf" \
    || fail "$page ($tag) breaks a caption from its table or an answer across pages"
done
# Text read as another encoding comes out as such pairs: "Â·", "Ã", "â€".
/usr/bin/python3 - "$lab" "$work" <<'PY' || fail "a label does not read as written"
import gettext, os, re, sys, unicodedata, xml.etree.ElementTree as ET
lab, work = sys.argv[1], sys.argv[2]
words = gettext.GNUTranslations(open(os.environ["LAB_MO"], "rb")) if os.environ["LAB_MO"] else gettext.NullTranslations()
tr = words.gettext
texts = {}
for svg in ("apparatus.svg", "graph-grid.svg", "worked-graph.svg"):
    root = ET.parse(lab + "/" + svg).getroot()
    texts[svg] = " ".join(t.text or "" for t in root.iter("{http://www.w3.org/2000/svg}text"))
for page in ("lab-sheet", "teachers-notes"):
    texts[page + " as printed"] = open(work + "/" + page + ".txt", encoding="utf-8").read()
texts["data-template.csv"] = open(lab + "/data-template.csv", encoding="utf-8-sig").read()
for where, text in texts.items():
    garbled = re.findall(r"[ÂÃâ][\u0080-\u00bf€™œ]|\ufffd", text)
    assert not garbled, "%s: %s" % (where, garbled[:5])
for svg in ("graph-grid.svg", "worked-graph.svg"):
    assert tr("I (kg·m²)") in texts[svg] and tr("d² (m²)") in texts[svg], "%s: %s" % (svg, texts[svg][-80:])
unit = tr("I (kg·m²)")
if unicodedata.bidirectional(unit[-3]) in ("R", "AL"):
    # Right to left, the printed text comes in the line's order: its signs
    assert not set(unit) - set(texts["lab-sheet as printed"]), unit
else:
    assert unit in texts["lab-sheet as printed"], unit
PY
pages=$(pdfinfo "$work/lab-sheet.pdf" | sed -n 's/^Pages: *//p')
form_page=0
graph_page=0
for n in $(seq 1 "$pages"); do
  # Right to left, the words come among direction marks
  text=$(pdftotext -f "$n" -l "$n" -layout "$work/lab-sheet.pdf" - \
    | LC_ALL=C sed 's/\xe2\x80[\x8e\x8f\xaa-\xae]/ /g; s/\xe2\x81[\xa6-\xa9]/ /g')
  words=$(tr -s ' \n' '  ' <<<"$text")
  if grep -qF "$(say 'Experiment form')" <<<"$text"; then
    form_page=$n
    grep -qE "(^|\s)$(say 12)(\s|$)" <<<"$text" || fail "the form's table is not whole on page $n"
    shows "$(say 'The mean I of each cylinder location')" "$words" \
      && shows "$(say 'Conclusion:')" "$words" || fail "the form's means, line and conclusion are not on page $n"
    grep -qxF -e "$(say 'Method')" -e "$(say 'Evaluation')" -e "$(say 'Parameters of the apparatus')" \
      <<<"$(sed 's/^ *//; s/ *$//' <<<"$text")" && fail "the form shares page $n with the rest of the sheet"
  fi
  if grep -qxF "$(say 'Graph')" <<<"$(sed 's/^ *//; s/ *$//' <<<"$text")"; then
    graph_page=$n
    shows "$(say 'd² (m²)')" "$text" && grep -qF "$twelve" <<<"$text" || fail "the graph is not whole on page $n"
    grep -qxF -e "$(say 'Experiment form')" -e "$(say 'Evaluation')" <<<"$(sed 's/^ *//; s/ *$//' <<<"$text")" \
      && fail "the graph shares page $n with the rest"
  fi
  grep -q 'lab-form.ods' <<<"$text" && fail "the screen's printing hint is printed"
done
[ "$form_page" -gt 1 ] || fail "the form does not start on its own page"
# Where the printed words lie: a page's fill, the form's rows, the graph's
# size and the room under each question, in points (an A4 page is 842 high).
pdftotext -bbox "$work/lab-sheet.pdf" "$work/lab-sheet-words.html"
LAB_SHEET=$lab/lab-sheet.html /usr/bin/python3 - "$work/lab-sheet-words.html" "$form_page" "$graph_page" "$point" "$(say 'Name: ______________________ &nbsp; Class: ________')" "$direction" <<'PY' \
  || fail "the lab sheet's printed layout"
import os, re, sys
words_file, form_page, graph_page, point, name = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
name = name[:name.index(" ")]
rtl = "rtl" in sys.argv[6]
pages = []
for page in re.findall(r'<page width="([^"]*)" height="([^"]*)">(.*?)</page>',
                       open(words_file, encoding="utf-8").read(), re.S):
    width, height, body = float(page[0]), float(page[1]), page[2]
    # x from the edge a line starts at: the right one, right to left
    words = [(float(y0), float(y1), width - float(x1) if rtl else float(x0), w) for x0, y0, x1, y1, w in re.findall(
        r'<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>', body)]
    pages.append((height, words))
mm = 72 / 25.4
# The flowing text fills its pages; the one before each section that starts
# a page of its own (the form, the graph, the questions) ends where the text
# ends, in a short language early.
for n, (height, words) in enumerate(pages[:-1], 1):
    if n + 1 not in (form_page, graph_page, len(pages)):
        assert max(w[1] for w in words) > height / 2, "page %d is half empty" % n
height, form = pages[form_page - 1]
text = " ".join(w[3] for w in form)
assert "a = 2h / t²" in text and "I = m r² (g / a − 1)" in text, "no formulas with the form"
# The formulas' header, each formula on one line
lines = {}
for y0, y1, x0, w in form:
    lines.setdefault(round(y0), []).append(w)
# (right to left, in the order the words stand on the line)
header = r"(?=.*d = x)(?=.*[()])" if rtl else r"d = x \+ 4.0 [^ (（]+ ?[(（].*[)）]"
assert any(re.search(header, " ".join(l)) for l in lines.values()), \
    "the form's header wraps: %s" % [" ".join(l) for l in lines.values()][:6]
# The rows, from their numbers in the first column, at least 8 mm apart: one
# for each run the method asks for
runs = int(os.environ["LAB_RUNS"])
numbers = sorted((y0, int(w)) for y0, y1, x0, w in form if re.fullmatch(r"\d+", w) and x0 < 80 and
                 int(w) <= runs)
rows = [y0 for y0, n in numbers]
gaps = [b - a for a, b in zip(rows, rows[1:])]
assert [n for y0, n in numbers] == list(range(1, runs + 1)), "the printed form's rows: %s" % numbers
assert min(gaps) >= 8 * mm, "rows of the form %.1f mm high" % (min(gaps) / mm)
height, graph = pages[graph_page - 1]
# Its name field: the label (read apart right to left) and the line to write on
graph_text = " ".join(w[3] for w in graph)
assert (rtl or name in graph_text) and "______________________" in graph_text, \
    "the graph's page has no name field"
axis = [y0 for y0, y1, x0, w in graph if re.fullmatch(r"\d" + re.escape(point) + r"\d\d", w)]
assert max(axis) - min(axis) > 0.6 * height, "the grid fills %.0f %% of its page" % (
    (max(axis) - min(axis)) / height * 100)
height, questions = pages[-1]
# Each question's number, "1." (".1" as right to left gives it)
starts = sorted(y0 for y0, y1, x0, w in questions if re.fullmatch(r"\d\.|\.\d", w) and x0 < 80)
assert len(starts) >= 4, "the questions are not on the last page"
for a, b in zip(starts, starts[1:]):
    assert b - a > 30 * mm, "no room under a question: %.0f mm" % ((b - a) / mm)
# The questions that ask for a calculation have room for its working
sheet = open(os.environ["LAB_SHEET"], encoding="utf-8").read()
asked = re.findall(r"<li( class=\"working\")?>", sheet[sheet.index('<section id="questions">'):])
working = [k for k, a in enumerate(asked) if a]
assert working, "no question asks for a calculation"
for k in working:
    room = (starts[k + 1] if k + 1 < len(starts) else height) - starts[k]
    assert room > 55 * mm, "question %d, a calculation, has %.0f mm for its working" % (k + 1, room / mm)
PY
[ "$graph_page" -gt "$form_page" ] || fail "the graph is not on a page of its own after the form"
# The teacher's worked graph, whole on one page with its caption.
notes_pages=$(pdfinfo "$work/teachers-notes.pdf" | sed -n 's/^Pages: *//p')
worked=0
for n in $(seq 1 "$notes_pages"); do
  words=$(pdftotext -f "$n" -l "$n" -layout "$work/teachers-notes.pdf" - | tr -s ' \n' '  ')
  if shows "$(say 'The means against d², with the best straight line and, dashed, the program'"'"'s model.' | cut -d' ' -f1-3)" "$words"; then
    # (right to left, the picture's words come apart where it is printed,
    # and another page may hold most of the caption's: there its axis's
    # figures, which are Western digits)
    if shows "$(say 'mean I for each setting')" "$words" && shows "$(say 'd² (m²)')" "$words"; then
      worked=$n
    elif [ -n "$direction" ] && grep -qF "$twelve" <<<"$words"; then
      worked=$n
    elif [ -z "$direction" ]; then
      fail "the worked graph is not whole on page $n of the notes"
    fi
  fi
done
[ "$worked" -gt 0 ] || fail "the notes show no worked graph whole on a page with its caption"
echo "-- $tag good (the sheet's $pages pages: the form on page $form_page, the graph on page $graph_page)"
}

echo "-- the answer key's runs at the start-up setting end as the clock's do"
for row in "1 120 6.0" "2 85 4.2" "3 70 3.5" "4 60 3.0" "5 54 2.7"; do
  read -r loads ticks watch <<<"$row"
  grep -q "<t[hd]>16.67cm</t[hd]><td>20.7</td><td>$loads</td><td>[^<]*</td><td>$ticks</td><td>$watch</td>" \
    "$lab/teachers-notes.html" || fail "the answer key has no run of $loads loads ending at tick $ticks, $watch s"
done

chromium_flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile")
if running_as_root; then
  chromium_flags+=(--no-sandbox)
fi
LAB_MO= check_pages "$lab" en ""
for language in $languages; do
  msgfmt -o "$work/$language.mo" "$source_dir/tools/make_labsheet/po/$language.po"
  LAB_MO=$work/$language.mo check_pages "$lab/$language" "${language/_/-}" "$language"
done
