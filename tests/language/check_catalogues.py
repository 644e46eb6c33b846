#!/usr/bin/env python3
"""Whether every catalogue is current with the program's texts.

    check_catalogues.py LUPDATE DOCUMENT... CATALOGUE...

Runs lupdate over the documents (the .qml files named) into a copy of each
catalogue, as a translator's update would, and fails where a text has no translation (or
lacks one of its plural forms), where a catalogue still holds a text the
program no longer has, or where a translation drops or adds an argument;
and where a translation leaves the glossary beside its catalogue
(glossary_<language>.md): a text with one of its English words whose
translation has none of that word's forms; and where a translation breaks
one of the conventions the glossary writes down (conventions.py): its
register, digits, quotation marks, names, or, in a text a screen reader
speaks, units it would read as letters; and where a plain space parts a
number from its unit ("%1 cm", "50 г"), which a line may break at.
Where the texts only moved in the document, the copy differs in its line
numbers alone, and that passes: tools/update-translations.sh writes them.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

import conventions

ARGUMENT = re.compile(r"%L?(?:[0-9]+|n)")


def problems(lupdate, documents, catalogue):
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / catalogue.name
        shutil.copy(catalogue, copy)
        subprocess.run([lupdate, "-silent", "-locations", "relative", *documents, "-ts", str(copy)],
                       check=True, stdout=subprocess.DEVNULL)
        tree = ET.parse(copy)
    found = []
    for message in tree.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type", "")
        if kind in ("vanished", "obsolete"):
            found.append(f"no longer in the program: {source!r}")
            continue
        forms = [form.text or "" for form in translation.findall("numerusform")] or [translation.text or ""]
        if kind == "unfinished" or not all(forms):
            found.append(f"not translated: {source!r}")
            continue
        wanted = sorted(ARGUMENT.findall(source))
        for form in forms:
            if sorted(ARGUMENT.findall(form)) != wanted:
                found.append(f"arguments differ from {source!r}: {form!r}")
    return found


def glossary(catalogue):
    """The glossary's rows: an English pattern and the forms of its term."""
    path = catalogue.with_name(catalogue.name.replace("drenvik_", "glossary_").replace(".ts", ".md"))
    if not path.exists():
        return []
    rows = []
    for line in path.read_text().splitlines():
        cells = line.split(" | ")
        if line.startswith("| `") and len(cells) == 3:
            english = re.search(r"`([^`]+)`", cells[0]).group(1)
            rows.append((re.compile(english), re.findall(r"`([^`]+)`", cells[2])))
    return rows


def off_glossary(catalogue):
    found = []
    rows = glossary(catalogue)
    for message in ET.parse(catalogue).iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        forms = [form.text or "" for form in translation.findall("numerusform")] or [translation.text or ""]
        for english, terms in rows:
            if english.search(source) and not all(any(t.lower() in f.lower() for t in terms) for f in forms):
                found.append("%r: no %s in %r" % (source[:60], " or ".join(terms), forms[0][:60]))
    return found


# A number (or an argument that stands for one) and a unit after it, parted by
# a plain space where a no-break space belongs: "%1 cm", "50 г", "170 سم"
UNIT_SPACE = re.compile(
    r"((?<![\w.,])[0-9]+(?:[.,][0-9]+)?|%L?[0-9]|%L?n) "
    r"((?:cm|mm|kg|g|m|s|см|мм|кг|г|м|с|سم|مم|كغ|غ|م|ث)(?![\w/·²])|厘米|毫米|千克|克|米|秒)")


def unit_spaces(catalogue):
    """Texts that let a line break between a number and its unit."""
    found = []
    for message in ET.parse(catalogue).iter("message"):
        source, translation = message.findtext("source"), message.find("translation")
        if translation.get("type", "") in ("vanished", "obsolete"):
            continue
        forms = [form.text or "" for form in translation.findall("numerusform")] or [translation.text or ""]
        for text in [source] + forms:
            match = UNIT_SPACE.search(text)
            if match:
                found.append("%r: a plain space in %r, where a no-break space (U+00A0) belongs"
                             % (source[:50], match.group(0)))
    return found


def off_conventions(catalogue):
    """Translations that break the conventions in the glossary of the
    catalogue's language."""
    language = catalogue.stem.removeprefix("drenvik_")
    texts = []
    for message in ET.parse(catalogue).iter("message"):
        translation = message.find("translation")
        if translation.get("type", "") in ("vanished", "obsolete"):
            continue
        comments = " ".join(message.findtext(c) or "" for c in ("comment", "extracomment", "translatorcomment"))
        spoken = bool(conventions.SPOKEN.search(comments))
        forms = [form.text or "" for form in translation.findall("numerusform")] or [translation.text or ""]
        texts += [(message.findtext("source"), form, spoken) for form in forms]
    return conventions.breaches(language, texts, catalogue.parent)


def main():
    lupdate, *files = sys.argv[1:]
    documents = [name for name in files if name.endswith(".qml")]
    catalogues = [name for name in files if not name.endswith(".qml")]
    failed = False
    for catalogue in map(Path, catalogues):
        for problem in (problems(lupdate, documents, catalogue) + off_glossary(catalogue) +
                        unit_spaces(catalogue) + off_conventions(catalogue)):
            print(f"{catalogue.name}: {problem}")
            failed = True
    print("every catalogue current" if not failed else "run tools/update-translations.sh, then translate")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
