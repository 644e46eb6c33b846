#!/usr/bin/python3
"""Every number a screen reader is given, read right by a speech synthesizer.

Starts the real program in each of its languages, reads every name and
description of its tree through a real AT-SPI client (the stopwatch, the
cylinders' place, the hook's fall, the ruler's marks), and has espeak-ng, in
that language's voice, say each number with a fractional part: the number
must be heard with its separator ("four comma two", "cztery przecinek dwa"),
not as its two halves ("four two"), which is what a synthesizer gives for a
separator it does not read.

    spoken_numbers.py PROGRAM      (in a session of its own: session.sh)
"""
import re
import subprocess
import sys

from desktop import Failure, Program, walk

# (language settings, espeak-ng's voice for that language)
LANGUAGES = [
    ("de_DE.UTF-8", "de"),
    ("es_ES.UTF-8", "es"),
    ("fr_FR.UTF-8", "fr"),
    ("pl_PL.UTF-8", "pl"),
    ("pt_BR.UTF-8", "pt-br"),
    ("ru_RU.UTF-8", "ru"),
    ("uk_UA.UTF-8", "uk"),
    ("zh_CN.UTF-8", "cmn"),
    ("ar_EG.UTF-8", "ar"),
    ("en_US.UTF-8", "en-us"),
]
DIGIT = "[0-9\u0660-\u0669]"
# A number with a fractional part, its separator whatever the language
# writes between the two: a sign (",", ".", "٫") or a word ("4点2",
# "4 кома 2")
FRACTIONAL = re.compile(r"(%s+)(\s?[^\s0-9\u0660-\u0669]{1,2}\s?|\s\w+\s)(%s+)" % (DIGIT, DIGIT))


def phonemes(voice, text):
    """What espeak-ng speaks for a text, as one string of phonemes without
    stress marks, pauses or switches of language."""
    said = subprocess.run(["espeak-ng", "-v", voice, "-q", "-x", text], capture_output=True,
                          text=True, check=True).stdout
    return re.sub(r"\([a-z-]+\)|[\s_|',]", "", said)


def heard_with_separator(voice, whole, separator, fraction):
    """Whether the number is heard as more than its whole part and its
    fraction's digits one by one, the least a reader says without the
    separator ("four two")."""
    halves = phonemes(voice, whole) + "".join(phonemes(voice, digit) for digit in fraction)
    return len(phonemes(voice, whole + separator + fraction)) >= len(halves) + 2


def check(program, lang, voice):
    p = Program(program, language={"LANG": lang})
    try:
        texts = set()
        for node in walk(p.window):
            texts.update(t for t in (node.name, node.description) if t)
        numbers = {}
        for text in texts:
            for match in FRACTIONAL.finditer(text):
                if match.group(2).strip() in (":", "-", "–", "/", "×"):
                    continue
                numbers.setdefault(match.group(0), text)
        if not numbers:
            raise Failure("%s: no number with a fractional part among what is told" % lang)
        wrong = ["%r (in %r): %s" % (number, text, phonemes(voice, number))
                 for number, text in sorted(numbers.items())
                 if not heard_with_separator(voice, *FRACTIONAL.fullmatch(number).groups())]
        if wrong:
            raise Failure("%s, voice %s, a number heard without its separator: %s"
                          % (lang, voice, "; ".join(wrong)))
    finally:
        p.process.kill()
        p.process.wait(60)
    print("%-12s %-6s %s" % (lang, voice, ", ".join(sorted(numbers))))


def main():
    program = sys.argv[1]
    failures = []
    for lang, voice in LANGUAGES:
        try:
            check(program, lang, voice)
        except Failure as failure:
            failures.append(str(failure))
    for failure in failures:
        print("FAIL: %s" % failure, file=sys.stderr)
    if failures:
        return 1
    print("every spoken number heard with its separator")
    return 0


if __name__ == "__main__":
    sys.exit(main())
