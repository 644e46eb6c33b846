#!/usr/bin/python3
"""The class program through the screen reader's interface: its code window
and the runs of the lab it opens.

Starts the class program for each code of a table and reads its code window
as a screen reader does: the window's name, the question on the field with
the hint as its description, the button, and no error yet. For the first
code it types codes that are none with real keys and hears each error
announced, as a notification that shows, with the field keeping the text for
the correction, which it tells; then corrects the text and opens the lab with
Enter. The main window's name carries the code. There a
student's run, with the screen reader's interface alone: one load on the
hook, the cylinders to the end of the sticks, Start, the run to its end; the
stopwatch and the fall must be the dynamics' at the code's cylinder mass, and
not at the lab's own 200 g.

    class_experiment.py PROGRAM
        (in a session of its own: session.sh --window-manager)
"""
import math
import subprocess
import sys

import pyatspi

from desktop import BUTTON, PATIENCE, Failure, Program, actions, do, states, wait_for, walk

CODE_WINDOW = "Drenvik Pendulum \u2014 class variant"
QUESTION = "What is the code on your slip?"
HINT = "Four characters, letters or digits, such as K7-1T."

# What is typed, the code it is, its cylinder mass in grams; the first row
# also goes through the errors.
CODES = [
    ("K7-1t", "K7-1T", 240),
    ("00-00", "00-00", 150),
    ("zzh4", "ZZ-H4", 250),
]

# Texts that are no code, typed with keys, and the start of what the window
# says of each
WRONG = [
    ("K7-1X", "No slip has this code"),
    ("K7-1", "This code is too short"),
    ("K7-1TQ", "\u201cQ\u201d is in no code"),
]


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def run_of(grams, slider=87.0, loads=1):
    """A run to its end, tick by tick, as the lab's clock steps it, with the
    cylinders of that mass: the simulated time and the unwound thread (px)
    at its last tick."""
    k = 1e-7 / 9
    pulley_radius, stick_length, cyl_length = 21, 90, 24
    cyl_radius, stick_radius = 21 / 2, 6 / 2
    d = slider + cyl_length / 2
    inertia = (k * 30 * pulley_radius * pulley_radius / 2
               + 4 * ((k / 12) * grams * (cyl_length ** 2 + 3 * (cyl_radius ** 2 + stick_radius ** 2))
                      + k * grams * d * d)
               + 4 * k * 60 * (stick_length * stick_length / 3 + pulley_radius * pulley_radius))
    m_0, r = 0.05 * loads, 0.01 * pulley_radius / 3
    epsilon = m_0 * 9.81 * r / (inertia + m_0 * r * r)
    time = omega = alpha = 0.0
    thread = 0
    while 100 + thread <= 400:
        time += 0.05
        d_omega = (180 / math.pi) * epsilon * 0.05
        omega += d_omega
        alpha += (omega + d_omega / 2) * 0.05
        thread = int(alpha * math.pi / 180 * pulley_radius)
    return time, thread


def shows(reading, time):
    """Whether a stopwatch reading with one decimal is the simulated time."""
    return abs(float(reading) - time) <= 0.05 + 1e-9


def check_code_window(p):
    window = p.window
    field = p.get(QUESTION, "text", window)
    # The hint, as the field's description, and the text typed, which a
    # screen reader reads back
    if not field.description.startswith(HINT):
        raise Failure("the field's description: %r" % field.description)
    wanted = {"editable", "focusable", "enabled"}
    if text_of(field) != "":
        raise Failure("the field starts with %r" % text_of(field))
    if not wanted <= states(field):
        raise Failure("the field's states: %s" % states(field))
    button = p.get("Open the lab", BUTTON, window)
    if "Press" not in actions(button):
        raise Failure("the button offers %s" % actions(button))
    wait_for("the field with the keyboard", lambda: "focused" in states(field))
    shown = [n for n in p.all(window) if n.getRoleName() == "notification" and "showing" in states(n)]
    if shown:
        raise Failure("an error shows before anything was typed: %r" % [n.name for n in shown])
    return field, button


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def errors_told(p, field):
    """Texts that are no code, each typed and given with Enter: the error
    shows and is told, the window stays, the field keeps the text."""
    shown = []

    def showing(event):
        if event.host_application == p.app and event.detail1 == 1 \
                and event.source.getRoleName() == "notification":
            shown.append(event.source.name)
    pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
    try:
        told_each(p, field, shown)
    finally:
        pyatspi.Registry.deregisterEventListener(showing, "object:state-changed:showing")
    print("code window: %d errors told" % len(shown))


