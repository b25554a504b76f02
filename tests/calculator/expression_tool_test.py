#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expressions through the built quorvane-calc, without a terminal: the eval command, standard
input as a pipe, and the batch op "eval", whose operators are correctly rounded where the batch's
operations on texts keep the window's.

    expression_tool_test.py QUORVANE_CALC
"""

import json
import struct
import subprocess
import sys
import unittest

TOOL = None
SYNTAX_END = "Syntax error at column 3: found the end of the expression where an operand was expected."


def run(args, stdin=""):
    done = subprocess.run([TOOL, *args], input=stdin.encode(), capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def batch(requests):
    lines = "".join(json.dumps(r) + "\n" for r in requests)
    code, out, err = run(["--batch"], lines)
    assert code == 0, err
    return [json.loads(line) for line in out.splitlines()]


class EvalCommand(unittest.TestCase):
    def test_cases(self):
        cases = [
            # name, arguments, exit code, standard output, standard error
            ("OneAnswerPerExpression", ["eval", "(1+2i)/(3+4i)", "ans*2", "trig(ans)"], 0,
             "0.44+0.08i\n0.88+0.16i\n"
             "0.894427190999916(cos(0.179853499792478) + i*sin(0.179853499792478))\n", ""),
            ("LeadingMinusIsAnExpression", ["eval", "-1-2i"], 0, "-1-2i\n", ""),
            ("FirstErrorEndsTheCommand", ["eval", "1+1", "1+", "2"], 1, "2\n", SYNTAX_END + "\n"),
            ("EngineErrorAsTheWindowShowsIt", ["eval", "1E308*10"], 1, "",
             "Floating point overflow.\n"),
            ("ExactQuotient", ["1/1E-160"], 0, "1E160\n", ""),
            ("CommandWordKeepsTheWindowsDivision", ["div", "1", "0", "1E-160", "0"], 0,
             "1.00001113294126E160 0\n", ""),
            ("SeparatorOption", ["--decimal-separator", ",", "eval", "1,5+2,5i"], 0,
             "1,5+2,5i\n", ""),
        ]
        for name, args, code, out, err in cases:
            with self.subTest(name):
                self.assertEqual(run(args), (code, out, err))


class Pipe(unittest.TestCase):
    def test_one_answer_per_line_errors_on_standard_error(self):
        lines = "1+2\n\n   \nans*i\n(1\n1/0\nans\nquit\n5\n"
        code, out, err = run([], lines)
        self.assertEqual(out, "3\n3i\n3i\n")
        self.assertEqual(err, "line 5: Syntax error at column 3: found the end of the expression "
                         "where \")\" was expected.\nline 6: Floating point division by zero.\n")
        self.assertEqual(code, 1)

    def test_files_as_people_write_them(self):
        # A byte-order mark, comments, CRLF and "exit"; the error's column counts without the
        # mark, and a comment line keeps its number.
        lines = "\ufeff1+2 # three\n# a comment\r\n  # indented\n1+#\n2*ans\nexit\n5\n"
        self.assertEqual(run([], lines), (1, "3\n6\n", "line 4: " + SYNTAX_END + "\n"))
        self.assertEqual(run([], "1+1\n exit \n2\n"), (0, "2\n", ""))
        # Under "#" as the decimal separator, "#" belongs to numbers.
        self.assertEqual(run(["--decimal-separator", "#"], "1#5*2\n"), (0, "3\n", ""))
        # A mark further on is no part of a number.
        code, _, err = run([], "1\n\ufeff2\n")
        self.assertEqual(code, 1)
        self.assertIn("line 2: Syntax error at column 1", err)

    def test_all_answered_exits_zero(self):
        self.assertEqual(run([], "2*3\n-i"), (0, "6\n-i\n", ""))

    def test_help_variables_and_tabs(self):
        code, out, err = run([], "x = 2\t+ i\nhelp\n ? \nx^2\nsqrt(y)\n")
        self.assertTrue(out.startswith("2+i\nComplex expressions"), out)
        self.assertTrue(out.endswith("\n3+4i\n"), out)
        self.assertEqual(out.count("Functions "), 2)
        self.assertEqual(err, "line 5: Syntax error at column 6: \"y\" is an unknown name.\n")
        self.assertEqual(code, 1)

    def test_megabyte_lines(self):
        total = "1" + "+1" * (1 << 19)
        nested = "(" * (1 << 20)
        code, out, err = run([], total + "\n" + nested + "\n")
        self.assertEqual(out, str((1 << 19) + 1) + "\n")
        self.assertEqual(err, "line 2: Syntax error at column 10001: parentheses nested deeper "
                         "than 10000 levels.\n")
        self.assertEqual(code, 1)

    def test_crlf_line_ends(self):
        self.assertEqual(run([], "1+2\r\n\r\nans*i\r\n1+\r\nquit\r\n5\n"),
                         (1, "3\n3i\n", "line 4: " + SYNTAX_END + "\n"))

    def test_blank_lines_of_spaces_tabs_and_carriage_returns(self):
        code, out, err = run([], "1+2\n\t\n \t \r\n\r\n\t? \nans\n\tquit\t\n5\n")
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.startswith("3\nComplex expressions"), out)
        self.assertTrue(out.endswith("\n3\n"), out)

    def test_line_limit_counts_the_text_without_its_line_end(self):
        longest = 4 << 20
        text = "1" + " " * (longest - 1)
        for end in ("\n", "\r\n"):
            with self.subTest(repr(end)):
                self.assertEqual(run([], text + end + text + " " + end),
                                 (1, "1\n", f"line 2: The line is longer than {longest} bytes.\n"))

    def test_overlong_line_is_named_and_skipped(self):
        longest = 4 << 20
        code, out, err = run([], "1+1\n" + "1" * (longest + 1) + "\n2+2\n" + " " * longest + "3\n")
        self.assertEqual(out, "2\n4\n")
        self.assertEqual(err, f"line 2: The line is longer than {longest} bytes.\n"
                         f"line 4: The line is longer than {longest} bytes.\n")
        self.assertEqual(code, 1)


def double_hex(value):
    """A double's 64 bits as the batch writes them: 16 lower-case hex digits."""
    return struct.pack(">d", value).hex()


