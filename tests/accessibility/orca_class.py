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

    orca_class.py PROGRAM      (in a session of its own: session.sh --orca)
"""
import os
import sys

from desktop import BUTTON, PATIENCE, Failure, Program
from orca_experiment import ScreenReader, Student, key

CODE_WINDOW = "Drenvik Pendulum \u2014 class variant"
QUESTION = "What is the code on your slip?"
HINT = "Four letters and digits, such as K7-1T."
CHECK_ERROR = "This is not the code of a slip: a character is mistyped or two are swapped."
SHORT_ERROR = "This code is too short: a code has four letters and digits, such as K7-1T."


def type_keys(reader, keys, echoes):
    """Types key by key; the screen reader echoes each."""
    for name, echo in zip(keys, echoes):
        key(name)
        reader.listen(until=lambda heard, echo=echo: any(u.strip().lower() == echo for u in heard))


def experiment(reader, p):
    s = Student(reader, p)
    # The window opens with the keyboard in the field: its question, then
    # how a code is written.
    reader.listen(QUESTION, HINT)
    reader.watch_errors()

    # A code with one character wrong, key by key, each key heard; Enter:
    # the error, and again at the next Enter.
    type_keys(reader, ["shift+k", "7", "minus", "1", "shift+x"], ["k", "7", "dash", "1", "x"])
    s.press("Return", CHECK_ERROR)
    s.press("Return", CHECK_ERROR)
    # What is in the field, read back whole as it is selected
    s.press("shift+Home", "K7-1X", "selected")
    # Too short: another error, told in its own words
    key("End")
    s.press("BackSpace", "backspace")
    s.press("Return", SHORT_ERROR)
    # Nothing at all
    s.press("ctrl+a", "control")
    s.press("BackSpace", "backspace")
    s.press("Return", "Type the code from your slip first.")

    # The field cleared, the code typed again without its hyphen and in
    # small letters; Enter opens the lab, whose name says the code.
    type_keys(reader, ["k", "7", "1", "t"], ["k", "7", "1", "t"])
    s.press("Return", "Drenvik Pendulum \u2014 K7-1T", "Drenvik Pendulum experiment")

    # The lab from the keyboard as ever: Quit ends it.
    s.tab_to("Quit " + BUTTON, backwards=True)
    key("space")
    status = p.process.wait(PATIENCE)
    printed = p.process.stdout.read().decode()
    reader.read()
    if status != 0 or printed or reader.errors:
        raise Failure("Quit ended it with %d, printing %r; the screen reader's errors: %s"
                      % (status, printed, reader.errors))
    print("quit: 0, nothing printed, no error of the screen reader")


def main():
    reader = ScreenReader(os.environ["ORCA_LOG"])
    p = Program(sys.argv[1], screen_reader_turns_it_on=True, window=CODE_WINDOW)
    try:
        experiment(reader, p)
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
