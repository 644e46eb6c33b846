"""Where a screen reader is told each object is, against where its pixels are
on the screen, at the desktop's scale (QT_SCALE_FACTOR, or Xft.dpi given
with --dpi), with the window as it opens and maximised (under a window
manager): the main window's extents are its geometry on the X screen, each
load's are where its golden block is drawn, each panel button's are where its
green is, and the object at a load's centre is that load.

    extents.py PROGRAM [--dpi DPI]
"""
import os
import re
import subprocess
import sys
import time

os.environ["GDK_SCALE"] = "1"  # the screenshot in the screen's own pixels
import gi  # noqa: E402

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

Gdk.init([])

from desktop import PATIENCE, Failure, Program, extents, wait_for, walk  # noqa: E402

import pyatspi  # noqa: E402

# A screen pixel may fall either way of an edge that the scale puts between
# two of them, and the drawing blends the edge's pixels with what is behind.
SLACK = 2


def native_geometry(wid):
    """The window's content on the X screen, as the X server has it."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True,
                          check=True).stdout
    value = {key: int(re.search(r"%s:\s+(-?\d+)" % key, info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


class Screenshot:
    def __init__(self):
        root = Gdk.get_default_root_window()
        self.width, self.height = root.get_width(), root.get_height()
        picture = Gdk.pixbuf_get_from_window(root, 0, 0, self.width, self.height)
        self.data = picture.get_pixels()
        self.stride = picture.get_rowstride()
        self.channels = picture.get_n_channels()

    def pixel(self, x, y):
        at = y * self.stride + x * self.channels
        return tuple(self.data[at:at + 3])

    def box(self, region, matches):
        """The smallest rectangle (left, top, right, bottom, inclusive) that
        holds every pixel of the region that matches; None for none."""
        x0, y0, x1, y1 = (max(region[0], 0), max(region[1], 0),
                          min(region[2], self.width - 1), min(region[3], self.height - 1))
        found = None
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if matches(self.pixel(x, y)):
                    found = ((x, y, x, y) if found is None else
                             (min(found[0], x), min(found[1], y), max(found[2], x),
                              max(found[3], y)))
        return found


def golden(rgb):
    """The load's block: golden to dark gold"""
    r, g, b = rgb
    return r >= 100 and r > g > b and r - b >= 80 and g - b >= 50


def green(rgb):
    """The panel buttons' green, dark or light"""
    r, g, b = rgb
    return g > r + 40 and g > b + 40


def near(a, b):
    return abs(a - b) <= SLACK


class Check:
    def __init__(self, p, wid):
        self.p = p
        self.wid = wid
        self.failures = []
        self.found = []

    def fail(self, what):
        self.failures.append(what)

    def run(self, how):
        """Checks until every check holds, or tells the last failures once the
        deadline has passed: the window may show its new size a frame after
        it has it."""
        deadline = time.time() + PATIENCE
        while True:
            self.failures = []
            self.once(how)
            if not self.failures or time.time() > deadline:
                self.found += self.failures
                return
            time.sleep(0.2)

    def once(self, how):
        shot = Screenshot()
        told = tuple(extents(self.p.window))
        truth = native_geometry(self.wid)
        if not all(near(a, b) for a, b in zip(told, truth)):
            self.fail("%s: the window told at %s, on the screen at %s" % (how, told, truth))
        x0, y0, w0, h0 = truth
        loads = self.p.loads()
        if len(loads) != 5:
            self.fail("%s: %d loads in the tree" % (how, len(loads)))
        for load in loads:
            x, y, w, h = extents(load)
            # The block fills the load's width and its lower two thirds; the
            # ring above it is thin and dark.
            drawn = shot.box((x - w // 2, y - h // 2, x + w + w // 2, y + h + h // 2), golden)
            if drawn is None or not (near(drawn[0], x) and near(drawn[2], x + w - 1)
                                     and near(drawn[3], y + h - 1)
                                     and y + h // 4 <= drawn[1] <= y + h // 2):
                self.fail("%s: %r told at %s, its block drawn at %s"
                          % (how, load.name, (x, y, w, h), drawn))
            hit = self.p.window.queryComponent().getAccessibleAtPoint(
                x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
            if hit is None or tuple(extents(hit)) != (x, y, w, h):
                self.fail("%s: at the centre of %r is %r" % (how, load.name,
                                                             hit.name if hit else None))
        buttons = [n for n in walk(self.p.window) if n is not None
                   and n.name in ("Start", "Reset", "Quit", "Help")]
        if len(buttons) != 4:
            self.fail("%s: %d panel buttons in the tree" % (how, len(buttons)))
        for button in buttons:
            x, y, w, h = extents(button)
            drawn = shot.box((x - w // 4, y + h // 2, x + w + w // 4, y + h // 2), green)
            if drawn is None or not (near(drawn[0], x) and near(drawn[2], x + w - 1)):
                self.fail("%s: %r told at %s, its green drawn across %s"
                          % (how, button.name, (x, y, w, h), drawn))
        # Every object lies inside the window.
        for node in walk(self.p.window):
            try:
                x, y, w, h = extents(node)
            except (AttributeError, NotImplementedError):  # none, or not on the screen
                continue
            if w > 0 and h > 0 and not (x0 - SLACK <= x and x + w <= x0 + w0 + SLACK
                                        and y0 - SLACK <= y and y + h <= y0 + h0 + SLACK):
                self.fail("%s: %s %r told at %s, outside the window at %s"
                          % (how, node.getRoleName(), node.name, (x, y, w, h), truth))


def settled(p):
    """Waits until the window and a load in it stay put, then tells where."""
    last, same = None, 0
    deadline = time.time() + PATIENCE
    while same < 4:
        if time.time() > deadline:
            raise Failure("the window never settled")
        now = (tuple(extents(p.window)), tuple(extents(p.loads()[-1])))
        same = same + 1 if now == last else 0
        last = now
        time.sleep(0.05)
    return last[0]


def window_manager():
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True)
    return "window id" in found.stdout


def main():
    args = sys.argv[1:]
    program = args.pop(0)
    if args and args[0] == "--dpi":
        subprocess.run(["xrdb", "-merge"], input="Xft.dpi: %s\n" % args[1], text=True,
                       check=True)
    p = Program(program, language={})  # the C locale: the names as written
    try:
        wid = wait_for("its X window", lambda: (subprocess.run(
            ["xdotool", "search", "--pid", str(p.process.pid), "--name", "^Drenvik Pendulum$"],
            capture_output=True, text=True).stdout.split() or [None])[0])
        wait_for("every load in the tree", lambda: len(p.loads()) == 5)
        check = Check(p, wid)
        opened = maximised = settled(p)
        check.run("as it opens")
        if window_manager():
            # A double click on the title bar, just above the window's content
            x, y, w, _ = native_geometry(wid)
            subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(max(y - 8, 0)),
                            "click", "--repeat", "2", "--delay", "80", "1"], check=True)
            wait_for("the window maximised", lambda: "MAXIMIZED" in subprocess.run(
                ["xprop", "-id", wid, "_NET_WM_STATE"], capture_output=True,
                text=True).stdout)
            maximised = settled(p)
            if maximised == opened:
                check.found.append("the window told at %s, maximised as it opened" % (maximised,))
            check.run("maximised")
        if check.found:
            raise Failure("\n".join(check.found))
        print("extents as on the screen, the window at %s as it opened%s"
              % (opened, ", %s maximised" % (maximised,) if window_manager() else ""))
    finally:
        p.process.terminate()
        p.process.wait()


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
