#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expressions through the built quorvane-calc, without a terminal: the eval command, standard
input as a pipe, and the batch op "eval", including the property that a one-operator expression
answers exactly as the arithmetic request for the same four texts.

    expression_tool_test.py QUORVANE_CALC
"""

import json
import random
import struct
import subprocess
import sys
import unittest

TOOL = None
SEED = 20261216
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
                         "where \")\" was expected.\nline 6: Invalid floating point operation.\n")
        self.assertEqual(code, 1)

    def test_all_answered_exits_zero(self):
        self.assertEqual(run([], "2*3\n-i"), (0, "6\n-1i\n", ""))

    def test_help_variables_and_tabs(self):
        code, out, err = run([], "x = 2\t+ i\nhelp\n ? \nx^2\nsqrt(y)\n")
        self.assertTrue(out.startswith("2+1i\nComplex expressions"), out)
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


def random_operand(rng):
    shape = rng.randrange(4)
    if shape == 0:
        return repr(rng.uniform(-1e6, 1e6))
    if shape == 1:
        return str(rng.randrange(-1000, 1000))
    if shape == 2:
        return f"{rng.randrange(10)}E{rng.randrange(-330, 330)}"
    return f"-.{rng.randrange(1000)}e{rng.randrange(-20, 20)}"


def double_hex(value):
    """A double's 64 bits as the batch writes them: 16 lower-case hex digits."""
    return struct.pack(">d", value).hex()


def strip(answer):
    """The parts of an answer that both requests give: the values, or the error."""
    return {k: v for k, v in answer.items() if k in ("ok", "re", "im", "error", "message")}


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

    def test_one_operator_equals_the_arithmetic_request(self):
        rng = random.Random(SEED)
        requests = []
        for _ in range(2000):
            texts = [random_operand(rng) for _ in range(4)]
            op, symbol = rng.choice([("add", "+"), ("sub", "-"), ("mul", "*"), ("div", "/")])
            a, b, c, d = texts
            requests.append({"op": op, "texts": texts})
            requests.append({"op": "eval", "text": f"({a} + {b}i) {symbol} ({c} + {d}i)"})
        answers = batch(requests)
        for i in range(0, len(requests), 2):
            self.assertEqual(strip(answers[i + 1]), strip(answers[i]),
                             f"seed {SEED}: {requests[i + 1]['text']}")


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
