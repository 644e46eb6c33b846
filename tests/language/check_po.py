#!/usr/bin/env python3
"""Whether the gettext catalogues of the desktop entry, the AppStream
metadata and the manual page are current, and name the program's languages.

    check_po.py PO_DIR DESKTOP_TEMPLATE... METAINFO_TEMPLATE LANGUAGE...
    check_po.py --man PO_DIR PAGE... LANGUAGE...
    check_po.py --lab GENERATOR TEMPLATE_DIR LANGUAGE...

Extracts the texts of the templates (xgettext) or of the page (po4a),
merges each language's catalogue with them as msgmerge would, and fails
where a text has no translation or only a fuzzy one, or where a catalogue
holds a text the templates no longer have; for the desktop files, also
where PO_DIR/LINGUAS is not the program's own languages (LANGUAGE...), or
where the metadata's <languages> tells others. The manual pages are written
in English, share one catalogue a language, and have no English catalogue,
nor a Chinese one: groff 1.22 breaks no line of Chinese text. The lab
pages' texts are the generator's to find (make_labsheet --messages); the
languages the pages are written in (TEMPLATE_DIR/po/LINGUAS) must be the
program's besides English, and their
catalogues whole; a catalogue there for another language must at least hold
no text that is gone. Every translation also keeps to the conventions of its
language's glossary (conventions.py).
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

import conventions


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def unquote(quoted):
    """A PO string's text, its escapes undone."""
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(1)), quoted[1:-1])


def translations(po):
    """A catalogue's translated texts: (English, translation, whether it is
    spoken, as its extracted comment says)."""
    text = run("msgattrib", "--translated", "--no-fuzzy", "--no-obsolete", "--no-wrap", str(po))
    found = []
    for entry in text.split("\n\n"):
        comments, fields, field = [], {}, None
        for line in entry.splitlines():
            if line.startswith("#."):
                comments.append(line[2:])
            elif re.match(r'(msgid|msgid_plural|msgstr(\[\d+\])?|msgctxt) "', line):
                field, quoted = line.split(" ", 1)
                fields[field] = unquote(quoted)
            elif line.startswith('"') and field:
                fields[field] += unquote(line)
        spoken = bool(conventions.SPOKEN.search(" ".join(comments)))
        if fields.get("msgid"):
            found += [(fields["msgid"], value, spoken) for key, value in fields.items() if key.startswith("msgstr")]
    return found


def main():
    arguments = sys.argv[1:]
    man = arguments[0] == "--man"
    lab = arguments[0] == "--lab"
    found = []
    obsolete_only = []
    with tempfile.TemporaryDirectory() as scratch:
        pot = str(Path(scratch) / "all.pot")
        if lab:
            generator, templates, *languages = arguments[1:]
            po_dir = Path(templates) / "po"
            linguas = (po_dir / "LINGUAS").read_text().split("\n")
            linguas = [line.split("#")[0].strip() for line in linguas if line.split("#")[0].strip()]
            # The pages are written in English and in every other language
            # the program speaks
            others = [language for language in languages if language != "en"]
            if sorted(linguas) != sorted(others):
                found.append("LINGUAS lists %s, the program speaks %s besides English"
                             % (sorted(linguas), sorted(others)))
            obsolete_only = [path.stem for path in sorted(po_dir.glob("*.po")) if path.stem not in linguas]
            run(generator, "--messages", templates, pot)
        elif man:
            po_dir, *rest = arguments[1:]
            pages = [page for page in rest if page.endswith(".1")]
            languages = rest[len(pages):]
            linguas = [language for language in languages if language not in ("en", "zh_CN")]
            masters = [argument for page in pages for argument in ("-m", page)]
            run("po4a-updatepo", "-f", "man", "-M", "UTF-8", *masters, "-p", pot)
        else:
            # One catalogue a language serves every desktop entry
            po_dir, *rest = arguments
            entries = [template for template in rest if template.endswith(".desktop.in")]
            metainfo, *languages = rest[len(entries):]
            linguas = (Path(po_dir) / "LINGUAS").read_text().split()
            if sorted(linguas) != sorted(languages):
                found.append("LINGUAS lists %s, the program speaks %s" % (sorted(linguas), sorted(languages)))
            told = [lang.text for lang in ET.parse(metainfo).getroot().iter("lang")]
            if sorted(told) != sorted(languages):
                found.append("the metadata's <languages> tell %s, the program speaks %s"
                             % (sorted(told), sorted(languages)))
            desktop_pot, metainfo_pot = (str(Path(scratch) / n) for n in ("d.pot", "m.pot"))
            run("xgettext", "--from-code=UTF-8", "-L", "Desktop", "-k", "-kName", "-kGenericName",
                "-kComment", "-kKeywords", "-o", desktop_pot, *entries)
            run("xgettext", "--from-code=UTF-8", "-o", metainfo_pot, metainfo)
            run("msgcat", "-o", pot, desktop_pot, metainfo_pot)
        po_dir = Path(po_dir)
        for language in linguas + obsolete_only:
            merged = str(Path(scratch) / (language + ".po"))
            run("msgmerge", "--quiet", "--no-fuzzy-matching", "-o", merged, str(po_dir / (language + ".po")), pot)
            kinds = (("not translated", "--untranslated"), ("fuzzy", "--only-fuzzy"),
                     ("no longer in the templates", "--only-obsolete"))
            for kind, option in kinds[2:] if language in obsolete_only else kinds:
                lines = [line.removeprefix("#~ ") for line in run("msgattrib", option, "--no-wrap", merged).splitlines()]
                entries = [line[len("msgid "):] for line in lines if line.startswith("msgid ") and line != 'msgid ""']
                found += ["%s.po: %s: %s" % (language, kind, entry) for entry in entries]
            found += ["%s.po: %s" % (language, problem)
                      for problem in conventions.breaches(language, translations(po_dir / (language + ".po")))]
    for problem in found:
        print(problem)
    print("every catalogue current" if not found else "merge with msgmerge, then translate")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