def told_each(p, field, shown):
    # Nothing typed yet
    key("Return")
    wait_for("the error for nothing typed", lambda: any(n.startswith("Type the code") for n in shown))
    for wrong, told in WRONG:
        before = len(shown)
        key("ctrl+a", "BackSpace")
        typed(wrong)
        wait_for("%r in the field" % wrong, lambda: text_of(field) == wrong)
        key("Return")
        wait_for("the error for %r told" % wrong, lambda: any(n.startswith(told) for n in shown[before:]))
        if p.frame(CODE_WINDOW) is None or text_of(field) != wrong:
            raise Failure("after %r the code window or its text went: %r" % (wrong, text_of(field)))
    # The same mistake again is told again
    before = len(shown)
    key("Return")
    wait_for("the same error told again", lambda: any(n.startswith(WRONG[-1][1]) for n in shown[before:]))


def student_run(p, main, grams):
    """One load, the cylinders to the sticks' ends, a run to its end: the
    stopwatch and the fall against the dynamics at the mass."""
    loads = [n for n in p.all(main) if n.name.startswith("50\u00a0g load")]
    if len(loads) != 5:
        raise Failure("%d loads in the main window" % len(loads))
    do(loads[0])
    wait_for("the load on the hook", lambda: "hanging, 1 from the hook" in loads[0].name)
    slider = p.get("Cylinder location", "slider", main)
    for _ in range(13):
        do(slider, "Increase")
    wait_for("the cylinders at the sticks' ends", lambda: slider.name == "Cylinder location: 29.00\u00a0cm")
    start = p.get("Start", BUTTON, main)
    do(start)
    wait_for("the end of the run", lambda: "sensitive" not in states(start))
    watch = p.get("Stopwatch: ", "label", main)
    hook = p.get("Hook: ", "label", main)
    reading = watch.name.split(": ")[1].split(" ")[0]
    fallen = hook.name.split("fallen ")[1].split("\u00a0")[0]
    time, thread = run_of(grams)
    own_time, _ = run_of(200)
    if not shows(reading, time) or fallen != "%.1f" % (thread / 3):
        raise Failure("at %d g the run stopped at %s s, fallen %s cm; the dynamics: %.2f s, %.1f cm"
                      % (grams, reading, fallen, time, thread / 3))
    if grams != 200 and shows(reading, own_time):
        raise Failure("at %d g the run took %s s, as at 200 g" % (grams, reading))
    print("%d g: stopped at %s s (200 g: %.1f s), fallen %s cm" % (grams, reading, own_time, fallen))


def one_code(path, typed_code, code, grams, with_errors):
    p = ClassProgram(path)
    try:
        field, button = check_code_window(p)
        if with_errors:
            errors_told(p, field)
            # The correction: the last character off, the right one on
            key("BackSpace", "BackSpace")
            typed(typed_code[-1])
            wait_for("the corrected text", lambda: text_of(field) == typed_code)
        else:
            typed(typed_code)
            wait_for("the code typed", lambda: text_of(field) == typed_code)
        key("Return")
        title = "Drenvik Pendulum \u2014 " + code
        main = wait_for("the main window named %r" % title, lambda: p.frame(title))
        wait_for("the code window gone", lambda: p.frame(CODE_WINDOW) is None
                 or "showing" not in states(p.frame(CODE_WINDOW)))
        student_run(p, main, grams)
        # Help opens the class's sheet, which leaves the cylinders' mass to
        # be found, not the program's, which prints it
        do(p.get("Help", BUTTON, main))
        wait_for("the lab sheet opened", lambda: len(p.addresses()) == 1)
        sheet = p.addresses()[0]
        if not sheet.startswith("file:///") or not sheet.endswith("/doc/class/lab-sheet.html"):
            raise Failure("Help opened %s" % sheet)
        do(p.get("Quit", BUTTON, main))
        status = p.process.wait(PATIENCE)
        printed = p.process.stdout.read().decode()
        if status != 0 or printed:
            raise Failure("Quit ended it with %d, printing %r" % (status, printed))
    except Failure:
        p.process.kill()
        print("the program printed: %s" % p.process.communicate()[0].decode(), file=sys.stderr)
        raise


class ClassProgram(Program):
    def __init__(self, path):
        super().__init__(path, window=CODE_WINDOW)

    def all(self, root):
        return list(walk(root))


def main():
    path = sys.argv[1]
    try:
        for n, (typed_code, code, grams) in enumerate(CODES):
            one_code(path, typed_code, code, grams, with_errors=n == 0)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
