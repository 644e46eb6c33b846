#!/usr/bin/env python3
"""French pages space their high punctuation and guillemets with one narrow
no-break space, in the text and in the title alike.
   check_french_spacing.py PAGE..."""
import re
import sys

problems = []
for name in sys.argv[1:]:
    page = open(name, encoding="utf-8").read()
    shown = re.sub(r"<(style|script)\b.*?</\1>|<!--.*?-->|<[^>]*>", " ", page, flags=re.S)
    for pattern, what in ((r"\u202f{2}", "two narrow no-break spaces in a row"),
                          (r"[ \u00a0][:;!?»]|«[ \u00a0]", "a wide space at a punctuation mark")):
        found = re.search(pattern, shown)
        if found:
            around = shown[max(0, found.start() - 30):found.end() + 30].replace("\n", " ")
            problems.append("%s: %s: …%s…" % (name, what, around))
print("\n".join(problems))
sys.exit(1 if problems else 0)
