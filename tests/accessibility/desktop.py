"""What the accessibility scripts share: waiting with the client's events
pumped, walking the program's tree, its objects' actions, states and extents,
and the program started as a student starts it, with the desktop's opener
replaced by one that writes down what it was asked to open."""
import gettext
import locale
import os
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ET
from pathlib import Path

import pyatspi
from gi.repository import Atspi, GLib

PATIENCE = 60  # seconds: what a slow, busy machine needs at most

# The name this system's AT-SPI gives a push button's role, which Orca also
# speaks: "push button" on Debian 12, "button" on later systems.
BUTTON = Atspi.role_get_name(Atspi.Role.PUSH_BUTTON)


class Failure(Exception):
    pass


def pump():
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, condition):
    """Polls the condition, pumping the client's events, until it holds."""
    deadline = time.time() + PATIENCE
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            raise Failure("never: " + what)
        time.sleep(0.05)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(node, name="Press"):
    names = actions(node)
    if name not in names:
        raise Failure("%s %r offers no %s, only %s" % (node.getRoleName(), node.name, name, names))
    node.queryAction().doAction(names.index(name))


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


class Program:
    """The program, started with a screen reader's interface turned on (or,
    with screen_reader_turns_it_on, left to the screen reader to turn on)."""

    def __init__(self, path, screen_reader_turns_it_on=False, language=None, window="Drenvik Pendulum"):
        self.opened = tempfile.NamedTemporaryFile(prefix="opened-", delete=False).name
        fake = tempfile.mkdtemp()
        with open(os.path.join(fake, "xdg-open"), "w") as script:
            script.write(self.opener())
        os.chmod(os.path.join(fake, "xdg-open"), 0o755)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   PATH=fake + ":" + os.environ["PATH"])
        if screen_reader_turns_it_on:
            env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
        if language is not None:
            # The desktop's language settings, and no others
            for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"):
                env.pop(variable, None)
            env.update(language)
        self.process = subprocess.Popen([path], cwd=os.path.dirname(path), env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.app = wait_for("the program on the accessibility bus", self.find_app)
        # The window it opens with, by its name
        self.window = wait_for("its window %r" % window, lambda: self.frame(window))

    def opener(self):
        """The desktop's opener: writes down each address it is given."""
        return '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' % self.opened

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def frame(self, name):
        for node in self.app:
            if node is not None and node.getRoleName() == "frame" and node.name == name:
                return node
        return None

    def find(self, start, role=None, root=None):
        for node in walk(root or self.app):
            if node.name.startswith(start) and (role is None or node.getRoleName() == role):
                return node
        return None

    def get(self, start, role=None, root=None):
        return wait_for("%s %r" % (role or "an object", start), lambda: self.find(start, role, root))

    def loads(self):
        return [n for n in walk(self.window) if n.name.startswith("50\u00a0g load")]

    def addresses(self):
        with open(self.opened) as log:
            return log.read().split()


def plural_form(language, n):
    """Which of a language's plural forms a count takes."""
    few = 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14
    if language in (None, "zh_CN"):
        return 0
    if language == "fr":
        return 0 if n < 2 else 1
    if language == "pl":
        return 0 if n == 1 else 1 if few else 2
    if language in ("ru", "uk"):
        return 0 if n % 10 == 1 and n % 100 != 11 else 1 if few else 2
    if language == "ar":
        return n if n <= 2 else 3 if 3 <= n % 100 <= 10 else 4 if n % 100 >= 11 else 5
    return 0 if n == 1 else 1


class Words:
    """What the program says in a language: each English text as the
    language's catalogue (CATALOGUE_DIR/drenvik_<language>.ts) translates
    it, its arguments filled in, and numbers in the language's format, as
    the system's own locale data writes them; for no language, the English
    as it is written."""

    def __init__(self, directory=None, language=None, locale_name=None):
        self.messages = {}
        self.forms = {}  # the plural forms of the messages that have them
        self.language = language
        self.decimal = "."
        if language is not None:
            for message in ET.parse(Path(directory) / ("drenvik_%s.ts" % language)).iter("message"):
                translation = message.find("translation")
                forms = translation.findall("numerusform")
                self.messages[message.findtext("source")] = (forms[0] if forms else translation).text
                if forms:
                    self.forms[message.findtext("source")] = [form.text for form in forms]
        if locale_name is not None:
            saved = locale.setlocale(locale.LC_NUMERIC)
            locale.setlocale(locale.LC_NUMERIC, locale_name)
            self.decimal = locale.localeconv()["decimal_point"]
            locale.setlocale(locale.LC_NUMERIC, saved)

    def __call__(self, source, *arguments):
        text = self.messages.get(source, source)
        for n, argument in enumerate(arguments, 1):
            text = text.replace("%%%d" % n, argument)
        return text

    def counted(self, source, n):
        """A text with a count (%Ln), for a count whose plural form is the
        catalogue's first."""
        return self(source).replace("%Ln", str(n))

    def plural(self, source, n, *arguments):
        """A text with plural forms in the form for the count, as the
        language's grammar chooses it, with %n and its arguments filled in;
        English counts nothing (the document's own words serve every
        count)."""
        forms = self.forms.get(source, [source])
        text = forms[min(plural_form(self.language, n), len(forms) - 1)].replace("%n", str(n))
        for k, argument in enumerate(arguments, 1):
            text = text.replace("%%%d" % k, argument)
        return text

    def number(self, written):
        """A number the program writes, such as "4.2", as the language does."""
        return written.replace(".", self.decimal)

    def part(self, source):
        """The text up to its first argument: what is said first."""
        return self(source).split("%1")[0].strip()


def screen_reader_words(domain, language):
    """A catalogue of what the screen reader says in its own words: its key
    names ("orca"), the roles it names ("at-spi2-core"); English for none."""
    return gettext.translation(domain, localedir="/usr/share/locale",
                               languages=[language] if language else [], fallback=True).gettext
