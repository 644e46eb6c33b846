#!/usr/bin/python3
"""The whole experiment as a blind student does it: the screen reader itself
and the keyboard alone.

Presses keys as a student does and listens to what the screen reader says,
from its own record of its speech: hangs two loads, puts the ruler beside the
loads, starts the run and hears its end, resets, hears a second run, takes
the loads off, makes the slips a student makes (Start with nothing on the hook,
a load hung during a run, the cylinders moved during a run and Start again, a
key pressed while the result is being said) and hears each told, moves the
cylinders to the slider's ends and by its steps, opens, hears and closes the
About window in the three ways, opens Help with no browser, with one that
fails and with one that opens the page, and quits. It fails on any error the screen reader logs for the program's
events, and on anything the program prints.

In the session's language: with a LANGUAGE and the folder of the program's
catalogues, the session, the screen reader and the program speak that
language (the test gives them its LANG), and every phrase listened for is
the catalogue's, with the numbers in that language's format.

    orca_experiment.py PROGRAM [LANGUAGE CATALOGUE_DIR]
        (in a session of its own: session.sh --orca)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from desktop import BUTTON, PATIENCE, Failure, Program, Words, pump, screen_reader_words, wait_for


class ScreenReader:
    """What the screen reader has said, read from its log as it grows."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{", re.S)
    # Orca's own bookkeeping, not a failure on the program's event: Debian
    # 13's Orca logs it when the main window goes inactive as the About window
    # opens, as with any program's second window.
    BOOKKEEPING = (" - ERROR: Active script is None",)
    # Where the screen reader puts its idea of the keyboard's place without
    # saying anything (Debian 12's Orca, then later ones), and where it finds
    # the program's focus already there, so says nothing of it either
    SILENT_MOVE = re.compile(r"Changing locus ?of ?focus from .* to (.*)\. Notify: False", re.I)
    ALREADY_THERE = re.compile(r"Setting locus ?of ?focus to existing locus ?of ?focus", re.I)

    def __init__(self, log):
        self.log = open(log, encoding="utf-8", errors="replace")
        self.line = ""       # the last line, still being written
        self.pending = ""    # what may be the start of an utterance being written
        self.heard = []      # every utterance so far
        self.mark = 0        # the first utterance not yet listened to
        self.errors = []     # what the screen reader failed on
        self.watching = False
        self.moves = []      # the silent moves and finds, in order: (kind, where)
        self.moves_mark = 0

    def read(self):
        text = self.log.read()
        if not text:
            return
        *lines, self.line = (self.line + text).split("\n")
        if self.watching:
            self.errors += [line for line in lines if " - ERROR: " in line
                            and not any(entry in line for entry in self.BOOKKEEPING)]
        for line in lines:
            moved = self.SILENT_MOVE.search(line)
            if moved:
                self.moves.append(("moved", moved.group(1)))
            elif self.ALREADY_THERE.search(line):
                self.moves.append(("there", None))
        # An utterance may span lines.
        self.pending += text
        end = 0
        for match in self.UTTERANCE.finditer(self.pending):
            self.heard.append(match.group(1).replace("\n", " "))
            end = match.end()
        rest = self.pending[end:]
        start = rest.rfind("SPEECH OUTPUT: '")
        self.pending = rest[start:] if start >= 0 else ""

    def watch_errors(self):
        """From now on, an error the screen reader logs is the program's."""
        self.read()
        self.watching = True

    def since_mark(self):
        self.read()
        return self.heard[self.mark:]

    def overtook(self, name):
        """Whether, since the last call of listen, the screen reader moved
        its place to the control of that name silently, and then took the
        program's focus on it for no news: it handled a key after the
        program had already answered it and moved the focus (a race of its
        own when it runs behind the program), and said nothing of the
        control."""
        self.read()
        moves = self.moves[self.moves_mark:]
        for i, (kind, where) in enumerate(moves):
            if kind == "moved" and ("'%s'" % name in where or "| %s]" % name in where):
                return any(later == "there" for later, _ in moves[i + 1:])
        return False

    def listen(self, *phrases, until=None):
        """Waits until every phrase has been said since the last call (or,
        with until, until what was said satisfies it); returns what was
        said."""
        def said():
            heard = self.since_mark()
            if until:
                return until(heard) and heard
            # A phrase may span utterances: later Orcas say a role apart from
            # its text ("notification", then the text).
            spoken = " ".join(heard)
            return all(p in spoken for p in phrases) and heard
        try:
            heard = wait_for("hear %r" % (phrases,), said)
        except Failure as failure:
            raise Failure("%s; heard %r" % (failure, self.since_mark()))
        self.mark = len(self.heard)
        self.moves_mark = len(self.moves)
        if self.errors:
            raise Failure("the screen reader failed on the program's events: %s" % self.errors[:3])
        return heard


