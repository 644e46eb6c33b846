#!/usr/bin/python3
"""A seeded storm of what a screen reader's user and a helper at the mouse do
at once, from outside the program as they do it: any AT-SPI action on any
object in any state, requests for objects the program does not have, keys,
and real pointer drags and clicks, with the program's invariants checked
after every step through the accessibility tree and the window.

    storm.py [--memory-unchecked] PROGRAM [STEPS [SEED]]
                                          (in a session of its own: session.sh)

With --memory-unchecked the program's memory is not weighed: under
AddressSanitizer freed memory waits in its quarantine and grows by design.

The same seed gives the same steps; the program's own timers run in real
time between them, as in a classroom. A failure prints its seed and step.
"""
import os
import random
import re
import subprocess
import sys
import time

from gi.repository import Gio, GLib

from desktop import PATIENCE, Failure, Program, actions, extents, states, wait_for, walk

MEMORY_GROWTH_MIB = 25  # at most, from a quarter of the storm to its end
SHELF = [(500 + 100 * i, 100) for i in range(5)]
LOAD_W, LOAD_H = 40, 30
THREAD_LOAD_X = 242     # a hanging load's left edge, under the one-pixel thread
HOOK_AT_REST = 231      # the thread's end, at rest
ZONE = 1000 / 3


def screen_size():
    """The X screen's size, as session.sh made it."""
    info = subprocess.run(["xdpyinfo"], capture_output=True, text=True, check=True).stdout
    width, height = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", info).groups()
    return int(width), int(height)


SCREEN = screen_size()


