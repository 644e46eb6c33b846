#!/usr/bin/python3
"""The QML Coding Conventions' order inside every object of a document: id,
property declarations, signal declarations, functions, object properties
(and handlers), child objects, states, transitions. Prints each member that
comes after a later kind, and fails if there is one.

    qml_order.py DOCUMENT
"""
import re
import sys

lines = open(sys.argv[1]).read().split('\n')
RANK = {'id': 0, 'property': 1, 'signal': 2, 'function': 3, 'attribute': 4, 'child': 5, 'states': 6, 'transitions': 7}
def kind(text):
    t = text.strip()
    if t.startswith('id:'): return 'id'
    if re.match(r'(readonly |default |required )*property\b', t): return 'property'
    if t.startswith('signal '): return 'signal'
    if t.startswith('function '): return 'function'
    if t.startswith('states:'): return 'states'
    if t.startswith('transitions:'): return 'transitions'
    if re.match(r'component \w+:', t): return 'child'
    if re.match(r'[A-Z][\w.]*\s*\{', t): return 'child'
    if re.match(r'[\w.]+\s*:', t) or re.match(r'on[A-Z]\w*\s*:', t): return 'attribute'
    return None


# Objects are followed by their braces; a member is a line that starts at the
# depth just inside an object. Comments and strings are left out first.
problems = []
depth = 0
obj_depth = []  # for each open object: its depth, and the kinds of its members so far
for n, line in enumerate(lines, 1):
    code = re.sub(r'//.*', '', line)
    code = re.sub(r'"(?:[^"\\]|\\.)*"', '""', code)
    stripped = code.strip()
    if obj_depth and depth == obj_depth[-1][0] + 1 and stripped:
        k = kind(stripped)
        if k:
            seen = obj_depth[-1][1]
            if seen and RANK[k] < seen[-1][0]:
                problems.append((n, k, seen[-1][2], seen[-1][1]))
            seen.append((RANK[k], n, k))
    opens = code.count('{'); closes = code.count('}')
    # An object opens on "Type {", "component Name: Type {" or "name: Type {"
    if re.match(r'\s*(component \w+:\s*)?[A-Z][\w.]*\s*\{\s*$', code) or re.match(r'\s*[\w.]+\s*:\s*[A-Z][\w.]*\s*\{\s*$', code):
        obj_depth.append((depth, []))
    depth += opens - closes
    while obj_depth and depth <= obj_depth[-1][0]:
        obj_depth.pop()
for p in problems:
    print("line %d: %s after %s (line %d)" % p)
if problems:
    print("%d members out of order in %s" % (len(problems), sys.argv[1]))
    sys.exit(1)
print("-- every object of %s in the conventions' order" % sys.argv[1])
