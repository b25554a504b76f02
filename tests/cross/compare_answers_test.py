#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The comparison of the cross check must catch what it is there for: a differing answer, a
missing one, and a sample in which an operation never succeeded."""

import os
import subprocess
import sys
import tempfile
import unittest

COMPARE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare_answers.py")

REQUESTS = [
    '{"op":"add","texts":["1","2","3","4"]}',
    '{"op":"parse","text":"1E400"}',
    '{"op":"parse","text":"0.1"}',
]
ANSWERS = [
    '{"ok":true,"re":"4","im":"6"}',
    '{"ok":false,"error":"EOverflow","message":"Floating point overflow",'
    '"extended":"452fda763fc8cb9ff9e5"}',
    '{"ok":true,"extended":"3ffbcccccccccccccccd","double":"3fb999999999999a"}',
]


class CompareAnswersTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.requests = self.write("requests", REQUESTS)

    def tearDown(self):
        self.directory.cleanup()

    def write(self, name, lines):
        path = os.path.join(self.directory.name, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write("".join(line + "\n" for line in lines))
        return path

    def compare(self, builds, ops="add,parse"):
        arguments = [self.requests, ops]
        arguments += ["%s=%s" % (name, self.write(name, lines)) for name, lines in builds]
        run = subprocess.run([sys.executable, COMPARE] + arguments, capture_output=True,
                             text=True, check=False)
        return run.returncode, run.stdout

    def test_identical_answers_pass(self):
        code, out = self.compare([("native", ANSWERS), ("aarch64", ANSWERS), ("i386", ANSWERS)])
        self.assertEqual(code, 0, out)
        self.assertIn("3 requests, identical answers from native, aarch64, i386", out)

    def test_first_difference_is_shown_with_every_answer(self):
        differing = list(ANSWERS)
        differing[2] = differing[2].replace("3fb999999999999a", "3fb9999999999999")
        code, out = self.compare([("native", ANSWERS), ("aarch64", ANSWERS), ("i386", differing)])
        self.assertEqual(code, 1)
        self.assertIn("FIRST DIFFERENCE at request 2 (line 3), in i386", out)
        self.assertIn(REQUESTS[2], out)
        self.assertIn("3fb9999999999999", out)
        self.assertIn("3fb999999999999a", out)

    def test_a_missing_answer_fails(self):
        code, out = self.compare([("native", ANSWERS), ("aarch64", ANSWERS[:2])])
        self.assertEqual(code, 1)
        self.assertIn("aarch64: 2 answers to 3 requests", out)

    def test_an_operation_that_never_succeeded_fails(self):
        code, out = self.compare([("native", ANSWERS), ("i386", ANSWERS)], ops="add,parse,trig")
        self.assertEqual(code, 1)
        self.assertIn("no request succeeded for: trig", out)


if __name__ == "__main__":
    unittest.main()
