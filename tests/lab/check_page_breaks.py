#!/usr/bin/env python3
"""Where a printed lab page breaks: no table's caption at the foot of one
page with its table on the next, and no answer of the teacher's notes begun
on one page and ended on another.

    check_page_breaks.py PAGE.html PAGE.pdf

Reads the captions, each with its table's first column header, and the
answers from the page, and finds them in the printed pages' text
(pdftotext): left to right by the text itself, spaces aside; right to left,
where the printed words come in the line's order, by the words each page
holds.
"""
import html
import re
import subprocess
import sys
import unicodedata

INVISIBLE = re.compile("[\u00ad\u200b-\u200f\u202a-\u202e\u2060-\u2069]")


def shown(markup):
    """The text of a piece of markup, as printed"""
    return INVISIBLE.sub("", html.unescape(re.sub(r"<[^>]+>", "", markup)))


def squeezed(text):
    """A text without its spaces and its hyphens at a line's end"""
    return re.sub(r"\s+", "", re.sub(r"[-\u2010]\n\s*", "", INVISIBLE.sub("", text)))


page_file, pdf = sys.argv[1], sys.argv[2]
source = open(page_file, encoding="utf-8").read()
right_to_left = 'dir="rtl"' in source[:2000]
count = int(re.search(r"Pages:\s*(\d+)", subprocess.run(["pdfinfo", pdf], capture_output=True,
                                                       text=True, check=True).stdout).group(1))
pages = [subprocess.run(["pdftotext", "-f", str(n), "-l", str(n), "-layout", pdf, "-"],
                        capture_output=True, text=True, check=True).stdout for n in range(1, count + 1)]


def bare_words(text):
    """A text's words without their punctuation and marks, which right to
    left the printed text sets apart or in another order"""
    text = "".join(c for c in INVISIBLE.sub(" ", text) if unicodedata.category(c) != "Mn")
    return {w for w in re.sub(r"[()\[\].,:;!?\u060c\u061b/=+−-]", " ", text).split()}


words = [bare_words(p) for p in pages]


def holds(n, text):
    """Whether page n prints the text (right to left, every word of it but one)"""
    if right_to_left:
        wanted = bare_words(text)
        return len(wanted - words[n]) <= max(0, min(1, len(wanted) - 1))
    return squeezed(text) in squeezed(pages[n])


def after(n, first, then):
    """Whether page n prints the text then after the text first"""
    if right_to_left:
        return holds(n, then)
    page = squeezed(pages[n])
    return squeezed(then) in page[page.index(squeezed(first)) + len(squeezed(first)):]


problems = []
body = source[source.index("<body"):]
for table in re.findall(r"<table\b.*?</table>", body, re.S):
    caption = re.search(r"<caption>(.*?)</caption>", table, re.S)
    header = re.search(r'<th scope="col">(.*?)</th>', table, re.S)
    if not caption or not header:
        continue
    caption, header = " ".join(shown(caption.group(1)).split()), " ".join(shown(header.group(1)).split())
    # The header's first word (a header cell may wrap)
    first_word = header.split()[0] if header else ""
    on = [n for n in range(count) if holds(n, caption)]
    if not on:
        problems.append("the caption %r is not printed" % caption)
    elif not any(after(n, caption, first_word) for n in on):
        problems.append("the caption %r is printed on page %d, its table (%r) after it on another"
                        % (caption, on[0] + 1, first_word))

answers = re.search(r'<h2 id="answers">.*?<ol>(.*?)</ol>', body, re.S)
for k, answer in enumerate(re.findall(r"<li>(.*?)</li>", answers.group(1), re.S) if answers else [], 1):
    text = shown(answer).split()
    start, end = " ".join(text[:4]), " ".join(text[-3:])
    if not any(holds(n, start) and holds(n, end) for n in range(count)):
        problems.append("answer %d is split across pages (%r ... %r)" % (k, start, end))

for problem in problems:
    print("%s: %s" % (page_file, problem))
sys.exit(1 if problems else 0)