class StormProgram(Program):
    """The program with its output read as it comes and its objects named
    once at start; its accessibility bus reached directly, for requests the
    tree would not make."""

    def __init__(self, path):
        super().__init__(path)
        os.set_blocking(self.process.stdout.fileno(), False)
        self.printed = b""
        self.about = wait_for("its About window", lambda: self.frame("About"))
        self.wid = wait_for("its X window", self.find_window)
        wait_for("every load in the tree", lambda: len(self.loads()) == 5)
        self.objects = [n for n in walk(self.app) if n is not None]
        self.named = {}
        for node in self.objects:
            for start in ("Start", "Reset", "Quit", "Help", "Stopwatch", "Hook", "Ok",
                          "Cylinder location: ", "About the Software"):
                if node.name.startswith(start) and start not in self.named:
                    self.named[start] = node
        self.notice = [n for n in self.objects if n.getRoleName() == "notification"][0]
        self.bus = self.connect_bus()

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--name",
                                "^Drenvik Pendulum$"], capture_output=True, text=True)
        return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None

    def connect_bus(self):
        address = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus",
                                  "--print-reply=literal", "/org/a11y/bus",
                                  "org.a11y.Bus.GetAddress"],
                                 capture_output=True, text=True, check=True).stdout.strip()
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "ListNames", None, None,
                              Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        for name in names:
            if not name.startswith(":"):
                continue
            pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                                -1, None).unpack()[0]
            if pid == self.process.pid:
                self.bus_name = name
                return bus
        raise Failure("the program has no name on the accessibility bus")

    def read_printed(self):
        try:
            chunk = self.process.stdout.read()
        except BlockingIOError:
            chunk = None
        if chunk:
            self.printed += chunk
        return self.printed.decode(errors="replace")

    def memory_mib(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


class Storm:
    KEYS = ["Tab", "shift+Tab", "space", "Return", "KP_Enter", "Right", "Left", "Up", "Down",
            "Prior", "Next", "Home", "End", "Escape"]
    ACTION_NAMES = ["Press", "Increase", "Decrease", "SetFocus", "Toggle", "ShowMenu", "Nonsense"]

    def __init__(self, p, seed, window_manager):
        self.p = p
        self.random = random.Random(seed)
        self.recent = []
        self.window_manager = window_manager
        self.quit = p.named["Quit"]
        self.scales_seen = set()
        self.look()

    def look(self):
        """Where the scene is on the screen: the window's content scales the
        1000 x 700 scene to fit and centres it."""
        x, y, w, h = extents(self.p.window)
        self.scale = min(w / 1000, h / 700)
        self.scales_seen.add(round(self.scale, 2))
        self.origin = (x + (w - 1000 * self.scale) / 2, y + (h - 700 * self.scale) / 2)
        # A reading in scene units is off by at most a screen pixel either way.
        self.slack = 0 if self.scale == 1 else 1.5 / self.scale

    def in_scene(self, node):
        """A node's top left corner in scene units."""
        x, y, _, _ = extents(node)
        return ((x - self.origin[0]) / self.scale, (y - self.origin[1]) / self.scale)

    def note(self, what):
        self.recent = (self.recent + [what])[-12:]

    def scene_point(self):
        r = self.random
        kind = r.randrange(6)
        if kind < 2:  # a load, where it is now
            x, y = self.in_scene(r.choice(self.p.loads()))
            return x + r.randrange(LOAD_W), y + r.randrange(LOAD_H)
        if kind == 2:  # the pendulum zone
            return r.randrange(333), r.randrange(700)
        if kind == 3:  # beyond the window's edges
            return r.randrange(-300, 1300), r.choice([-200, -1, 700, 900])
        return r.randrange(1000), r.randrange(700)

    def on_quit(self, point):
        x, y = self.in_scene(self.quit)
        w, h = (length / self.scale for length in extents(self.quit)[2:])
        return x - 2 <= point[0] <= x + w + 2 and y - 2 <= point[1] <= y + h + 2

    def screen(self, point):
        """Where the pointer goes for a point of the scene: a real pointer
        stops at the screen's edges."""
        return (min(max(round(self.origin[0] + point[0] * self.scale), 0), SCREEN[0] - 1),
                min(max(round(self.origin[1] + point[1] * self.scale), 0), SCREEN[1] - 1))

    def step(self):
        r = self.random
        # Under a window manager a drag on the title bar moves the window.
        self.look()
        kind = r.randrange(100)
        if kind < 30:
            self.accessible_action()
        elif kind < 36:
            self.missing_object()
        elif kind < 60:
            self.key()
        elif kind < 85:
            self.drag()
        elif kind < 93:
            self.click()
        elif kind < 96:
            self.window_step()
        else:
            pause = r.randrange(600)
            self.note("pause %d ms" % pause)
            time.sleep(pause / 1000)

    def accessible_action(self):
        try:
            self.any_action()
        except GLib.Error:
            pass  # a refusal is the right answer to an action an object lacks

    def any_action(self):
        r = self.random
        node = r.choice(self.p.objects)
        offered = actions(node)
        if r.randrange(4) == 0 and node.getRoleName() == "slider":
            value = r.choice([-100.0, 0.0, 7.0, 16.67, 29.0, 33.3, 1e9, float("nan"),
                              r.uniform(0, 40)])
            self.note("set %r to %r" % (node.name, value))
            try:
                node.queryValue().currentValue = value
            except NotImplementedError:
                pass  # the slider offers no value to set: its name tells where it is
            return
        name = r.choice(offered + self.ACTION_NAMES) if offered else r.choice(self.ACTION_NAMES)
        if node == self.quit:
            return  # Quit leaves the storm
        self.note("%s on %s %r" % (name, node.getRoleName(), node.name))
        try:
            action = node.queryAction()
        except NotImplementedError:
            return
        index = offered.index(name) if name in offered else r.choice([-1, 7, 1000])
        action.doAction(index)

    def missing_object(self):
        r = self.random
        # Ids the program never gave, and ids of its kind that it does not have.
        path = "/org/a11y/atspi/accessible/%d" % r.choice(
            [r.randrange(1, 2 ** 31), r.randrange(2 ** 31, 2 ** 32), 0])
        call = r.choice([("org.a11y.atspi.Accessible", "GetRole", None),
                         ("org.a11y.atspi.Accessible", "GetChildren", None),
                         ("org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (0,))),
                         ("org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")))])
        self.note("%s.%s on %s" % (call[0], call[1], path))
        try:
            self.p.bus.call_sync(self.p.bus_name, path, call[0], call[1], call[2], None,
                                 Gio.DBusCallFlags.NONE, 5000, None)
        except GLib.Error:
            pass  # a refusal is the right answer

    def focused(self):
        for node in self.p.objects:
            if "focused" in states(node):
                return node
        return None

    def key(self):
        name = self.random.choice(self.KEYS)
        focus = self.focused()
        if focus == self.quit and name in ("space", "Return", "KP_Enter"):
            return
        self.note("key %s on %r" % (name, focus.name if focus else None))
        if "showing" in states(self.p.about) and self.random.randrange(2):
            target = subprocess.run(["xdotool", "search", "--pid", str(self.p.process.pid),
                                     "--name", "^About$"], capture_output=True, text=True)
            window = target.stdout.split()[0] if target.stdout.split() else self.p.wid
        else:
            window = self.p.wid
        xdotool("windowfocus", "--sync", window, "key", name)

    def drag(self):
        r = self.random
        start = self.scene_point()
        if self.on_quit(start):
            return
        moves = [start]
        for _ in range(r.randrange(1, 8)):
            moves.append(self.scene_point() if r.randrange(3) == 0
                         else (moves[-1][0] + r.randrange(-200, 200),
                               moves[-1][1] + r.randrange(-200, 200)))
        hold = r.randrange(2) == 0  # over a lock tick, now and then
        self.note("drag %s%s" % (moves, " held" if hold else ""))
        args = ["mousemove"] + list(self.screen(start)) + ["mousedown", 1,
                "mousemove"] + list(self.screen((start[0], start[1] + 12)))
        for point in moves[1:]:
            args += ["mousemove"] + list(self.screen(point))
        xdotool(*args)
        if hold:
            time.sleep(0.6)
        xdotool("mouseup", 1)

    def window_step(self):
        """The window resized, maximised or restored, as a student or the
        desktop does it; under a window manager also the manager restarted
        under the program."""
        r = self.random
        kind = r.randrange(4 if self.window_manager else 1)
        if kind <= 1:
            size = r.choice([(640, 480), (800, 600), (1000, 700), (725, 700), (1800, 900),
                             (1280, 1000), (600, 400)])
            self.note("window resized to %dx%d" % size)
            xdotool("windowsize", "--sync", self.p.wid, *size)
        elif kind == 2:
            # A double click on the title bar, just above the window's content
            x, y, w, _ = extents(self.p.window)
            self.note("title bar double-clicked")
            xdotool("mousemove", min(max(x + w // 2, 0), SCREEN[0] - 1), max(y - 8, 0),
                    "click", "--repeat", 2, "--delay", 80, 1)
        else:
            self.note("window manager restarted")
            subprocess.run(["openbox", "--restart"], check=True)
        self.settle()

    def settle(self):
        """Waits until the window and the scene in it stay put, then reads
        where the scene is."""
        last, same = None, 0
        deadline = time.time() + PATIENCE
        while same < 4:
            if time.time() > deadline:
                raise Failure("the window never settled")
            now = (extents(self.p.window), extents(self.p.named["Hook"]))
            same = same + 1 if now == last else 0
            last = now
            time.sleep(0.05)
        self.look()

    def click(self):
        point = self.scene_point()
        if self.on_quit(point):
            return
        self.note("click %s" % (point,))
        xdotool("mousemove", *self.screen(point), "click", 1)

    def check(self):
        """What is wrong, or an empty string. The program runs on between
        two readings, so a reading that depends on two objects is taken again
        before it counts."""
        for attempt in range(3):
            self.look()
            wrong = self.wrong()
            if not wrong:
                return ""
            time.sleep(0.02)
        return wrong

    def wrong(self):
        p = self.p
        errors = []
        printed = p.read_printed()
        if printed:
            errors.append("the program printed %r" % printed)
        if p.process.poll() is not None:
            return "the program ended with %s" % p.process.returncode
        hook = p.named["Hook"]
        hook_y = self.in_scene(hook)[1]
        slack = self.slack
        # A run that gives no measurement says so after the figure.
        spoilt = r"(\. Not a measurement: press Reset\.)?"
        fall = re.fullmatch(r"Hook: the loads have fallen (\d+\.\d)\u00a0cm" + spoilt, hook.name)
        no_load = re.fullmatch(r"Hook: no load hangs on it" + spoilt, hook.name)
        watch = re.fullmatch(r"Stopwatch: (\d+\.\d) seconds" + spoilt, p.named["Stopwatch"].name)
        start = p.named["Start"]
        if not (fall or no_load) or not watch:
            errors.append("the hook and the stopwatch read %r, %r"
                          % (hook.name, p.named["Stopwatch"].name))
        running = start.name == "Stop" and "sensitive" in states(start)
        if fall and not running and abs(hook_y - HOOK_AT_REST - float(fall.group(1)) * 3) > 1 + slack:
            errors.append("the hook at %d, its fall %s cm" % (hook_y, fall.group(1)))
        if fall and not 0 <= float(fall.group(1)) <= 110:
            errors.append("a fall of %s cm" % fall.group(1))
        if start.name not in ("Start", "Stop", "Resume"):
            errors.append("Start reads %r" % start.name)
        if "sensitive" not in states(start) and start.name == "Resume":
            errors.append("a greyed-out Resume")
        if "showing" in states(p.notice) and not re.match(
                r"(Stopped at \d+\.\d seconds; (the loads have fallen \d+\.\d\u00a0cm|no load hangs on the hook)\."
                r"|A run is under way: |Ready for the next run"
                r"|Run stopped: the cylinders moved\.|No load hangs on the hook:)",
                p.notice.name):
            errors.append("the notice says %r" % p.notice.name)
        for i, load in enumerate(p.loads()):
            hook_y = self.in_scene(hook)[1]
            x, y = self.in_scene(load)
            if not (-slack <= x <= 1000 - LOAD_W + slack and -slack <= y <= 700 - LOAD_H + slack):
                errors.append("load%d outside the window at %d,%d" % (i, x, y))
            name = load.name
            hanging = re.fullmatch(r"50\u00a0g load, hanging, (\d) from the hook", name)
            if re.fullmatch(r"50\u00a0g load, on the shelf: \d left there", name):
                if max(abs(x - SHELF[i][0]), abs(y - SHELF[i][1])) > slack or x < ZONE:
                    errors.append("load%d 'on the shelf' at %d,%d" % (i, x, y))
            elif hanging:
                # The run moves the hook on between two readings: the load's
                # place lies at the hook as read before or after it.
                below = (int(hanging.group(1)) - 1) * LOAD_H
                before, after = hook_y, self.in_scene(hook)[1]
                if (abs(x - THREAD_LOAD_X) > slack
                        or not before + below - slack <= y <= after + below + slack):
                    errors.append("load%d %r at %d,%d, its place %d,%d"
                                  % (i, name, x, y, THREAD_LOAD_X, after + below))
                hook_y = after
            elif name == "50\u00a0g load, left by the thread, counted as hanging":
                # Every load counted hangs on the thread and falls with it.
                errors.append("load%d left by the thread at %d,%d" % (i, x, y))
            elif name != "50\u00a0g load, held":
                errors.append("load%d named %r" % (i, name))
        return "; ".join(errors)

    def run(self, steps, seed, memory_checked):
        memory = []
        for n in range(1, steps + 1):
            self.step()
            wrong = self.check()
            if n % 50 == 0 or n == steps:
                memory.append(self.p.memory_mib())
            if wrong:
                raise Failure("seed %d, step %d: %s\nlast steps:\n  %s"
                              % (seed, n, wrong, "\n  ".join(self.recent)))
        settled = memory[len(memory) // 4:]
        if memory_checked and settled and max(settled) - settled[0] > MEMORY_GROWTH_MIB:
            raise Failure("seed %d: memory grew from %.0f to %.0f MiB"
                          % (seed, settled[0], max(settled)))
        return memory


def window_manager():
    """Whether the session has a window manager, which maximises a window on
    a double click on its title bar and can restart under it."""
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True)
    return "window id" in found.stdout


def main():
    args = sys.argv[1:]
    memory_checked = True
    while args and args[0].startswith("--memory-"):
        memory_checked = args.pop(0) != "--memory-unchecked"
    steps = int(args[1]) if len(args) > 1 else 1500
    seed = int(args[2]) if len(args) > 2 else 20261218
    p = StormProgram(args[0])
    try:
        storm = Storm(p, seed, window_manager())
        memory = storm.run(steps, seed, memory_checked)
        # Still the program it was: Quit ends it, with nothing printed.
        xdotool("mouseup", 1)
        p.named["Quit"].queryAction().doAction(0)
        status = p.process.wait(PATIENCE)
        printed = p.read_printed()
        if status != 0 or printed:
            raise Failure("Quit ended it with %d, printing %r" % (status, printed))
    except Failure as failure:
        p.process.kill()
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    print("storm of %d steps from seed %d; memory every 50 steps (MiB): %s"
          % (steps, seed, " ".join("%.0f" % m for m in memory)))
    print("the scene seen at scales %s" % " ".join(map(str, sorted(storm.scales_seen))))
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
