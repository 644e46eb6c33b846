#!/usr/bin/env python3
"""The lab sheet and the teacher's notes as a browser prints them, in English
and in every language the pages are written in: no two words printed over
each other, and no number parted from its unit at a line's end.

    check_printed_pages.py [--pages PAGE,PAGE...] LAB_DIR [LANGUAGE...]

Prints each page to PDF as a teacher's browser does (Chromium, A4) and reads
every word's box from it (pdftotext -bbox). Two words overlap where
their boxes share more than 2 points of width and half their height (a header
that runs out of its cell into the next one: "ПочатковКінцевий"). A number
is parted from its unit where a printed line ends with the number and the
next line starts with the unit ("по 50" / "г"), or a unit is parted inside
("м/" / "с²", "10.00 厘" / "米"). The data files beside them (the data
template and the spreadsheet) hold no soft hyphen. Without languages, those
of LAB_DIR's folders. --pages names the pages of another set (a class
pack's), checked the same way; their folders hold no data files. A class
pack's key prints each student on a page of their own.
"""
import concurrent.futures
import html
import os
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

PAGES = ("lab-sheet.html", "teachers-notes.html")

# A number as the pages write one (the language's separator, Western or
# Arabic-Indic digits), alone as a printed word or after an opening bracket
# or sign
NUMBER = re.compile(r"^[(\[=≈~−+-]?[0-9\u0660-\u0669]+(?:[.,\u066b][0-9\u0660-\u0669]+)*$")
# A unit at a word's start: what the pages write after a number
UNITS = ("kg·m²", "m/s²", "rad/s²", "1/s²", "m/s", "cm", "mm", "km", "kg", "ms", "rad", "g", "m", "s",
         "кг·м²", "м/с²", "рад/с²", "1/с²", "м/с", "см", "мм", "км", "кг", "мс", "рад", "г", "м", "с",
         "كغ·م²", "م/ث²", "1/ث²", "م/ث", "سم", "مم", "كم", "كغ", "غ", "م", "ث",
         "%", "٪", "°")
# Chinese units, which run on into the next character
RUN_ON = ("厘米", "毫米", "千克", "克", "米", "秒")
UNITS += RUN_ON
UNIT = re.compile(r"^(?:%s)(?:$|[^\w])" % "|".join(re.escape(u) for u in sorted(UNITS, key=len, reverse=True)))
# The marks that carry no text of their own
INVISIBLE = re.compile("[\u200b-\u200f\u202a-\u202e\u2060-\u2069\u00ad]")


def chromium_flags(profile):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--user-data-dir=" + profile, "--no-pdf-header-footer"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


