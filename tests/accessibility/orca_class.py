#!/usr/bin/python3
"""The class program's code window as a blind student meets it: the screen
reader itself and the keyboard alone.

Listens to what the screen reader says, from its own record of its speech:
the question and the hint as the window opens, each key of a code typed
wrong, the error as Enter gives it (and again at a second Enter), the text
read back whole, the errors for too short a text and for none, the code
typed again, and the main
window's name with the code once Enter opens it; Quit from the keyboard
ends it. It fails on any error the screen reader logs for the program's
events, and on anything the program prints.

In the session's language: with a LANGUAGE and the folder of the program's
catalogues, every phrase listened for is the catalogue's, and the keys are
named as the screen reader names them in that language.

    orca_class.py PROGRAM [LANGUAGE CATALOGUE_DIR]
        (in a session of its own: session.sh --orca)
"""
import os
import sys

import orca_experiment
from desktop import BUTTON, PATIENCE, Failure, Program, Words, screen_reader_words, wait_for
from orca_experiment import ScreenReader, Student, key

QUESTION = "What is the code on your slip?"
HINT = ("Four characters, letters or digits, such as K7-1T. Capital and small letters are alike, the hyphen "
        "may be left out; the letter O counts as zero, I and L as one.")
CHECK_ERROR = ("No slip has this code: a character is mistyped or two are swapped. Compare what you typed "
               "with your slip.")
SHORT_ERROR = "This code is too short: a code has four characters, letters or digits, such as K7-1T."
NO_CODE = "Type the code from your slip first."
# How the screen reader names keys, in the session's language (main() sets it)
ORCA = screen_reader_words("orca", None)


def type_keys(reader, keys, echoes):
    """Types key by key; the screen reader echoes each (an echo given as a
    tuple may be any of its forms: Orca 43 names the hyphen "dash", Orca 48
    hands the character itself to the speech synthesizer, which names it)."""
    for name, echo in zip(keys, echoes):
        forms = {e.lower() for e in (echo if isinstance(echo, tuple) else (echo,))}
        key(name)
        reader.listen(until=lambda heard, forms=forms: any(u.strip().lower() in forms for u in heard))


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def edit(field, name, text):
    """A key that edits the field, waited for until the field holds text: what
    the screen reader says of it differs from one version to the next (Orca
    43 names Backspace with a space after it, Orca 48 without, and tells of
    the selection going first) and is not what this listens for."""
    key(name)
    wait_for("the field holding %r" % text, lambda: text_of(field) == text)


def experiment(reader, p, w):
    s = Student(reader, p)
    # The window opens with the keyboard in the field: its question, then
    # how a code is written.
    reader.listen(w(QUESTION), w(HINT))
    reader.watch_errors()

    # A code with one character wrong, key by key, each key heard; Enter:
    # the error, and again at the next Enter.
    type_keys(reader, ["shift+k", "7", "minus", "1", "shift+x"], ["k", "7", (ORCA("dash"), "-"), "1", "x"])
    s.press("Return", w(CHECK_ERROR))
    s.press("Return", w(CHECK_ERROR))
    # What is in the field, read back whole as it is selected
    s.press("shift+Home", "K7-1X")
    # Too short: another error, told in its own words
    field = p.get(w(QUESTION), "text", p.window)
    key("End")
    edit(field, "BackSpace", "K7-1")
    s.press("Return", w(SHORT_ERROR))
    # Nothing at all
    key("ctrl+a")
    edit(field, "BackSpace", "")
    s.press("Return", w(NO_CODE))

    # The field cleared, the code typed again without its hyphen and in
    # small letters; Enter opens the lab, whose name says the code.
    type_keys(reader, ["k", "7", "1", "t"], ["k", "7", "1", "t"])
    s.press("Return", w("Drenvik Pendulum \u2014 %1", "K7-1T"), w("Drenvik Pendulum experiment"))

    # The lab from the keyboard as ever: Quit ends it.
    s.tab_to(w("Quit") + " " + orca_experiment.ROLE(BUTTON), backwards=True)
    key("space")
    status = p.process.wait(PATIENCE)
    printed = p.process.stdout.read().decode()
    reader.read()
    if status != 0 or printed or reader.errors:
        raise Failure("Quit ended it with %d, printing %r; the screen reader's errors: %s"
                      % (status, printed, reader.errors))
    print("quit: 0, nothing printed, no error of the screen reader")


def main():
    global ORCA
    program, *language = sys.argv[1:]
    if language:
        language, catalogues = language
        words = Words(catalogues, language, os.environ["LANG"])
        ORCA = screen_reader_words("orca", language)
        orca_experiment.KEY_NAMES = (ORCA("tab"), ORCA("left shift").split(" ")[-1], ORCA("shift"))
        orca_experiment.ROLE = screen_reader_words("at-spi2-core", language)
    else:
        words = Words()
    reader = ScreenReader(os.environ["ORCA_LOG"])
    p = Program(program, screen_reader_turns_it_on=True, window=words("Drenvik Pendulum \u2014 class variant"))
    try:
        experiment(reader, p, words)
    except Failure as failure:
        p.process.kill()
        print("FAIL: %s\nthe program printed: %s" % (failure, p.process.communicate()[0].decode()),
              file=sys.stderr)
        print("the screen reader said, last:\n  " + "\n  ".join(reader.heard[-25:]), file=sys.stderr)
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
