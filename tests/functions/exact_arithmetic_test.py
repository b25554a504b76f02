#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The four operators of the expression language and its whole powers against exact rational
arithmetic: both parts of z + w, z - w, z * w, z / w and z^n must be the exact value at the stored
pairs rounded once to the nearest double (ties to even, subnormals on their grid), or the error
the language names.

The reference is Python's fractions.Fraction, whose float() divides two integers with correct
rounding, subnormals and the overflow threshold included; it shares nothing with GNU MPC. The
operands are random doubles over the whole range, subnormals, doubles around the thresholds where
a product or a quotient overflows or leaves the normal range, halfway cases of a sum, the
quotients that the window's division gets wrong, pairs whose products nearly cancel, and whole
powers of ordinary and extreme bases, from a fixed seed that is printed.

Usage: exact_arithmetic_test.py FUNCTION_ANSWERS [--cases N] [--seed S]
"""
import argparse
import math
import random
import struct
import sys
from fractions import Fraction

from answer_check import check_answers, hex_of

SMALLEST_SUBNORMAL = math.ldexp(1.0, -1074)
SMALLEST_NORMAL = math.ldexp(1.0, -1022)
LARGEST = sys.float_info.max


def exact_power(z, n):
    a, b = Fraction(z[0]), Fraction(z[1])
    if a == 0 and b == 0:
        if n < 0:
            raise ZeroDivisionError("EZeroDivide")
        return Fraction(0), Fraction(0)
    re, im = Fraction(1), Fraction(0)
    for _ in range(abs(n)):
        re, im = re * a - im * b, re * b + im * a
    if n > 0:
        return re, im
    norm = re * re + im * im
    return re / norm, -im / norm


def exact(operator, z, w):
    if operator == "^":
        return exact_power(z, int(w[0]))
    a, b = Fraction(z[0]), Fraction(z[1])
    c, d = Fraction(w[0]), Fraction(w[1])
    if operator == "+":
        return a + c, b + d
    if operator == "-":
        return a - c, b - d
    if operator == "*":
        return a * c - b * d, a * d + b * c
    if c == 0 and d == 0:
        raise ZeroDivisionError("EInvalidOp" if a == 0 and b == 0 else "EZeroDivide")
    norm = c * c + d * d
    return (a * c + b * d) / norm, (b * c - a * d) / norm


def rounded(part):
    """The Fraction rounded once to the nearest double; a zero part is +0."""
    value = float(part)  # raises OverflowError beyond the double range
    return 0.0 if value == 0 else value


def expected(operator, z, w):
    try:
        re, im = exact(operator, z, w)
        return hex_of(rounded(re)) + " " + hex_of(rounded(im))
    except ZeroDivisionError as error:
        return str(error)
    except OverflowError:
        return "EOverflow"


def random_double(rng):
    kind = rng.randrange(7)
    if kind == 0:  # any finite double
        value = struct.unpack("<d", struct.pack("<Q", rng.randrange(0x7FF0000000000000)))[0]
    elif kind == 1:  # subnormal
        value = rng.randrange(1, 1 << 52) * SMALLEST_SUBNORMAL
    elif kind == 2:  # just above the normal range's bottom
        value = SMALLEST_NORMAL * (1 + rng.randrange(1 << 20) * 2.0**-52)
    elif kind == 3:  # around the square root of the largest, where |w|^2 overflows
        value = math.ldexp(rng.random() + 0.5, rng.randrange(500, 530))
    elif kind == 4:  # around the square root of the smallest, where |w|^2 underflows
        value = math.ldexp(rng.random() + 0.5, rng.randrange(-560, -500))
    elif kind == 5:  # next to the largest
        value = LARGEST - rng.randrange(1 << 10) * math.ldexp(1.0, 971)
    else:  # where most results fit
        value = math.ldexp(rng.random() + 0.5, rng.randrange(-40, 41))
    return -value if rng.randrange(2) else value


def random_complex(rng):
    re, im = random_double(rng), random_double(rng)
    choice = rng.randrange(5)
    if choice == 0:
        im = 0.0
    elif choice == 1:
        re = 0.0
    return re, im


# Rows that a wrong method of rounding, or the window's division, gets wrong.
EDGE_ROWS = [
    ("/", (1.0, 0.0), (1e-160, 0.0)),
    ("/", (1e200, 0.0), (1e200, 0.0)),
    ("/", (1e300, 1e300), (1e300, 1e300)),
    ("/", (1e-300, 0.0), (1e-300, 0.0)),
    ("/", (2.0, 0.0), (1e-300, 0.0)),
    ("/", (1.0, 0.0), (1e155, 0.0)),
    ("/", (1.0, 0.0), (0.0, 0.0)),
    ("/", (0.0, 2.0), (0.0, 0.0)),
    ("/", (0.0, 0.0), (0.0, 0.0)),
    ("/", (0.0, 0.0), (5.0, 1.0)),
    ("/", (1.0, 2.0), (3.0, 4.0)),
    ("/", (LARGEST, LARGEST), (SMALLEST_SUBNORMAL, SMALLEST_SUBNORMAL)),
    ("/", (SMALLEST_SUBNORMAL, 0.0), (LARGEST, LARGEST)),
    ("/", (SMALLEST_SUBNORMAL, SMALLEST_SUBNORMAL), (2.0, 0.0)),  # a subnormal's tie: to even
    ("/", (3 * SMALLEST_SUBNORMAL, 0.0), (2.0, 0.0)),
    ("*", (LARGEST, 0.0), (1.0 + 2.0**-52, 0.0)),
    ("*", (LARGEST, LARGEST), (0.5, 0.5)),  # the real part cancels, the imaginary one fits
    ("*", (1e300, 1e300), (1e300, -1e300)),
    ("*", (SMALLEST_NORMAL, 0.0), (1.0 - 2.0**-53, 0.0)),  # a tie on the subnormal grid
    # Rounded to 53 bits first and then onto the subnormal grid, these would be a unit off.
    ("*", (float.fromhex("0x0.7764e98f2a0a3p-1022"), 0.0), (float.fromhex("0x1.885c77204e52dp-1"), 0.0)),
    ("/", (float.fromhex("0x0.a9436390ef51ep-1022"), 1.0), (float.fromhex("0x1.7ff3187c56473p+0"), 0.0)),
    ("*", (1.0 + 2.0**-52, 1.0), (1.0 - 2.0**-52, -1.0)),
    ("*", (1.0 + 2.0**-52, 2.0**-60), (1.5, -(2.0**-60))),  # 2^-120 above a tie
    ("*", (1.0 + 2.0**-52, 2.0**-60), (1.5, 2.0**-60)),  # 2^-120 below it
    ("*", (0.1, 0.3), (0.3, 0.1)),  # a real part of exactly 0
    ("^", (0.123456789, 0.123456789), (2.0, 0.0)),  # likewise
    ("^", (1.0 + 2.0**-52, 2.0**-60), (2.0, 0.0)),
    ("*", (0.1, 0.2), (0.3, -0.4)),
    ("+", (1.0, 0.0), (2.0**-53, 0.0)),  # a tie: to even, down
    ("+", (1.0 + 2.0**-52, 0.0), (2.0**-53, 0.0)),  # a tie: to even, up
    ("+", (LARGEST, 0.0), (math.ldexp(1.0, 970), 0.0)),  # the tie at the top overflows
    ("+", (LARGEST, 0.0), (math.ldexp(1.0, 969), 0.0)),
    ("+", (0.1, 0.2), (0.2, 0.1)),
    ("-", (SMALLEST_NORMAL, 1.0), (SMALLEST_SUBNORMAL, 1.0)),
    ("-", (-LARGEST, 0.0), (LARGEST, 0.0)),
    ("-", (1e16, 1.0), (1e16 - 2, 1.0 - 2.0**-53)),
]


def ordinary_complex(rng):
    return tuple(math.ldexp(rng.random() + 0.5, rng.randrange(-30, 31)) * rng.choice((1, -1))
                 for _ in range(2))


def cancelling_pair(rng, operator):
    """z and w whose products a c and b d (for /, a c and -b d) nearly cancel."""
    z = ordinary_complex(rng)
    c = ordinary_complex(rng)[0]
    d = z[0] * c / z[1]
    for _ in range(rng.randrange(3)):
        d = math.nextafter(d, rng.choice((math.inf, -math.inf)))
    return z, (c, -d if operator == "/" else d)


POWERS = [2, 3, -1, -2, 4, 5, -3, 7, 12, -16, 33, 64, -64, 65, 0, 1]


def cases(count, rng):
    yield from EDGE_ROWS
    for operator in "+-*/":
        for _ in range(count):
            yield operator, random_complex(rng), random_complex(rng)
        for _ in range(count // 4):
            yield (operator, ordinary_complex(rng), ordinary_complex(rng))
            yield (operator, *cancelling_pair(rng, operator))
    for _ in range(count // 2):
        n = float(rng.choice(POWERS))
        if abs(n) <= 3 and rng.randrange(2):
            base = random_complex(rng)  # large powers of these would make huge fractions
        else:
            base = ordinary_complex(rng)
        if rng.randrange(3) == 0:
            base = tuple(math.ldexp(part, -math.frexp(part)[1]) for part in base)  # near |z| = 1
        yield "^", base, (n, 0.0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("--cases", type=int, default=3000, help="random cases per operator")
    parser.add_argument("--seed", type=int, default=20261231)
    options = parser.parse_args()
    print("seed %d, %d random cases per operator" % (options.seed, options.cases))
    requests = list(cases(options.cases, random.Random(options.seed)))
    check_answers(options.tool, [(operator, [z, w]) for operator, z, w in requests],
                  lambda operator, operands: expected(operator, *operands), "exact")


if __name__ == "__main__":
    main()
