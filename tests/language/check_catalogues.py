#!/usr/bin/env python3
"""Whether every catalogue is current with the program's texts.

    check_catalogues.py LUPDATE DOCUMENT CATALOGUE...

Runs lupdate over the document into a copy of each catalogue, as a
translator's update would, and fails where a text has no translation (or
lacks one of its plural forms), where a catalogue still holds a text the
program no longer has, or where a translation drops or adds an argument.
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

ARGUMENT = re.compile(r"%L?(?:[0-9]+|n)")


def problems(lupdate, document, catalogue):
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / catalogue.name
        shutil.copy(catalogue, copy)
        subprocess.run([lupdate, "-silent", "-locations", "relative", str(document), "-ts", str(copy)],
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


def main():
    lupdate, document, *catalogues = sys.argv[1:]
    failed = False
    for catalogue in map(Path, catalogues):
        for problem in problems(lupdate, document, catalogue):
            print(f"{catalogue.name}: {problem}")
            failed = True
    print("every catalogue current" if not failed else "run tools/update-translations.sh, then translate")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