class BatchEval(unittest.TestCase):
    def test_answers_and_errors(self):
        answers = batch([
            {"op": "eval", "text": "(1+2i)/(3+4i)"},
            {"op": "eval", "text": "1+)"},
            {"op": "eval", "text": "ans-0.44"},
            {"op": "eval", "text": "trig(3+4i)"},
            {"op": "eval", "text": "0,5+ans", "separator": ","},
            {"op": "eval", "texts": ["1"]},
        ])
        self.assertEqual(answers[0], {"ok": True, "re": "0.44", "im": "0.08",
                                      "re_double": double_hex(0.44), "im_double": double_hex(0.08)})
        self.assertEqual(answers[1], {"ok": False, "error": "ESyntaxError", "message":
                                      "Syntax error at column 3: found \")\" where an operand "
                                      "was expected"})
        self.assertEqual(answers[2], {"ok": True, "re": "0", "im": "0.08",
                                      "re_double": double_hex(0.0), "im_double": double_hex(0.08)})
        self.assertEqual(answers[3], {"ok": True, "text":
                                      "5(cos(0.927295218001612) + i*sin(0.927295218001612))"})
        self.assertEqual(answers[4], {"ok": True, "re": "3,5", "im": "4",
                                      "re_double": double_hex(3.5), "im_double": double_hex(4.0)})
        self.assertEqual(answers[5]["error"], "request")

    def test_variables_last_the_batch(self):
        answers = batch([
            {"op": "eval", "text": "r = 2"},
            {"op": "eval", "text": "pi r^2"},
            {"op": "eval", "text": "sqrt(-r)"},
        ])
        self.assertEqual(answers[1], {"ok": True, "re": "12.5663706143592", "im": "0",
                                      "re_double": "402921fb54442d18",
                                      "im_double": "0000000000000000"})
        self.assertEqual(answers[2], {"ok": True, "re": "0", "im": "1.4142135623731",
                                      "re_double": "0000000000000000",
                                      "im_double": "3ff6a09e667f3bcd"})

    def test_operators_exact_where_the_texts_operations_round(self):
        # The language's "/" is correctly rounded; the batch's "div" on texts is the window's,
        # which stores |z2|^2 as a double before it divides.
        rows = [
            ("1/1E-160", ["1", "0", "1E-160", "0"], "1E160", "1.00001113294126E160"),
            ("1E200/1E200", ["1E200", "0", "1E200", "0"], "1", "EOverflow"),
            ("(1E300+1E300i)/(1E300+1E300i)", ["1E300", "1E300", "1E300", "1E300"], "1",
             "EOverflow"),
            ("1E-300/1E-300", ["1E-300", "0", "1E-300", "0"], "1", "EInvalidOp"),
            ("2/1E-300", ["2", "0", "1E-300", "0"], "2E300", "EZeroDivide"),
            ("1/1E155", ["1", "0", "1E155", "0"], "1E-155", "EOverflow"),
            ("1/0", ["1", "0", "0", "0"], "EZeroDivide", "EInvalidOp"),
            ("0/0", ["0", "0", "0", "0"], "EInvalidOp", "EInvalidOp"),
        ]
        requests = []
        for text, texts, _, _ in rows:
            requests += [{"op": "eval", "text": text}, {"op": "div", "texts": texts}]
        answers = batch(requests)

        def shown(answer):
            return answer["re"] if answer["ok"] else answer["error"]

        for i, (text, _, exact, window) in enumerate(rows):
            with self.subTest(text):
                self.assertEqual(shown(answers[2 * i]), exact)
                self.assertEqual(shown(answers[2 * i + 1]), window)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