class ProgramWithOpener(Program):
    """The program with a desktop opener that ends as told: 0 when it opened
    the page, 3 when it found no browser, 1 when the browser failed to
    start; the screen reader turns the program's interface on."""

    def __init__(self, path):
        self.opener_status = tempfile.NamedTemporaryFile(prefix="status-", delete=False).name
        self.opener_ends(0)
        super().__init__(path, screen_reader_turns_it_on=True)

    def opener(self):
        return ('#!/bin/sh\nstatus=$(cat "%s")\n[ "$status" = 0 ] && printf "%%s\\n" "$@" >>"%s"\n'
                'echo "no browser" >&2\nexit "$status"\n' % (self.opener_status, self.opened))

    def opener_ends(self, status):
        with open(self.opener_status, "w") as f:
            f.write("%d\n" % status)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


# The names later Orcas give the keys that move the keyboard, and the names
# of the roles it says after a control's name, in the session's language
# (main() sets them)
KEY_NAMES = ("tab", "shift")
ROLE = screen_reader_words("at-spi2-core", None)


def is_echo(utterance):
    """Whether Orca said a key's name: Debian 12's Orca ends it with a space,
    later ones say the name alone ("tab"; for Shift+Tab "left shift")."""
    return utterance.endswith(" ") or utterance.split(" ")[-1] in KEY_NAMES


def after_echo(heard):
    """What was said after the echo of the last key; the name of the control
    that the key moved to follows it."""
    echoes = [i for i, u in enumerate(heard) if is_echo(u)]
    return [u for u in heard[echoes[-1] + 1:] if not is_echo(u)] if echoes else []


class Student:
    def __init__(self, reader, program):
        self.reader = reader
        self.program = program

    def press(self, name, *phrases):
        key(name)
        return self.reader.listen(*phrases)

    def tab_to(self, phrase, backwards=False):
        """Tabs on until the screen reader names the control."""
        for _ in range(16):
            key("shift+Tab" if backwards else "Tab")
            heard = self.reader.listen(until=after_echo)
            if any(phrase in u for u in after_echo(heard)):
                return
        raise Failure("Tab never reached %r" % phrase)


