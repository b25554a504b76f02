#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""send_until, the end-to-end tests' guard against a dropped key or close request, with a stand-in
for the window: a request sent again only when its effect has not come, never more often."""

import time
import unittest
from unittest import mock

import x_session
from x_session import Timeout, send_until


class Window:
    """Takes effect `delay` seconds after a request arrives; drops the first `drops` requests."""

    def __init__(self, drops=0, delay=0.0):
        self.drops, self.delay = drops, delay
        self.sent, self.arrived = 0, None

    def send(self):
        self.sent += 1
        if self.sent > self.drops and self.arrived is None:
            self.arrived = time.monotonic()

    def effect(self):
        return self.arrived is not None and time.monotonic() >= self.arrived + self.delay


@mock.patch.object(x_session, "DEFAULT_TIMEOUT", 0.5)
class SendUntilTest(unittest.TestCase):
    def test_sends_again_only_what_was_dropped(self):
        for drops, delay, dropped, sent in [
                (0, 0.0, None, 1),          # taken at once
                (1, 0.0, None, 2),          # the first dropped
                (2, 0.0, None, 3),          # two dropped: the last send has the full timeout
                (0, 0.3, None, 2),          # slow: sent again, as nothing can tell it arrived
                (0, 0.3, "arrived", 1),     # slow, but seen to arrive: never doubled
                (1, 0.0, "arrived", 2)]:    # dropped, and seen not to arrive
            with self.subTest(drops=drops, delay=delay, dropped=dropped):
                window = Window(drops, delay)
                check = None if dropped is None else (lambda w=window: w.arrived is None)
                self.assertTrue(send_until(window.send, window.effect, "the effect",
                                           dropped=check, resend_after=0.2))
                self.assertEqual(window.sent, sent)

    def test_gives_up_after_the_last_send(self):
        window = Window(drops=5)
        with self.assertRaises(Timeout):
            send_until(window.send, window.effect, "the effect", resend_after=0.1)
        self.assertEqual(window.sent, x_session.SENDS)


if __name__ == "__main__":
    unittest.main()
