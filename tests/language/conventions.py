"""A language's conventions, as its glossary writes them down, and the texts
that break them.

A glossary (resources/translations/glossary_<language>.md) may hold a table
under "## Conventions": a row a convention (register, digits, quotation
marks, names of things), its choice in words, and, in its last column, zero
or more backticked regular expressions that no translation in that language
may match. A row whose name starts with "Spoken" holds only for the texts a
screen reader speaks. A glossary without the section has no such rules.
"""
import re
from pathlib import Path

GLOSSARIES = Path(__file__).resolve().parents[2] / "resources" / "translations"

# What a translator's comment says of a text that is spoken
SPOKEN = re.compile(r"screen reader|\btold\b|spoken", re.IGNORECASE)


def cells(line):
    """A table row's cells, split at the bars outside backticks."""
    found, cell, quoted = [], "", False
    for c in line.strip().strip("|"):
        if c == "`":
            quoted = not quoted
        if c == "|" and not quoted:
            found.append(cell.strip())
            cell = ""
        else:
            cell += c
    return found + [cell.strip()]


def rules(language, glossaries=GLOSSARIES):
    """The conventions' patterns: (convention, spoken only, compiled pattern)."""
    path = Path(glossaries) / ("glossary_%s.md" % language)
    if not path.exists():
        return []
    found, inside = [], False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            inside = line.strip() == "## Conventions"
            continue
        if not inside or not line.startswith("|"):
            continue
        row = cells(line)
        if len(row) < 3 or row[0] in ("Convention", "") or set(row[0]) <= set("-: "):
            continue
        for pattern in re.findall(r"`([^`]+)`", row[-1]):
            try:
                found.append((row[0], row[0].startswith("Spoken"), re.compile(pattern)))
            except re.error as error:
                raise SystemExit("%s: the %s row's pattern %r: %s" % (path.name, row[0], pattern, error))
    return found


def breaches(language, texts, glossaries=GLOSSARIES):
    """Where translations break the conventions: texts is a list of
    (English, translation, whether it is spoken); each problem in words."""
    found = []
    conventions = rules(language, glossaries)
    for english, translation, spoken in texts:
        for name, spoken_only, pattern in conventions:
            if spoken_only and not spoken:
                continue
            match = pattern.search(translation)
            if match:
                start = max(0, match.start() - 25)
                found.append("%r: %s, never found as `%s`: ...%s..."
                             % (english[:50], name, pattern.pattern, translation[start:match.end() + 25]))
    return found