def experiment(reader, p, w):
    s = Student(reader, p)
    n = w.number
    # The program's name and where the keyboard is when the window opens,
    # before the first Tab; then the roles as the toolkit names them in the
    # session's language, which the screen reader says after a name.
    reader.listen(w("Drenvik Pendulum experiment"))
    reader.watch_errors()
    button, image, slider, notification = (ROLE(role) for role in (BUTTON, "image", "slider", "notification"))
    # The slider as the screen reader says it at every key: the location in
    # the language's numbers with its unit, as the window shows it, and never
    # a number in another format
    slider_at = lambda written: w("Cylinder location: %1\u00a0cm", n(written))

    def press_value(name, written, *phrases):
        heard = s.press(name, slider_at(written), *phrases)
        if n(written) != written and written in " ".join(heard):
            raise Failure("the slider was heard as %r: %r" % (written, heard))
    # A load on the shelf, with the number of loads there; the words before
    # the number, whatever it is
    shelf_message = "50\u00a0g load, on the shelf: %n left there"
    on_shelf = lambda count: w.plural(shelf_message, count)
    on_the_shelf = os.path.commonprefix([on_shelf(count) for count in range(1, 6)]).strip()
    hanging = lambda place: w.plural("50\u00a0g load, hanging, %n from the hook", place)
    start, stop, resume = w("Start"), w("Stop ").strip(), w("Resume")
    reset = w("Reset")
    ready = w("Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back at "
              "the start.", n("0.0"))
    stopped_at = w.part("Stopped at %1 seconds; the loads have fallen %2\u00a0cm.")
    # The result of a run with the two loads
    result = w.plural("Stopped at %1 seconds; the loads have fallen %2\u00a0cm. The ruler reads %3\u00a0cm at the "
                      "upper load.", 2, n("4.2"), n("101.3"), "124")

    # Two loads from the shelf onto the hook, each confirmed; the shelf's
    # loads tell how many are left there.
    s.press("Tab", on_shelf(5) + " " + button)
    s.press("space", hanging(1))
    s.press("Tab", on_shelf(4) + " " + button)
    s.press("space", hanging(2))

    # The ruler beside the loads: heard once, with the mark where it ends
    # (the start mark the sheet has the student write down), and no mark
    # on its way there.
    ruler = w("Wooden ruler, 170\u00a0cm")
    s.tab_to(ruler + " " + image)
    placed = w("Wooden ruler, 170\u00a0cm, beside the loads, %1\u00a0cm at the upper load", "22")
    heard = s.press("space", placed)
    # The hook, next on the keyboard's way, tells how far the two loads
    # have fallen.
    heard += s.press("Tab", w.plural("Hook: the loads have fallen %1\u00a0cm", 2, n("0.0")))
    # (Orca 48 says the role after a name that changes on the focused object)
    told = [u[:-len(" " + image)] if u.endswith(" " + image) else u for u in heard if ruler in u]
    if told != [placed]:
        raise Failure("placing the ruler was heard as %r" % told)

    # The run, heard to its end without asking; the keyboard goes on to Reset.
    s.press("Tab", start + " " + button)
    started = time.time()
    s.press("space", stop)
    during = reader.listen(result, reset + " " + button)
    turns = w("Turns the cross back and clears the stopwatch for the next experiment")
    chatter = [u for u in during
               if not any(x in u for x in (notification, reset + " " + button, turns, result))]
    # At most about one utterance a simulated second (the run lasts 4.25).
    if len(chatter) > 5:
        raise Failure("the run said too much: %r" % during)
    # The result first and whole, then where the keyboard went.
    spoken = " ".join(during)
    if spoken.find(result) > spoken.find(reset + " " + button):
        raise Failure("the keyboard's new place was said before the result: %r" % during)
    print("run heard: %r, %.1f s after Start" % (during, time.time() - started))
    # F1 says it again.
    s.press("F1", result)

    # Reset, heard with the ruler's mark; the second run, heard.
    s.press("space", w("Ready for the next run: the stopwatch reads %1 seconds, the cross and the loads are back "
                       "at the start. The ruler reads %2\u00a0cm at the upper load.", n("0.0"), "22"))
    s.press("shift+Tab", resume + " " + button)
    s.press("space", stop)
    # A key pressed while the result is being said cuts the speech short;
    # F1 brings it back whole.
    reader.listen(until=lambda heard: any(stopped_at in u for u in heard))
    key("shift")
    reader.listen(until=lambda heard: any(is_echo(u) for u in heard))
    s.press("F1", result)
    s.tab_to(reset + " " + button)
    s.press("space", ready)

    # The loads off again, the lowest first, each confirmed.
    s.tab_to(hanging(2), backwards=True)
    s.press("space", on_the_shelf)
    s.press("shift+Tab", hanging(1))
    # It is locked until the next housekeeping tick, as a dragged one is.
    wait_for("the last load free", lambda: p.find(hanging(1), BUTTON))
    s.press("space", on_the_shelf)

    # Start with nothing on the hook: told that nothing will move. F1
    # during the run says that a run is under way, and names the last
    # result as the last one. A load hung during the run: the run is told as
    # no measurement, in the words for one load.
    s.tab_to(resume + " " + button)
    s.press("space", stop, w("No load hangs on the hook: the stopwatch counts, but nothing will turn or fall."))
    under_way = w("A run is under way: the stopwatch reads %1 seconds. The last result: %2")
    s.press("F1", under_way.split("%1")[0].strip(), under_way.split("%1")[1].replace("%2", result))
    s.tab_to(ruler, backwards=True)
    s.press("shift+Tab", on_shelf(5) + " " + button)
    s.press("space", hanging(1))
    one_load = w.plural("Stopped at %1 seconds; the loads have fallen %2\u00a0cm. The ruler reads %3\u00a0cm at "
                        "the upper load.", 1)
    reader.listen(*[piece.strip(" .;:") for piece in re.split(r"%\d", one_load) if piece.strip(" .;:")],
                  w("The mass of the hanging loads changed during this run. Press Reset before the next measurement."))
    s.tab_to(reset + " " + button)
    s.press("space", ready)

    # The cylinders moved during a run: told as a halt; Start again without
    # Reset: the run is told as not started from rest.
    s.press("shift+Tab", resume + " " + button)
    s.press("space", stop)
    s.tab_to(slider_at("16.67") + " " + slider)
    press_value("Left", "15.67", w("Run stopped: the cylinders moved. Press Reset before the next measurement."))
    press_value("Right", "16.67")
    s.tab_to(start + " " + button, backwards=True)
    s.press("space", stop)
    reader.listen(stopped_at, w("This run did not start from rest: the cylinders moved without Reset. Press Reset "
                                "before the next measurement."), reset + " " + button)
    s.press("space", ready)
    # The load off again.
    s.tab_to(hanging(1), backwards=True)
    wait_for("the last load free", lambda: p.find(hanging(1), BUTTON))
    s.press("space", on_the_shelf)

    # The cylinders: to the ends, by a centimetre and by five.
    s.tab_to(slider_at("16.67") + " " + slider)
    for name, written in (("Right", "17.67"), ("Home", "7.00"), ("Right", "8.00"), ("End", "29.00"),
                          ("Page_Down", "24.00"), ("Left", "23.00"), ("Page_Up", "28.00")):
        press_value(name, written)

    # About: read as it opens; Escape, Enter and Space close it, and the
    # keyboard is back on the About button.
    about = w("About the Software") + " " + button
    s.press("Tab", about)
    read_whole = (w("About Drenvik Pendulum"), "Drenvik Pendulum 1.1",
                  w("This software is provided AS IS, without warranty\nof any kind, including the warranty of "
                    "design, \nmerchantability and fitness for a particular \npurpose.").split("\n")[0],
                  w("Ok") + " " + button)
    for opening, closing in (("space", "Escape"), ("Return", "Return"), ("space", "space")):
        key(opening)
        spoken = lambda heard: all(phrase in " ".join(heard) for phrase in read_whole)
        heard = reader.listen(until=lambda heard: spoken(heard) or reader.overtook(w("Ok")))
        if not spoken(heard):
            # The screen reader lagged behind the window and said only its
            # name: opened again, the window is read whole.
            print("note: the screen reader overtook the focus on Ok and said only %r; opened again" % heard,
                  file=sys.stderr)
            s.press(closing, about)
            s.press(opening, *read_whole)
        s.press(closing, about)

    # Help with no browser, and with one that fails to start: the window
    # says where the sheet is; then Help opens the lab sheet in the browser.
    s.tab_to(w("Help") + " " + button)
    for status in (3, 1):
        p.opener_ends(status)
        s.press("space", w.part("The web browser could not open the lab sheet. It is on this computer at %1"))
    p.opener_ends(0)
    key("space")
    wait_for("the lab sheet opened", lambda: p.addresses())
    sheet = p.addresses()
    if len(sheet) != 1 or not sheet[0].startswith("file:///") or not sheet[0].endswith("/lab-sheet.html"):
        raise Failure("Help opened %s" % sheet)

    # Quit.
    s.tab_to(w("Quit") + " " + button)
    key("space")
    status = p.process.wait(PATIENCE)
    printed = p.process.stdout.read().decode()
    reader.read()
    errors = reader.errors
    if status != 0 or printed or errors:
        raise Failure("Quit ended it with %d, printing %r; the screen reader's errors: %s"
                      % (status, printed, errors))
    print("quit: 0, nothing printed, no error of the screen reader")


def main():
    global KEY_NAMES, ROLE
    program, *language = sys.argv[1:]
    if language:
        language, catalogues = language
        words = Words(catalogues, language, os.environ["LANG"])
        orca = screen_reader_words("orca", language)
        KEY_NAMES = (orca("tab"), orca("left shift").split(" ")[-1], orca("shift"))
        ROLE = screen_reader_words("at-spi2-core", language)
    else:
        words = Words()
    reader = ScreenReader(os.environ["ORCA_LOG"])
    p = ProgramWithOpener(program)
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