def printed(page, scratch):
    """The printed page's words, a list per page of (x0, y0, x1, y1, text)."""
    name = "-".join(page.parts[-2:]).replace(".html", "")
    pdf, layout = Path(scratch) / (name + ".pdf"), Path(scratch) / (name + ".xml")
    subprocess.run(["chromium", *chromium_flags(str(Path(scratch) / ("profile-" + name))),
                    "--print-to-pdf=" + str(pdf), page.as_uri()],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    subprocess.run(["pdftotext", "-bbox", str(pdf), str(layout)], check=True)
    pages = []
    for body in re.findall(r"<page [^>]*>(.*?)</page>", layout.read_text(encoding="utf-8"), re.S):
        words = [(float(a), float(b), float(c), float(d), INVISIBLE.sub("", html.unescape(w)))
                 for a, b, c, d, w in re.findall(
                     r'<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>', body)]
        pages.append(sorted(w for w in words if w[4].strip()))
    return pages


def usual_height(words):
    """The height of most words on a page: a glyph from a fallback font
    (Chinese punctuation, bold Chinese) gives a word a box far taller than
    its line."""
    heights = sorted(w[3] - w[1] for w in words)
    return heights[len(heights) // 2]


def band(w, usual):
    """A word's height as its line's text stands, around its box's middle"""
    middle, half = (w[1] + w[3]) / 2, min(w[3] - w[1], usual) / 2
    return middle - half, middle + half


def overlapping(pages):
    """Pairs of words printed over each other."""
    found = []
    for n, words in enumerate(pages, 1):
        if not words:
            continue
        usual = usual_height(words)
        for i, a in enumerate(words):
            for b in words[i + 1:]:
                if b[0] >= a[2]:
                    break
                wide = min(a[2], b[2]) - max(a[0], b[0])
                (a0, a1), (b0, b1) = band(a, usual), band(b, usual)
                high = min(a1, b1) - max(a0, b0)
                # more than a sliver of both: a kerned or italic edge shares
                # a point at most, a word that runs into the next a letter or
                # more ("Начальный" into "Конечный": 7 points)
                if wide > 2 and high > 0.5 * min(a1 - a0, b1 - b0):
                    found.append("page %d: %r over %r" % (n, a[4], b[4]))
    return found


def split_unit(end, before, start):
    """Whether a line that ends with the word end (after the word before)
    and a next line that starts with start part a number from its unit, or
    a unit inside itself ("м/" and "с²", "10.00 厘" and "米")."""
    if NUMBER.match(end) and UNIT.match(start):
        return True
    for unit in UNITS:
        # A browser breaks a word only after a slash or between Chinese
        # characters: "0,070 m" ending a line before "m = …" is no "mm"
        if "/" not in unit and not any("\u3000" <= c <= "\u9fff" for c in unit):
            continue
        for k in range(1, len(unit)):
            head, tail = unit[:k], unit[k:]
            if not (end.endswith(head) and start.startswith(tail)):
                continue
            # "с" and "меньше" are a unit and a word, "厘" and "米" one unit
            after = start[len(tail):]
            if after and after[0].isalnum() and unit not in RUN_ON:
                continue
            rest = end[:-k]
            if "/" in unit and (rest == "" or rest[-1] in "(（[ "):
                return True
            if NUMBER.match(rest) or (rest == "" and NUMBER.match(before or "")):
                return True
    return False


def parted(pages, rtl):
    """Numbers parted from their units at a line's end, and units parted
    inside, found by where the words lie: a word that ends a printed line
    (no word follows it closely on its line), and the word that starts the
    next line below it (a line apart, not a table row), at or before the
    start of the first one's line."""
    found = []
    for n, words in enumerate(pages, 1):
        if not words:
            continue
        usual = usual_height(words)
        middle = [sum(band(w, usual)) / 2 for w in words]
        # Right to left, the pages' x runs the other way
        x0 = [(-w[2] if rtl else w[0]) for w in words]
        x1 = [(-w[0] if rtl else w[2]) for w in words]
        gap = 0.8 * usual
        after, before = {}, {}
        for i in range(len(words)):
            for j in range(len(words)):
                if i != j and abs(middle[i] - middle[j]) < 0.5 * usual and -1 <= x0[j] - x1[i] <= gap:
                    if i not in after or x0[j] < x0[after[i]]:
                        after[i] = j
                    before[j] = i
        for i in range(len(words)):
            if i in after:
                continue
            start = i
            while start in before:
                start = before[start]
            for j in range(len(words)):
                if j in before or not 0.6 * usual < middle[j] - middle[i] < 1.6 * usual:
                    continue
                if not x0[start] - 2 <= x0[j] <= x0[i]:
                    continue
                # "m" with a subscript after it is a mass in a formula
                if any(-1 <= x0[k] - x1[j] <= 1.5 and words[k][3] - words[k][1] < 0.85 * usual
                       for k in range(len(words))):
                    continue
                previous = words[before[i]][4] if i in before else None
                if split_unit(words[i][4], previous, words[j][4]):
                    found.append("page %d: %r at a line's end, %r on the next" % (n, words[i][4], words[j][4]))
    return found


def hyphenated_data(folder):
    """Soft hyphens in the data files' headers: the page may break a header
    there, but a student types it whole into the spreadsheet."""
    found = []
    if "\u00ad" in (folder / "data-template.csv").read_text(encoding="utf-8-sig"):
        found.append("data-template.csv: a soft hyphen")
    with zipfile.ZipFile(folder / "lab-form.ods") as ods:
        for name in ods.namelist():
            if name.endswith(".xml") and "\u00ad" in ods.read(name).decode("utf-8"):
                found.append("lab-form.ods: a soft hyphen in %s" % name)
    return found


def check(lab, language, scratch, pages=PAGES):
    folder = lab / language if language != "en" else lab
    rtl = 'dir="rtl"' in (folder / pages[0]).read_text(encoding="utf-8")[:2000]
    problems = ["%s %s" % (language, p) for p in hyphenated_data(folder)] if pages == PAGES else []
    for page in pages:
        sheets = printed(folder / page, scratch)
        problems += ["%s %s: %s" % (language, page, p) for p in overlapping(sheets) + parted(sheets, rtl)]
        # A key prints each student's runs on a page of their own, whole
        students = (folder / page).read_text(encoding="utf-8").count('<section class="student">')
        if students and len(sheets) != students:
            problems.append("%s %s: %d students on %d pages" % (language, page, students, len(sheets)))
    return problems


def main():
    arguments = sys.argv[1:]
    pages = PAGES
    if arguments[0] == "--pages":
        pages = tuple(arguments[1].split(","))
        arguments = arguments[2:]
    lab = Path(arguments[0]).resolve()
    languages = arguments[1:] or ["en"] + sorted(p.name for p in lab.iterdir() if (p / pages[0]).exists())
    with tempfile.TemporaryDirectory() as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(lambda language: check(lab, language, scratch, pages), languages))
    problems = [p for result in results for p in result]
    for problem in problems:
        print(problem)
    print("printed pages readable, data files plain: %s" % " ".join(languages) if not problems
          else "%d words printed over others, numbers parted from units or soft hyphens in data"
          % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
