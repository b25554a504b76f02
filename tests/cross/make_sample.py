#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a deterministic sample of quorvane-calc --batch requests, one JSON object a line.

The same file goes through the native and the cross-built tools, whose answers must agree byte
for byte, so the sample leans on the places where a build could slip: long digit strings that
round many times in the accumulator, exponents at the limits of the reader and of the double and
extended ranges, subnormals, overflow at a store, halfway cases of both roundings, junk, both
separators, and plot offsets near the 32-bit and the 64-bit limits.

Every request kind has a generator in REQUEST_KINDS; a new batch operation is a new entry there.
Only Python's standard library is used, and every choice comes from one random.Random(seed).
"""

import argparse
import json
import math
import random
import struct
import sys
from decimal import Decimal, getcontext

getcontext().prec = 2000  # exact decimal expansions of doubles and of halfway points

ARITHMETIC_OPS = ("add", "sub", "mul", "div")

# Exponents at the edges: the reader's 500 cut-off, its 4999 maximum, the double range
# (+-308, -324), the extended range (4931 to 4951) and the scaler's table boundaries.
EDGE_EXPONENTS = (
    0, 1, 15, 16, 17, 18, 19, 27, 28, 31, 32, 154, 155, 292, 307, 308, 309, 310, 320, 323, 324,
    325, 340, 479, 480, 481, 499, 500, 511, 512, 513, 999, 1000, 4600, 4607, 4608, 4609,
    *range(4930, 4953), 4998, 4999, 5000, 5119, 5120, 9999, 10000)

# Texts whose handling the rules fix one by one.
FIXED_TEXTS = (
    "", " ", "   ", "+", "-", ".", "-.", "+.", "-0", "0", "+0", "00001", "5.", ".5", "+.5",
    "1e5", "1E+5", "1E005", "1E", "1E+", "1E-", ".E5", "E5", "e", "- 5", "1 E5", "1E 5", "1E+-5",
    "--1", "1..2", "1.2.3", "\t12", "12\t", " 12  ", "1,5", "1,000", "INF", "-INF", "NAN", "nan",
    "0x10", "1E4932", "1E4933", "1E4999", "0E5000", "1E5000", "1E-5000", "1E10000", "0E4999",
    "1E-4999", "1E-400", "1E400", "1E1000", "1E0500", "1E00499", "1E-0500",
    "123456789012345678901234567890", "4.897602222867039E-22", "1.7976931348623157E308",
    "1.7976931348623158E308", "1.7976931348623159E308", "2.2250738585072014E-308",
    "4.9406564584124654E-324", "2.4703282292062327E-324", "2.4703282292062328E-324",
    "1.18973149535723176502E4932", "1.18973149535723176508E4932", "3.3621031431120935E-4932",
    "1\u00a0000", "\u0661", "\u00bd", "1\u00002", "12abc", "abc",
    "0." + "0" * 5000 + "1", "1." + "0" * 5000, "9" * 5000, "1" + "0" * 4932,
)

EXPRESSION_FUNCTIONS = (
    "sqrt", "exp", "ln", "log10", "sin", "cos", "tan", "sinh", "cosh", "tanh", "asin", "acos",
    "atan", "asinh", "acosh", "atanh", "abs", "arg", "conj", "re", "im")

JUNK_CHARACTERS = "0123456789+-eE., \t\n\r\u00a0xXaAiInN_/'\"\\\u00e9\u20ac"


def replace_separator(text, separator):
    return text.replace(".", separator) if separator != "." else text


class Sample:
    def __init__(self, seed):
        self.random = random.Random(seed)

    # ---- numbers as bit patterns -------------------------------------------------------------

    def double_bits(self):
        r = self.random
        kind = r.randrange(8)
        if kind == 0:  # anything, NaNs and infinities included
            return r.getrandbits(64)
        if kind == 1:  # subnormal or zero
            return (r.getrandbits(1) << 63) | r.choice((0, 1, 2, r.getrandbits(52), (1 << 52) - 1))
        if kind == 2:  # the largest doubles and the smallest normals
            exponent = r.choice((0x7FE, 0x7FD, 0x001, 0x002))
            fraction = r.choice((0, 1, (1 << 52) - 1, (1 << 52) - 2, r.getrandbits(52)))
            return (r.getrandbits(1) << 63) | (exponent << 52) | fraction
        if kind == 3:  # next to a power of ten, where the digit count changes
            power = r.randrange(-323, 309)
            bits = struct.unpack("<Q", struct.pack("<d", float("1e%d" % power)))[0]
            return (r.getrandbits(1) << 63) | max(0, bits + r.randrange(-3, 4))
        if kind == 4:  # a 16-digit decimal ending in 5: halfway for the 15-digit rounding
            digits = "%d5" % r.randrange(10**14, 10**15)
            value = float("%s.%se%d" % (digits[0], digits[1:], r.randrange(-320, 308)))
            return self.neighbour(value)
        if kind == 5:  # small integers and simple fractions
            value = r.randrange(-10**6, 10**6) / r.choice((1, 2, 3, 7, 10, 1024, 3 * 2**40))
            return struct.unpack("<Q", struct.pack("<d", value))[0]
        # ordinary magnitudes
        value = r.uniform(-1, 1) * 10.0 ** r.randrange(-30, 30)
        return struct.unpack("<Q", struct.pack("<d", value))[0]

    def neighbour(self, value):
        bits = struct.unpack("<Q", struct.pack("<d", value))[0]
        if math.isinf(value) or math.isnan(value):
            return bits
        return max(0, bits + self.random.randrange(-1, 2))

    def finite_double(self):
        while True:
            bits = self.double_bits()
            value = struct.unpack("<d", struct.pack("<Q", bits))[0]
            if math.isfinite(value):
                return value

    # ---- number texts ------------------------------------------------------------------------

    def digits(self, count):
        return "".join(self.random.choice("0123456789") for _ in range(count))

    def digit_count(self):
        r = self.random
        return r.choice((0, 1, 1, 2, 3, 5, 8, 15, 16, 17, 18, 19, 20, 25, r.randrange(30, 80),
                         r.randrange(80, 700)))

    def decimal_text(self):
        r = self.random
        text = " " * r.choice((0, 0, 0, 1, 3)) + r.choice(("", "", "+", "-"))
        text += "0" * r.choice((0, 0, 0, 1, 5)) + self.digits(self.digit_count())
        if r.random() < 0.7:
            text += "." + self.digits(self.digit_count())
        if r.random() < 0.6:
            text += r.choice("eE") + r.choice(("", "+", "-")) + self.exponent()
        return text + " " * r.choice((0, 0, 0, 1, 2))

    def exponent(self):
        r = self.random
        if r.random() < 0.5:
            value = r.choice(EDGE_EXPONENTS) + r.choice((0, 0, 0, -1, 1))
        else:
            value = r.randrange(0, 400)
        return "0" * r.choice((0, 0, 0, 1, 2)) + str(max(value, 0))

    def printed_double(self):
        r = self.random
        value = self.finite_double()
        text = r.choice(("%.17g", "%.16g", "%.15g", "%.20e", "%.3g", "%r"))
        text = repr(value) if text == "%r" else text % value
        return text.upper() if r.random() < 0.5 else text

    def halfway_text(self):
        """The exact decimal value halfway between two neighbouring doubles, or two neighbouring
        64-bit-significand values, a hair above or below it: hundreds of digits that only the
        exact roundings get right."""
        r = self.random
        value = abs(self.finite_double())
        mantissa, exponent = math.frexp(value)
        bits = r.choice((53, 64))
        significand = int(mantissa * 2**53) << (bits - 53) | r.getrandbits(bits - 53)
        halfway = (Decimal(2 * significand + 1) * Decimal(2) ** (exponent - bits - 1))
        text = format(halfway, "f") if abs(exponent) < 200 else format(halfway, "E")
        mantissa, _, power = text.partition("E")
        nudge = r.randrange(3)
        if nudge == 1:  # a hair above halfway
            mantissa += "0000000000001"
        elif nudge == 2:  # a hair below: the last digit of a halfway point is always 5
            mantissa = mantissa[:-1] + "4999999"
        return mantissa + ("E" + power if power else "")

    def junk_text(self):
        r = self.random
        return "".join(r.choice(JUNK_CHARACTERS) for _ in range(r.randrange(0, 12)))

    def magnitude_text(self):
        """A plain number whose size brings overflow, underflow or the plot's integer limits within
        reach of the arithmetic."""
        r = self.random
        mantissa = "%s%d.%s" % (r.choice(("", "-")), r.randrange(1, 10), self.digits(r.randrange(0, 17)))
        power = r.choice((-324, -323, -320, -310, -308, -307, -200, -162, -154, -100, -18, -9, 0,
                          8, 9, 17, 18, 19, 100, 153, 154, 155, 200, 307, 308))
        return "%sE%d" % (mantissa, power + r.randrange(-1, 2))

    def number_text(self, separator="."):
        r = self.random
        kind = r.randrange(20)
        if kind < 4:
            text = self.printed_double()
        elif kind < 8:
            text = self.magnitude_text()
        elif kind < 11:
            text = str(r.randrange(-1000, 1000))
        elif kind < 15:
            text = self.decimal_text()
        elif kind < 17:
            text = self.halfway_text()
        elif kind < 19:
            text = r.choice(FIXED_TEXTS)
        else:
            text = self.junk_text()
        # Now and then the other separator, which the reader must refuse.
        return replace_separator(text, separator) if r.random() < 0.95 else text

    def operand_text(self, separator):
        """Mostly well-formed operands, so that most requests reach the arithmetic."""
        r = self.random
        if r.random() < 0.9:
            text = r.choice((self.printed_double, self.magnitude_text, self.small_text))()
            return replace_separator(text, separator)
        return self.number_text(separator)

    def small_text(self):
        r = self.random
        return r.choice(("0", "-0", "1", "-1", "2", "0.5", "3", "4", "1E-5", "0.1", "0.2", "7"))

    # ---- requests ----------------------------------------------------------------------------

    def separator(self):
        return self.random.choice((None, None, ".", ","))

    def parse(self, separator):
        return {"op": "parse", "text": self.number_text(separator or ".")}

    def format(self, _separator):
        return {"op": "format", "double": "%016x" % self.double_bits()}

    def arithmetic(self, separator):
        texts = [self.operand_text(separator or ".") for _ in range(4)]
        return {"op": self.random.choice(ARITHMETIC_OPS), "texts": texts}

    def trig(self, separator):
        return {"op": "trig", "texts": [self.operand_text(separator or ".") for _ in range(2)]}

    def draw(self, separator):
        r = self.random
        width, height = r.choice(((321, 273), (0, 0), (1, 1), (9, 9), (10, 7), (19, 30),
                                  (r.randrange(0, 40), r.randrange(0, 40)),
                                  (r.randrange(0, 4000), r.randrange(0, 4000)),
                                  (2**31 - 1, 2**31 - 1), (2**31 - 1, 273)))
        texts = [self.plot_text(separator or ".") for _ in range(4)]
        return {"op": "draw", "width": width, "height": height, "texts": texts}

    def plot_text(self, separator):
        """Offsets and points near the 32-bit limit (about 6.9273660E7 on the 321-pixel area),
        beyond it (1E8) and near the 64-bit limit (about 3E17)."""
        r = self.random
        if r.random() < 0.1:
            text = "%s692736%02d.%s" % (r.choice(("", "-")), r.randrange(100), self.digits(3))
            return replace_separator(text, separator)
        if r.random() < 0.4:
            power = r.choice((7, 8, 9, 16, 17, 18))
            text = "%s%d.%sE%d" % (r.choice(("", "-")), r.randrange(1, 10), self.digits(8), power)
            return replace_separator(text, separator)
        return self.operand_text(separator)

    def expression(self, separator):
        """A function of the expression language, or a power, of operands that reach all its
        ranges: MPC's correctly rounded results, their overflow, underflow and poles."""
        r = self.random

        def operand():
            return "(%s+%si)" % (self.operand_text(separator or "."),
                                 self.operand_text(separator or "."))

        if r.random() < 0.2:
            return {"op": "eval", "text": "%s^%s" % (operand(), operand())}
        return {"op": "eval", "text": "%s(%s)" % (r.choice(EXPRESSION_FUNCTIONS), operand())}

    def malformed(self, _separator):
        return self.random.choice((
            '{"op":"add","texts":["1","2","3"]}', '{"op":"nope"}', '[1,2]', 'not json', '',
            '{"op":"parse","text":5}', '{"op":"format","double":"12"}',
            '{"op":"parse","text":"1","separator":"ab"}', '{"op":"parse","text":"1","extra":1}',
            '{"op":"draw","width":-1,"height":5,"texts":["1","1","1","1"]}',
            '{"op":"draw","width":1.5,"height":5,"texts":["1","1","1","1"]}',
            '{"op":"draw","width":321.0,"height":1e30,"texts":["1","1","1","1"]}',
            '{"op":"draw","width":1e400,"height":-0.0,"texts":["1","1","1","1"]}',
            '{"op":"draw","width":2147483648,"height":273,"texts":["1","1","1","1"]}',
            '{"op":"trig","texts":["1"]}'))


