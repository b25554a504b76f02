# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program on a Wayland compositor, natively through Qt's Wayland platform plugin
(no X server exists in the session), driven through the accessibility bus as a screen reader's
user would: operand texts set, "/" pressed, the results read, the About box opened and closed
again; then the session ends (SIGTERM) and the program ends with exit code 0."""

import signal
import subprocess
import unittest

from accessibility import AccessibilityBus
from calculator import ABOUT_TITLE, MAIN_TITLE, prefix
from wayland_session import WaylandSession
from x_session import DEFAULT_TIMEOUT, Timeout, wait_until

OPERAND_FIELDS = slice(0, 4)
RESULT_FIELDS = slice(4, 6)


class WaylandProgram:
    def __init__(self, session):
        self.process = subprocess.Popen([f"{prefix()}/bin/quorvane"], env=session.env(),
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.bus = AccessibilityBus(session)
        self.main_window = self.bus.window(self.process.pid, MAIN_TITLE)

    def fields(self):
        return self.bus.edit_fields(self.process.pid, MAIN_TITLE)

    def press(self, window, caption):
        self.bus.button(self.process.pid, window, caption).press()

    def platform_plugins(self):
        """The Qt platform plugins the process has loaded."""
        with open(f"/proc/{self.process.pid}/maps", encoding="utf-8") as maps:
            return {line.split("/")[-1].strip() for line in maps if "/platforms/" in line}

    def end_session(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout=DEFAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end at the end of the session") from None

    def output(self):
        return self.process.stdout.read().decode(errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()


class WaylandTest(unittest.TestCase):
    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = WaylandSession().start()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def start(self):
        program = WaylandProgram(self.session)
        self.addCleanup(program.stop)
        return program

    def assert_quotient(self, program, operands, expected):
        fields = program.fields()
        for field, text in zip(fields[OPERAND_FIELDS], operands):
            field.set_text(text)
        program.press(MAIN_TITLE, "Divide")
        try:
            wait_until(lambda: _results(fields) == expected, f"the result fields to read {expected}")
        except Timeout:
            self.assertEqual(_results(fields), expected)

    def open_about_box(self, program):
        program.press(MAIN_TITLE, "About")
        return wait_until(lambda: program.bus.showing_windows(program.process.pid, ABOUT_TITLE),
                          "the About box on the screen")[0]

    def test_divides_shows_the_about_box_and_ends_with_the_session(self):
        program = self.start()
        self.assertEqual(program.platform_plugins(), {"libqwayland-generic.so"})
        self.assert_quotient(program, ["1", "2", "3", "4"], ["0.44", "0.08"])

        about = self.open_about_box(program)
        labels = [node.name for node in about.descendants() if node.role == "label"]
        self.assertIn("Quorvane", labels)
        self.assertIn("Version 1.0", labels)
        program.press(ABOUT_TITLE, "OK")
        wait_until(lambda: not program.bus.showing_windows(program.process.pid, ABOUT_TITLE),
                   "the About box to close")

        # The main window takes input again.
        self.assert_quotient(program, ["2", "2", "3", "4"], ["0.56", "-0.08"])
        exit_code = program.end_session()
        self.assertEqual(exit_code, 0, program.output())

    def test_the_session_ends_while_the_about_box_is_open(self):
        program = self.start()
        self.open_about_box(program)
        exit_code = program.end_session()
        self.assertEqual(exit_code, 0, program.output())


def _results(fields):
    return [field.text() for field in fields[RESULT_FIELDS]]


if __name__ == "__main__":
    unittest.main()
