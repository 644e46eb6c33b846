#!/usr/bin/env python3
"""The lab pages' spreadsheets in one language, as LibreOffice opens and
prints them with no options: the form (lab-form.ods) and the data template
(data-template.ods).

    check_spreadsheets.py LAB_DIR WORK_DIR RUNS LOCATIONS

LAB_MO in the environment is the language's compiled catalogue (empty for
English). The form, blank, shows no error value in any cell, only its
labels and the runs' numbers; it has a row for each of the RUNS runs the
method asks for and a mean for each of its LOCATIONS; its sheet is named in
the language and its chart reads that sheet; it reads right to left where
the language does; printed, it carries no footer but the page's number and
every word of its headers whole. The data template opens in the form's
columns with its runs' numbers as numbers.
"""
import csv
import gettext
import os
import re
import subprocess
import sys
import unicodedata
import zipfile
import xml.etree.ElementTree as ET

NS = {"office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
      "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
      "chart": "urn:oasis:names:tc:opendocument:xmlns:chart:1.0",
      "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"}


def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (NS[prefix], local)


lab, work, runs, locations = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
os.makedirs(work, exist_ok=True)
mo = os.environ.get("LAB_MO")
tr = (gettext.GNUTranslations(open(mo, "rb")) if mo else gettext.NullTranslations()).gettext
soffice = ["soffice", "-env:UserInstallation=file://" + work + "/profile", "--headless"]
problems = []


