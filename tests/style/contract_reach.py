#!/usr/bin/python3
"""Whether the host, the tests, the tools and the benchmark reach into the
document only through its contract (docs/interface.md).

    contract_reach.py DOCUMENT CONTRACT SOURCE...

Reads which ids the document gives its objects and which properties,
signals and functions it declares on each (on the main window: what its
script reaches by name alone), then every string literal of the C++
sources, where the expressions evaluated in the document's context live,
and the whole of each script (.js) evaluated there.
Fails for each name of the document reached there that the contract does not
list: an id, a member the document declares (written id.member), or one of
the main window's own. Members of Qt's own types (a Timer's running, an
item's x) come with the id and need no line of their own.
"""
import re
import sys

document, contract, *sources = sys.argv[1:]

# The document's objects: each with its id and what it declares
ids = {}            # id -> set of declared members
window = set()      # the main window's own declared members
depth = 0
stack = []          # open objects: [depth, id, members, inside a component]
for line in open(document).read().split("\n"):
    code = re.sub(r"//.*", "", line)
    code = re.sub(r'"(?:[^"\\]|\\.)*"', '""', code)
    stripped = code.strip()
    if stack and depth == stack[-1][0] + 1:
        match = re.match(r"id:\s*(\w+)", stripped)
        if match:
            stack[-1][1] = match.group(1)
        match = (re.match(r"(?:readonly |default |required )*property\s+[\w<>.]+\s+(\w+)", stripped)
                 or re.match(r"(?:signal|function)\s+(\w+)", stripped))
        if match:
            stack[-1][2].add(match.group(1))
    # An id inside a component's definition is the component's own: no one
    # outside reaches it by that name
    in_component = any(frame[3] for frame in stack)
    if re.match(r"\s*(component \w+:\s*)?[A-Z][\w.]*\s*\{\s*$", code) or \
            re.match(r"\s*[\w.]+\s*:\s*[A-Z][\w.]*\s*\{\s*$", code):
        stack.append([depth, None, set(), in_component or stripped.startswith("component ")])
    depth += code.count("{") - code.count("}")
    while stack and depth <= stack[-1][0]:
        _, name, members, local = stack.pop()
        if name and not local:
            ids.setdefault(name, set()).update(members)
window = ids.get("appwindow", set())

# The contract's names; loadN for each of the five loads
listed = set()
for name in re.findall(r"`([A-Za-z_][\w.]*)`", open(contract).read()):
    listed |= {name.replace("loadN", "load%d" % i) for i in range(5)} if "loadN" in name else {name}
listed_ids = {name.split(".")[0] for name in listed}

unlisted = {}
LITERAL = re.compile(r'R"JS\((.*?)\)JS"|"((?:[^"\\\n]|\\.)*)"', re.S)
for source in sources:
    text = open(source).read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    # A script (.js) is evaluated in the document's context whole
    for raw, plain in [(text, "")] if source.endswith(".js") else LITERAL.findall(text):
        expression = raw or plain
        for first, member in re.findall(r"(?<![\w.])([A-Za-z_]\w*)(?:\.([A-Za-z_]\w*))?", expression):
            if first in ids and first != "appwindow":
                if first not in listed_ids:
                    unlisted.setdefault(first, set()).add(source)
                elif member in ids[first] and "%s.%s" % (first, member) not in listed:
                    unlisted.setdefault("%s.%s" % (first, member), set()).add(source)
            elif first == "appwindow" and member in window and "appwindow." + member not in listed \
                    and member not in listed:
                unlisted.setdefault("appwindow." + member, set()).add(source)
            elif first in window and first not in listed and first not in ids:
                unlisted.setdefault(first, set()).add(source)

for name in sorted(unlisted):
    print("%s, reached by %s, is not in the contract" % (name, ", ".join(sorted(unlisted[name]))))
if unlisted:
    sys.exit(1)
print("-- %d sources reach the document only through its contract" % len(sources))
