#!/usr/bin/python3
"""A whole experiment through the screen reader's interface alone.

Drives the real program from outside through a real AT-SPI client, as a
screen reader does, without one pointer event: hangs two loads, places the
ruler, starts the run, hears its end, reads the stopwatch and the fall,
resets, takes the loads off, moves the slider to its ends, opens and closes
the About window, follows the link and Help, and quits.

    experiment.py PROGRAM      (in a session of its own: session.sh)
"""
import sys

import pyatspi

from desktop import BUTTON, PATIENCE, Failure, Program, actions, do, states, wait_for, walk


def check_controls(p, rows, root=None):
    """Each control of the rows: role, name (the start), what it offers, and
    its states."""
    for role, name, offered, wanted in rows:
        node = p.get(name, role, root)
        missing = [a for a in offered if a not in actions(node)]
        if missing or not wanted <= states(node):
            raise Failure("%s %r: actions %s, states %s" % (role, name, actions(node), states(node)))


# The About window's, there once it has opened
ABOUT_ROWS = [
    ("image", "The pendulum apparatus", [], set()),
    ("label", "Drenvik Pendulum 1.1", [], set()),
    ("link", "https://www.drenvik.example", ["Press"], set()),
    ("label", " Built on September 2020", [], set()),
    ("label", "This software is provided AS IS", [], set()),
    (BUTTON, "Ok", ["Press"], set()),
]


def check_tree(p):
    # Every control of the main window.
    rows = [
        (BUTTON, "Start", ["Press"], {"enabled", "sensitive", "showing"}),
        (BUTTON, "Reset", ["Press"], {"enabled", "sensitive"}),
        (BUTTON, "Quit", ["Press"], {"enabled", "sensitive"}),
        (BUTTON, "Help", ["Press"], {"enabled", "sensitive"}),
        ("panel", "Drenvik Pendulum experiment", [], set()),
        ("label", "Timer (sec):", [], set()),
        ("label", "Stopwatch: 0.0 seconds", [], set()),
        ("label", "Cylinder location:", [], set()),
        ("slider", "Cylinder location: 16.67\u00a0cm", ["Increase", "Decrease"], {"focusable"}),
        ("label", "16.67cm", [], set()),
        ("label", "Instuctions:", [], set()),
        ("label", "1. Drag and hang 50g loads", [], set()),
        (BUTTON, "About the Software", ["Press"], {"enabled"}),
        ("image", "Rotating cross", [], set()),
        ("image", "Wooden ruler, 170\u00a0cm", ["Press"], {"focusable"}),
        (BUTTON, "50\u00a0g load, on the shelf", ["Press"], {"enabled", "focusable"}),
        ("label", "Hook: no load hangs on it", [], set()),
    ]
    check_controls(p, rows)
    if len(p.loads()) != 5:
        raise Failure("%d loads in the tree" % len(p.loads()))
    print("tree: %d controls of the main window as they should be" % len(rows))


def text_changes_carry_the_text(changes):
    """Every change of a name or a description comes with the new text, as
    AT-SPI defines the event, not with the object."""
    wrong = [(e.type, e.source.name, e.any_data) for e in changes
             if not isinstance(e.any_data, str)]
    if wrong or not changes:
        raise Failure("%d text changes, %d without their text: %s" % (len(changes), len(wrong),
                                                                      wrong[:3]))