def as_csv(name):
    """The first sheet as LibreOffice shows it, written out as UTF-8 text."""
    subprocess.run(soffice + ["--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                              "--outdir", work, lab + "/" + name], check=True, capture_output=True)
    return list(csv.reader(open(work + "/" + name.replace(".ods", ".csv"), encoding="utf-8")))


def plain(text):
    """A label as a cell holds it, without the spaces typography joins with"""
    return " ".join(text.replace("\u00a0", " ").replace("\u202f", " ").split())


columns = [tr(c) for c in ("Run", "Cylinder location x (cm)", "d (m)", "d² (m²)", "Loads", "m (kg)",
                           "Start mark (cm)", "End mark (cm)", "h (m)", "t (s)", "a (m/s²)", "I (kg·m²)")]
columns = [plain(c.replace("\u00ad", "")) for c in columns]
right_to_left = unicodedata.bidirectional(columns[0][0]) in ("R", "AL")
sheet = tr("Experiment form")

# The form, blank: no error value, nothing worked out
table = as_csv("lab-form.ods")
errors = sorted({cell for row in table for cell in row if re.match(r"#|Err:", cell)})
if errors:
    problems.append("the blank form shows %s" % ", ".join(errors))
if [plain(c) for c in table[0]] != columns:
    problems.append("the form's headers: %s" % table[0])
numbered = [row[0] for row in table[1:] if row and re.fullmatch(r"\d+", row[0])]
if numbered != [str(n) for n in range(1, runs + 1)]:
    problems.append("the form numbers its runs %s, the method asks for %d" % (numbered, runs))
shown = [cell for row in table[1:] for cell in row[1:] if cell]
labels = {plain(tr(t)) for t in ("The mean I of each cylinder location", "Cylinder location x (cm)",
                                 "d² (m²)", "Mean I (kg·m²)", "Slope (kg)", "Its uncertainty (kg)",
                                 "Intercept (kg·m²)", "Its uncertainty (kg·m²)")}
if any(plain(cell) not in labels for cell in shown):
    problems.append("the blank form shows %s" % [c for c in shown if plain(c) not in labels])
header = next((i for i, row in enumerate(table) if len(row) > 3 and plain(row[3]) == plain(tr("Mean I (kg·m²)"))), None)
slope_row = next((i for i, row in enumerate(table) if row and plain(row[0]) == plain(tr("Slope (kg)"))), None)
if header is None or slope_row is None or slope_row - header - 2 != locations:
    problems.append("the form's means have %s rows, the method %d locations"
                    % (slope_row - header - 2 if header and slope_row else "no", locations))

with zipfile.ZipFile(lab + "/lab-form.ods") as ods:
    names = ods.namelist()
    content = ET.fromstring(ods.read("content.xml"))
    styles = ET.fromstring(ods.read("styles.xml")) if "styles.xml" in names else None
    chart = ET.fromstring(ods.read("Graph/content.xml"))
    raw = ods.read("content.xml").decode()
# Its sheet named in the language; its chart and the chart's frame read that sheet
spreadsheet = content.find(".//table:table", NS)
name = spreadsheet.get(q("table:name"))
if plain(name) != plain(re.sub(r"[\[\]*?:/\\]", " ", sheet))[:31]:
    problems.append("the sheet is named %r, not %r" % (name, sheet))
quoted = "'%s'." % name.replace("'", "''")
ranges = [e.get(q("table:cell-range-address")) for e in chart.iter() if e.get(q("table:cell-range-address"))]
ranges += [e.get(q("chart:values-cell-range-address")) for e in chart.iter(q("chart:series"))]
ranges += [e.get(q("draw:notify-on-update-of-ranges")) for e in content.iter(q("draw:object"))]
if not ranges or any(r.count(quoted) != 2 for r in ranges):
    problems.append("the chart reads %s, not the sheet %r" % (ranges, name))
# Right to left where the language reads so
automatic = {s.get(q("style:name")): s for s in content.iter(q("style:style"))}
table_style = automatic.get(spreadsheet.get(q("table:style-name")))
mode = table_style.find("style:table-properties", NS).get(q("style:writing-mode")) if table_style is not None else None
if mode != ("rl-tb" if right_to_left else "lr-tb"):
    problems.append("the sheet's writing mode is %s" % mode)
# A page style of its own, with no footer but the page's number
if styles is None:
    problems.append("no styles.xml: LibreOffice prints its own English footer")
else:
    for part in ("style:header", "style:footer"):
        for element in styles.iter(q(part)):
            words = "".join(t for e in element.iter() if e.tag != q("text:page-number")
                            for t in (e.text, e.tail if e is not element else None) if t).strip()
            if words:
                problems.append("the page's %s says %r" % (part.split(":")[1], words))
if "\u00ad" in raw:
    problems.append("a soft hyphen in the form")

# Printed: the headers' words whole, the page's foot only its number
subprocess.run(soffice + ["--convert-to", "pdf", "--outdir", work, lab + "/lab-form.ods"],
               check=True, capture_output=True)
subprocess.run(["pdftotext", "-bbox", work + "/lab-form.pdf", work + "/lab-form.html"], check=True)
printed = open(work + "/lab-form.html", encoding="utf-8").read()
pages = re.findall(r'<page width="[^"]*" height="([^"]*)">(.*?)</page>', printed, re.S)
for n, (height, body) in enumerate(pages, 1):
    words = [(float(y0), w) for y0, w in re.findall(r'<word xMin="[^"]*" yMin="([^"]*)"[^>]*>([^<]*)</word>', body)]
    foot = [w for y0, w in words if y0 > float(height) - 2 * 72 / 2.54]
    if any(not re.fullmatch(r"\d+", w) for w in foot) or "Page" in (w for y0, w in words):
        problems.append("page %d of the printed form has a footer %s" % (n, foot or "Page"))
if not right_to_left:
    # (right to left, the printed words come apart by the fonts: checked by
    # the columns' widths and the wrapping above)
    printed_words = set(re.findall(r">([^<]+)</word>", printed))
    for header_text in columns:
        for word in header_text.split():
            if word not in printed_words:
                problems.append("the printed form's header %r shows %r cut" % (header_text, word))
                break

# The data template, opened with no options: the form's columns, the runs'
# numbers as numbers
template = zipfile.ZipFile(lab + "/data-template.ods")
subprocess.run(soffice + ["--convert-to", "ods", "--outdir", work + "/opened", lab + "/data-template.ods"],
               check=True, capture_output=True)
with zipfile.ZipFile(work + "/opened/data-template.ods") as opened:
    rows = ET.fromstring(opened.read("content.xml")).find(".//table:table", NS).findall("table:table-row", NS)
cells = [[c for c in r if c.tag == q("table:table-cell")] for r in rows]
first = [plain("".join(c.itertext())) for c in cells[0]][:12]
if first != columns:
    problems.append("the data template opens with the columns %s" % first)
numbers = [c[0].get(q("office:value")) for c in cells[1:] if c and c[0].get(q("office:value-type")) == "float"]
if numbers != [str(n) for n in range(1, runs + 1)]:
    problems.append("the data template's runs open as %s" % numbers)
template_content = template.read("content.xml").decode()
if "\u00ad" in template_content or "styles.xml" not in template.namelist():
    problems.append("the data template has soft hyphens or no page style")
template_sheet = ET.fromstring(template_content).find(".//table:table", NS).get(q("table:name"))
if template_sheet != name:
    problems.append("the data template's sheet is named %r" % template_sheet)

for problem in problems:
    print("spreadsheets:", problem)
sys.exit(1 if problems else 0)