# name: (generator, weight)
REQUEST_KINDS = {
    "parse": (Sample.parse, 30),
    "format": (Sample.format, 15),
    "arithmetic": (Sample.arithmetic, 35),
    "trig": (Sample.trig, 10),
    "draw": (Sample.draw, 9),
    "expression": (Sample.expression, 15),
    "malformed": (Sample.malformed, 1),
}

# The batch operations whose requests of each kind are meant to succeed now and then.
KIND_OPS = {"parse": ("parse",), "format": ("format",), "arithmetic": ARITHMETIC_OPS,
            "trig": ("trig",), "draw": ("draw",), "expression": ("eval",), "malformed": ()}


def request_lines(seed, count, kinds):
    sample = Sample(seed)
    names = sorted(kinds)
    weights = [REQUEST_KINDS[name][1] for name in names]
    for _ in range(count):
        name = sample.random.choices(names, weights)[0]
        separator = sample.separator()
        request = REQUEST_KINDS[name][0](sample, separator)
        if isinstance(request, str):
            yield request
            continue
        if separator is not None:
            request["separator"] = separator
        yield json.dumps(request, ensure_ascii=sample.random.random() < 0.5,
                         separators=(",", ":"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=0)
    parser.add_argument("--count", type=int, default=0)
    parser.add_argument("--ops", default=",".join(REQUEST_KINDS),
                        help="request kinds to include (comma separated): " +
                        ", ".join(REQUEST_KINDS))
    parser.add_argument("--list-ops", action="store_true",
                        help="print the batch operations that these kinds send, and stop")
    args = parser.parse_args()
    kinds = [kind for kind in args.ops.split(",") if kind]
    unknown = [kind for kind in kinds if kind not in REQUEST_KINDS]
    if unknown:
        parser.error("unknown request kinds: " + ", ".join(unknown))
    if args.list_ops:
        print(",".join(op for kind in kinds for op in KIND_OPS[kind]))
        return
    out = sys.stdout.buffer
    for line in request_lines(args.seed, args.count, kinds):
        out.write(line.encode("utf-8") + b"\n")


if __name__ == "__main__":
    main()
