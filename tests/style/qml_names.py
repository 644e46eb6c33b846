#!/usr/bin/env python3
"""Whether the document reads only names that exist.

    qml_names.py QML_IMPORT_DIR DOCUMENT [CONTEXT_NAME...]

Every name a binding, handler or function reads without an object before it
must be one the document declares (an id, a property, a signal, a function,
a component, a parameter or a variable), a name the host gives the document's context
(CONTEXT_NAME), a member of a type the toolkit
describes in its .qmltypes files under QML_IMPORT_DIR (the bare `width` of an
item, a signal's arguments), or one of JavaScript's own. A name no object has
(a typo, a property that was renamed, an id that went) is listed with its line,
and the check fails: the engine would only say so when that code runs.

The check knows no scopes: a name declared anywhere in the document, or
anywhere in the toolkit's types, counts as known. It is there for the names
nothing has, which is what a typo gives.
"""
import re
import sys
from pathlib import Path

JAVASCRIPT = set("""
    arguments break case catch class const continue default delete do else false finally for function if
    in instanceof let new null of return switch this throw true try typeof undefined var void while with
    Array Boolean Date Error Infinity JSON Math NaN Number Object RegExp String TypeError RangeError
    decodeURIComponent encodeURIComponent isFinite isNaN parseFloat parseInt Symbol Map Set Promise
    Qt console qsTr qsTranslate qsTrId QT_TR_NOOP QT_TRANSLATE_NOOP print gc
    """.split())
# The engine's own types, which Qt 5 describes in no .qmltypes file, with
# their members
ENGINE = set("""
    QtObject objectName Component completed destruction createObject incubateObject status progress url
    errorString Connections target enabled ignoreUnknownSignals Timer interval running repeat
    triggeredOnStart triggered start stop restart Binding Instantiator
    """.split())
# Words of the document's own syntax, where an identifier stands that is not read
DECLARING = {"id", "property", "signal", "function", "component", "readonly", "default", "required",
             "alias", "import", "as", "on", "pragma"}
# Which of them stand alone before another declaration
MODIFIERS = {"readonly", "default", "required", "signal", "property", "component"}
IDENTIFIER = re.compile(r"[A-Za-z_$][A-Za-z0-9_$]*")


def toolkit_names(import_dir):
    """Every member name the toolkit's types describe."""
    names = set()
    for types in Path(import_dir).rglob("*.qmltypes"):
        text = types.read_text(errors="replace")
        names.update(re.findall(r'\bname:\s*"([A-Za-z_$][A-Za-z0-9_$]*)"', text))
        # Enumerations' values: "Software": 1 and, in Qt 6, "Software",
        for block in re.findall(r"values:\s*(\{[^}]*\}|\[[^\]]*\])", text):
            names.update(re.findall(r'"([A-Za-z_$][A-Za-z0-9_$]*)"', block))
        names.update(re.findall(r'"[\w.]+/([A-Za-z_$][A-Za-z0-9_$]*) \d', text))
    return names


def code_only(text):
    """The document with its comments and strings blanked (lines kept)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'`":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j]) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def declared(code):
    """The names the document itself declares."""
    names = set(re.findall(r"\bid\s*:\s*([A-Za-z_$][\w$]*)", code))
    names.update(re.findall(r"\bproperty\s+(?:<[^>]*>\s*)?(?:[\w.]+(?:<[\w.]+>)?\s+)?([A-Za-z_$][\w$]*)\s*[:\n]", code))
    names.update(re.findall(r"\bproperty\s+[\w.<>]+\s+([A-Za-z_$][\w$]*)", code))
    names.update(re.findall(r"\bsignal\s+([A-Za-z_$][\w$]*)", code))
    names.update(re.findall(r"\bcomponent\s+([A-Za-z_$][\w$]*)", code))
    names.update(re.findall(r"\b(?:var|let|const)\s+([A-Za-z_$][\w$]*)", code))
    for params in re.findall(r"\bfunction\b\s*([A-Za-z_$][\w$]*)?\s*\(([^)]*)\)", code):
        if params[0]:
            names.add(params[0])
        names.update(IDENTIFIER.findall(re.sub(r":\s*[\w.]+", "", params[1])))
    # Signals' parameters, typed or not, and arrow functions' parameters
    for params in re.findall(r"\bsignal\s+[\w$]+\s*\(([^)]*)\)", code):
        names.update(IDENTIFIER.findall(params))
    for params in re.findall(r"\(([^()]*)\)\s*=>", code):
        names.update(IDENTIFIER.findall(params))
    names.update(re.findall(r"\b([A-Za-z_$][\w$]*)\s*=>", code))
    names.update(re.findall(r"\bcatch\s*\(\s*([A-Za-z_$][\w$]*)", code))
    # import ... as Name
    names.update(re.findall(r"\bas\s+([A-Z][\w$]*)", code))
    return names


def unknown(code, known):
    found = []
    for number, line in enumerate(code.splitlines(), 1):
        for match in IDENTIFIER.finditer(line):
            name, start = match.group(), match.start()
            before = line[:start].rstrip()
            after = line[match.end():].lstrip()
            if name in known or name in MODIFIERS:
                continue
            # A member (a.name), a key of an object or of an object's
            # member (name: ...), or a word after a declaring word
            if before.endswith(".") or after.startswith(":") and not after.startswith("::"):
                continue
            if before.split() and before.split()[-1] in DECLARING:
                continue
            if re.search(r"\bproperty\s+[\w.<>]*$", before):
                continue
            found.append((number, name))
    return found


def main():
    import_dir, document = sys.argv[1], Path(sys.argv[2])
    code = code_only(document.read_text())
    # Import lines name modules, not values
    code = re.sub(r"(?m)^\s*(import|pragma)\b.*$", "", code)
    known = JAVASCRIPT | ENGINE | toolkit_names(import_dir) | declared(code) | set(sys.argv[3:])
    found = unknown(code, known)
    for number, name in found:
        print(f"{document}:{number}: reads {name!r}, which nothing declares")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