def experiment(p):
    events = []
    pyatspi.Registry.registerEventListener(lambda e: events.append(e), "object:state-changed")
    changes = []
    pyatspi.Registry.registerEventListener(
        lambda e: changes.append(e) if e.host_application == p.app else None,
        "object:property-change:accessible-name", "object:property-change:accessible-description")
    start = p.get("Start", BUTTON)

    # Two loads onto the hook, each below the one before.
    first, second = p.loads()[0], p.loads()[1]
    do(first)
    wait_for("the first load on the hook", lambda: "hanging, 1 from the hook" in first.name)
    do(second)
    wait_for("the second load below it", lambda: "hanging, 2 from the hook" in second.name)
    if "Press" in actions(first):
        raise Failure("the upper load is not locked: %s" % actions(first))
    # A load's name changes with its place, and the event tells the new name.
    hung = [e.any_data for e in changes if e.source == second]
    if "50\u00a0g load, hanging, 2 from the hook" not in hung:
        raise Failure("the second load's name changes told %r" % hung)

    # The ruler left of the loads, as high as it goes; its name changes once,
    # to the mark where it ends, with no mark on its way there.
    ruler = p.get("Wooden ruler", "image")
    before = len(changes)
    do(ruler)
    window_x, window_y = p.window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    wait_for("the ruler beside the loads", lambda: ruler.queryComponent().getPosition(
        pyatspi.DESKTOP_COORDS) == (window_x + 178, window_y + 175))
    placed = "Wooden ruler, 170\u00a0cm, beside the loads, 22\u00a0cm at the upper load"
    told = lambda: [e.any_data for e in changes[before:]
                    if e.source == ruler and e.type.endswith("accessible-name")]
    wait_for("the ruler's name told", lambda: placed in told())
    if told() != [placed]:
        raise Failure("placing the ruler told %r" % told())

    # The run, to its end, told by a notice that shows.
    do(start)
    wait_for("the run under way", lambda: start.name == "Stop")
    wait_for("the end of the run", lambda: "sensitive" not in states(start))
    notice = p.get("Stopped at 4.2 seconds; the loads have fallen 101.3\u00a0cm.", "notification")
    wait_for("the notice shown", lambda: any(
        e.source == notice and e.type.endswith("showing") and e.detail1 == 1 for e in events))
    if not any(e.source == start and e.type.endswith("sensitive") for e in events):
        raise Failure("no event told that Start can no longer be pressed")
    watch = p.get("Stopwatch: 4.2 seconds", "label")
    p.get("Hook: the loads have fallen 101.3\u00a0cm", "label")
    print("run: %s" % notice.name)

    # Reset clears the stopwatch and brings the loads up; they stay hung.
    do(p.get("Reset", BUTTON))
    wait_for("the stopwatch cleared", lambda: watch.name == "Stopwatch: 0.0 seconds")
    wait_for("Start pressable again", lambda: "sensitive" in states(start))
    p.get("Hook: the loads have fallen 0.0\u00a0cm", "label")
    p.get("Ready for the next run", "notification")

    # The loads off again, lowest first.
    wait_for("the lowest load free", lambda: "Press" in actions(second))
    do(second)
    wait_for("the lower load on the shelf", lambda: second.name == "50\u00a0g load, on the shelf: 4 left there")
    wait_for("the other load free", lambda: "Press" in actions(first))
    do(first)
    wait_for("every load on the shelf", lambda: all(
        n.name == "50\u00a0g load, on the shelf: 5 left there" for n in p.loads()))

    # The slider to its ends by its actions, a centimetre at a time: it
    # offers no value of its own, which a screen reader would say in its own
    # format; its name tells the location as the window shows it.
    slider = p.get("Cylinder location", "slider")
    try:
        slider.queryValue()
        raise Failure("the slider offers a value of its own")
    except NotImplementedError:
        pass
    do(slider, "Increase")
    p.get("17.67cm", "label")
    wait_for("the slider's name", lambda: slider.name == "Cylinder location: 17.67\u00a0cm")
    for _ in range(12):
        do(slider, "Increase")
    p.get("29.00cm", "label")
    wait_for("the slider's name at the end", lambda: slider.name == "Cylinder location: 29.00\u00a0cm")
    for _ in range(23):
        do(slider, "Decrease")
    p.get("7.00cm", "label")
    wait_for("the slider's name at the pulley", lambda: slider.name == "Cylinder location: 7.00\u00a0cm")

    # The About window, its link, and Help.
    do(p.get("About the Software", BUTTON))
    about = wait_for("the About window", lambda: p.frame("About"))
    wait_for("the About window shown", lambda: "showing" in states(about))
    check_controls(p, ABOUT_ROWS, about)
    do(p.get("https://www.drenvik.example", "link", about))
    do(p.get("Ok", BUTTON, about))
    wait_for("the About window closed", lambda: "showing" not in states(about))
    do(p.get("Help", BUTTON))
    wait_for("the maker's site and the lab sheet opened", lambda: len(p.addresses()) == 2)
    site, sheet = p.addresses()
    if site != "https://www.drenvik.example" or not sheet.startswith("file:///") \
            or not sheet.endswith("/lab-sheet.html"):
        raise Failure("opened %s and %s" % (site, sheet))

    text_changes_carry_the_text(changes)

    do(p.get("Quit", BUTTON))
    status = p.process.wait(PATIENCE)
    printed = p.process.stdout.read().decode()
    if status != 0 or printed:
        raise Failure("Quit ended it with %d, printing %r" % (status, printed))
    print("quit: 0, nothing printed")


def main():
    p = Program(sys.argv[1])
    try:
        check_tree(p)
        experiment(p)
    except Failure as failure:
        p.process.kill()
        print("FAIL: %s\n%s" % (failure, p.process.communicate()[0].decode()), file=sys.stderr)
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
