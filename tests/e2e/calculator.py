# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed calculator, started on an X session and handled from outside only: keys and mouse
through xdotool, field texts through the clipboard (or, where the focus must stay put, from the
accessibility bus), windows through their titles."""

import os
import subprocess
import unittest

from accessibility import AccessibilityBus
from x_session import DEFAULT_TIMEOUT, XSession, send_until, wait_until

MAIN_TITLE = "Quorvane"
# The executable's name with all but its first character in lower case.
APPLICATION_TITLE = "quorvane"
ABOUT_TITLE = "About"

# Client rectangles of the main window's controls at 96 pixels per inch: left, top, width, height.
CONTROLS = {
    "num1Re": (16, 40, 49, 21),
    "num1Im": (104, 40, 65, 21),
    "num2Re": (16, 104, 49, 21),
    "num2Im": (104, 104, 65, 21),
    "resultRe": (16, 232, 49, 21),
    "resultIm": (104, 232, 65, 21),
    "plusButton": (16, 160, 33, 25),
    "minusButton": (56, 160, 33, 25),
    "multiplyButton": (96, 160, 33, 25),
    "divideButton": (136, 160, 33, 25),
    "trigonometricButton": (184, 40, 75, 25),
    "trigonometricResult": (272, 40, 121, 21),
    "drawButton": (184, 72, 75, 25),
    "aboutButton": (48, 312, 75, 25),
    "plotArea": (184, 104, 321, 273),
}
OPERANDS = ("num1Re", "num1Im", "num2Re", "num2Im")
# The edit fields in the order the form creates them.
EDIT_FIELDS = (*OPERANDS, "resultRe", "resultIm", "trigonometricResult")
BUTTONS = {"+": "plusButton", "-": "minusButton", "*": "multiplyButton", "/": "divideButton",
           "Trigonometric": "trigonometricButton", "Draw": "drawButton", "About": "aboutButton"}


def prefix():
    return os.environ["QUORVANE_PREFIX"]


def artifacts_dir():
    path = os.environ.get("QUORVANE_E2E_ARTIFACTS", os.path.join(os.getcwd(), "e2e-artifacts"))
    os.makedirs(path, exist_ok=True)
    return path


class Calculator:
    """One run of the installed `quorvane`."""

    def __init__(self, session, args=(), **env):
        self.session = session
        self.process = subprocess.Popen([os.path.join(prefix(), "bin", "quorvane"), *args],
                                        env=session.env(**env), stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self.window = session.wait_for_window(self.process.pid, MAIN_TITLE)
        self._screen_reader = None

    @property
    def screen_reader(self):
        if self._screen_reader is None:
            self._screen_reader = AccessibilityBus(self.session)
        return self._screen_reader

    @property
    def pid(self):
        return self.process.pid

    def client_origin(self):
        x, y, _, _ = self.session.geometry(self.window)
        return x, y

    def centre_of(self, control):
        left, top, width, height = CONTROLS[control]
        x, y = self.client_origin()
        return x + left + width // 2, y + top + height // 2

    def click(self, control):
        self.session.click(*self.centre_of(control))

    def press(self, button):
        self.click(BUTTONS[button])

    def write(self, field, text):
        """Clicks into the field, selects its text and types over it: one xdotool run."""
        x, y = self.centre_of(field)
        replace = ["type", "--delay", "5", "--", text] if text else ["key", "Delete"]
        self.session.run(["xdotool", "mousemove", str(x), str(y), "click", "1",
                          "key", "--clearmodifiers", "ctrl+a", *replace])

    def read(self, field):
        self.click(field)
        return self.copy_focused()

    def peek(self, field):
        """A field's text as a screen reader reads it, without moving the focus."""
        fields = self.screen_reader.edit_fields(self.pid, MAIN_TITLE)
        return fields[EDIT_FIELDS.index(field)].text()

    def wait_for_text(self, field, expected):
        wait_until(lambda: self.peek(field) == expected, f'{field} to read "{expected}"')

    def error_message(self):
        """The texts of the open error box as a screen reader reads them."""
        box = self.screen_reader.window(self.pid, APPLICATION_TITLE)
        return [node.name for node in box.descendants() if node.role == "label"]

    def copy_focused(self):
        """The text of the focused field (select all, copy), read back from the clipboard."""
        sentinel = "\x01unread"
        self.session.clear_clipboard(sentinel)
        return send_until(lambda: self.session.key("ctrl+a", "ctrl+c"),
                          lambda: _changed(self.session.clipboard(), sentinel),
                          "the field's text on the clipboard")[0]

    def fill(self, values, fields=OPERANDS):
        for field, value in zip(fields, values):
            self.write(field, value)

    def wait_for_error_box(self):
        box = self.session.wait_for_window(self.pid, APPLICATION_TITLE)
        self.session.wait_active(box, "the error box")
        return box

    def has_ended_within(self, timeout):
        try:
            self.process.wait(timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def wait_for_exit(self):
        if not self.has_ended_within(DEFAULT_TIMEOUT):
            raise AssertionError("the program did not end")
        return self.process.returncode

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()


def _changed(text, sentinel):
    return (text,) if text != sentinel else None


class SessionTestCase(unittest.TestCase):
    """A test group: one X session for the group, a fresh calculator for each test, and a
    screenshot of the whole screen whenever a test fails."""

    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = XSession().start()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def setUp(self):
        self.apps = []

    def start(self, *args, **env):
        app = Calculator(self.session, args, **env)
        self.apps.append(app)
        return app

    def _failed(self):
        result = self._outcome.result
        return any(test is self or getattr(test, "test_case", None) is self
                   for test, _ in result.failures + result.errors)

    def tearDown(self):
        if self._failed():
            path = os.path.join(artifacts_dir(), f"{self.id()}.png")
            try:
                self.session.screenshot(path)
                print(f"\nscreenshot of the failure: {path}")
            except Exception as error:  # the report of the failure itself matters more
                print(f"\nno screenshot of the failure: {error}")
        for app in self.apps:
            app.stop()
