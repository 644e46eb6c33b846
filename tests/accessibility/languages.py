#!/usr/bin/python3
"""The program in the desktop's language, as a screen reader hears it.

Starts the real program under each language setting in the table, the way a
desktop session passes it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and reads
its whole tree through a real AT-SPI client: the catalogue the settings
choose, and no English text that catalogue translates; under C, POSIX or a
language without a catalogue, the texts as the program writes them. In some
of them a whole run through the screen reader's actions: the stopwatch and
the fall told in the locale's numbers.

    languages.py PROGRAM CATALOGUE_DIR      (in a session of its own: session.sh)
"""
import os
import re
import sys

from desktop import BUTTON, Failure, Program, Words, do, states, wait_for, walk

# (settings, the catalogue they choose or None, the decimal separator, a run)
CASES = [
    ({"LANG": "de_DE.UTF-8"}, "de", ",", False),
    ({"LANG": "es_ES.UTF-8"}, "es", ",", False),
    ({"LANG": "fr_FR.UTF-8"}, "fr", ",", False),
    ({"LANG": "pl_PL.UTF-8"}, "pl", ",", True),
    ({"LANG": "pt_BR.UTF-8"}, "pt_BR", ",", False),
    ({"LANG": "ru_RU.UTF-8"}, "ru", ",", False),
    ({"LANG": "uk_UA.UTF-8"}, "uk", ",", False),
    ({"LANG": "zh_CN.UTF-8"}, "zh_CN", ".", False),
    # Western digits and a point in Arabic too, also where the locale writes
    # Arabic-Indic ones: what the window shows and the voice reads right
    ({"LANG": "ar_EG.UTF-8"}, "ar", ".", True),
    ({"LANG": "en_US.UTF-8"}, "en", ".", False),
    # LANGUAGE first, then LC_ALL, LC_MESSAGES, LANG
    ({"LANG": "pl_PL.UTF-8", "LANGUAGE": "de:pl"}, "de", ",", False),
    ({"LANG": "pl_PL.UTF-8", "LC_ALL": "uk_UA.UTF-8"}, "uk", ",", False),
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "fr_FR.UTF-8"}, "fr", ",", False),
    # The program's own words: under C whatever LANGUAGE says, and where
    # no catalogue matches (the numbers still the class's)
    ({"LANG": "C.UTF-8"}, None, ".", True),
    ({"LANG": "C", "LANGUAGE": "pl"}, None, ".", False),
    ({"LC_ALL": "POSIX"}, None, ".", False),
    ({"LANG": "nl_NL.UTF-8"}, None, ",", False),
]

ARGUMENTS = re.compile(r"%L?(?:[0-9]+|n)|\n")


def english_left(name, messages):
    """The English pieces of a translated text that a name still holds."""
    left = []
    for source, translation in messages.items():
        for piece in ARGUMENTS.split(source):
            piece = piece.strip()
            if len(piece) >= 8 and piece not in translation and piece in name:
                left.append(piece)
    return left


def check(program, directory, settings, language, separator, run):
    say = Words(directory, language)
    messages = say.messages
    p = Program(program, language=settings)
    try:
        heading = say("Instuctions:")
        p.get(heading, "label")
        start = p.get(say("Start").strip(), BUTTON)
        # The toolkit's own words in the same language: the role a screen
        # reader says after the name
        role = start.getLocalizedRoleName()
        if language not in (None, "en") and role == "push button":
            raise Failure("the Start button's role is told in English")
        for caption in ("Reset", "Quit", "Timer (sec):", "Cylinder location:"):
            p.get(say(caption).strip())
        wrong = []
        for node in walk(p.window):
            for text in (node.name, node.description):
                wrong += english_left(text, messages)
        if wrong:
            raise Failure("English left: %s" % sorted(set(wrong)))
        if run:
            # A load on the shelf, by the words before the number of loads there
            on_shelf = [say.plural("50\u00a0g load, on the shelf: %n left there", count) for count in range(1, 6)]
            shelf = p.get(os.path.commonprefix(on_shelf).strip(), BUTTON)
            do(shelf)
            do(start)
            wait_for("the end of the run", lambda: "enabled" not in states(start))
            stopwatch = p.get(say("Stopwatch: %1 seconds").split("%1")[0], "label")
            if separator not in stopwatch.name:
                raise Failure("the stopwatch says %r" % stopwatch.name)
            # Western digits in every language (Python's \d would take
            # Arabic-Indic ones too)
            if not re.search("[0-9]%s[0-9]" % re.escape(separator), stopwatch.name):
                raise Failure("the stopwatch says %r, not in Western digits" % stopwatch.name)
        do(p.get(say("Quit"), BUTTON))
        status = p.process.wait(60)
        printed = p.process.stdout.read().decode()
        if status != 0 or printed:
            raise Failure("Quit ended it with %d, printing %r" % (status, printed))
    except Exception:
        p.process.kill()
        raise
    print("%-45s %-6s heading %r%s" % (settings, language or "as written", heading,
                                       ", a run told in its numbers" if run else ""))


def main():
    program, directory = sys.argv[1:]
    try:
        for settings, language, separator, run in CASES:
            check(program, directory, settings, language, separator, run)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    print("every language as it should be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
