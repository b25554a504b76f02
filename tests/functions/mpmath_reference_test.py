#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The functions of the expression language and its power against mpmath, an independent
reference at high precision: every result must be mpmath's value with each part rounded to the
nearest double (ties to even, subnormals on their grid), or the error the language names for it.
The functions of angles in degrees, the logarithm to a base, the n-th root and the phasor are
checked the same way, with their exact points (sin 30°, cos 90°, log(8, 2), root(-8, 3)) too.

The arguments are random over the whole double range, over a middle range where few results
overflow, and at special points (integers, +-1, +-i, zeros of either sign), from a fixed seed
that is printed; the points on the branch cuts are checked with zero parts of both signs, since
mpmath has no signed zeros and takes the side that the language promises.

Usage: mpmath_reference_test.py FUNCTION_ANSWERS [--cases N] [--seed S]
"""
import argparse
import math
import random
import struct
import subprocess
import sys

import mpmath
from mpmath import mp

FUNCTIONS = {
    "sqrt": mpmath.sqrt,
    "exp": mpmath.exp,
    "ln": mpmath.log,
    "log": mpmath.log,
    "log10": mpmath.log10,
    "sin": mpmath.sin,
    "cos": mpmath.cos,
    "tan": mpmath.tan,
    "sinh": mpmath.sinh,
    "cosh": mpmath.cosh,
    "tanh": mpmath.tanh,
    "asin": mpmath.asin,
    "acos": mpmath.acos,
    "atan": mpmath.atan,
    "asinh": mpmath.asinh,
    "acosh": mpmath.acosh,
    "atanh": mpmath.atanh,
    "abs": lambda z: abs(z),
    "arg": mpmath.arg,
    "conj": mpmath.conj,
    "re": mpmath.re,
    "im": mpmath.im,
}


class Invalid(Exception):
    """The language's EInvalidOp."""


def degrees_to_radians(z):
    return z * mp.pi / 180


def radians_to_degrees(z):
    return z * 180 / mp.pi


def tangent_in_degrees(z):
    # A pole at an odd multiple of 90°, where mpmath gives a large finite value.
    if z.imag == 0 and (z.real - 90) % 180 == 0:
        raise ZeroDivisionError
    return mpmath.tan(degrees_to_radians(z))


ANGLE_FUNCTIONS = {
    "sind": lambda z: mpmath.sin(degrees_to_radians(z)),
    "cosd": lambda z: mpmath.cos(degrees_to_radians(z)),
    "tand": lambda z: tangent_in_degrees(z),
    "cisd": lambda z: mpmath.expj(degrees_to_radians(z)),
    "cis": mpmath.expj,
    "asind": lambda z: radians_to_degrees(mpmath.asin(z)),
    "acosd": lambda z: radians_to_degrees(mpmath.acos(z)),
    "atand": lambda z: radians_to_degrees(mpmath.atan(z)),
    "argd": lambda z: radians_to_degrees(mpmath.arg(z)),
    "deg": radians_to_degrees,
    "rad": degrees_to_radians,
}


def log_to_base(z, b):
    if b == 1:
        if z == 1:
            raise Invalid
        raise ZeroDivisionError
    if z == 0 or b == 0:
        raise ZeroDivisionError
    return mpmath.log(z) / mpmath.log(b)


def root(z, n):
    n = int(n.real)
    if z == 0:
        if n > 0:
            return mpmath.mpc(0)
        raise ZeroDivisionError
    return mpmath.exp(mpmath.log(z) / n)


TWO_ARGUMENTS = {
    "logb": log_to_base,
    "root": root,
    "polar": lambda r, t: r * mpmath.expj(t),
    "polard": lambda r, t: r * mpmath.expj(degrees_to_radians(t)),
}

# Exact values, poles and the points where a part is exactly 0, in degrees or with a base.
ANGLE_POINTS = [
    ("sind", 30.0, 0.0), ("sind", 180.0, 0.0), ("sind", -210.0, 0.0), ("cosd", 90.0, 0.0),
    ("cosd", 60.0, 0.0), ("tand", 45.0, 0.0), ("tand", -135.0, 0.0), ("sind", 1e22, 0.0),
    ("sind", 90.0, 2.0), ("cosd", 90.0, -1e-300), ("cosd", 180.0, 3.5), ("tand", 90.0, 1e-300),
    ("tand", 30.0, 22000.0), ("cisd", 90.0, 0.0), ("cisd", -45.0, 1.0), ("asind", 0.5, 0.0),
    ("asind", 2.0, 0.0), ("acosd", -1.0, 0.0), ("acosd", 0.5, 0.0), ("atand", 1.0, 0.0),
    ("argd", -1.0, 0.0), ("argd", 0.0, -2.0), ("argd", 1.0, 1.0), ("deg", math.pi, 0.0),
    ("rad", 180.0, -90.0),
]
TWO_ARGUMENT_POINTS = [
    ("logb", 8.0, 0.0, 2.0, 0.0), ("logb", 1000.0, 0.0, 10.0, 0.0), ("logb", -8.0, 0.0, 2.0, 0.0),
    ("logb", 1.0, 0.0, 7.0, 0.0), ("logb", 0.0, 1.0, 0.0, 1.0), ("logb", -4.0, 0.0, 0.0, 2.0),
    ("logb", 1.0, 0.0, 1.0, 0.0), ("logb", 3.0, 0.0, 1.0, 0.0), ("root", 16.0, 0.0, 4.0, 0.0),
    ("root", -8.0, 0.0, 3.0, 0.0), ("root", -4.0, 0.0, 2.0, 0.0), ("root", 0.0, 2.0, 2.0, 0.0),
    ("root", 27.0, 0.0, -3.0, 0.0), ("root", 2.0, 0.0, 1e18, 0.0), ("root", 0.0, 0.0, -2.0, 0.0),
    ("root", -1.0, 0.0, -1.0, 0.0), ("polard", 2.0, 0.0, 90.0, 0.0),
    ("polard", 10.0, 0.0, 30.0, 0.0), ("polar", 2.0, 0.0, math.pi, 0.0),
]


def power(z, w):
    # The language's own rule at 0, which mpmath leaves open: 0^0 = 1, 0^w = 0 for Re w > 0,
    # a pole otherwise.
    if z == 0:
        if w == 0:
            return mpmath.mpc(1)
        if w.real > 0:
            return mpmath.mpc(0)
        raise ZeroDivisionError
    return mpmath.power(z, w)


# The cuts of the table, each point with its value's side fixed whatever the sign of its zero.
CUT_POINTS = [
    ("sqrt", -4.0, 0.0), ("ln", -1.0, 0.0), ("log", -2.5, 0.0), ("log10", -100.0, 0.0),
    ("arg", -1.0, 0.0), ("asin", -2.0, 0.0), ("asin", 2.0, 0.0), ("acos", -2.0, 0.0),
    ("acos", 2.0, 0.0), ("atanh", -2.0, 0.0), ("atanh", 2.0, 0.0), ("acosh", 0.5, 0.0),
    ("acosh", -2.0, 0.0), ("acosh", -0.5, 0.0), ("atan", 0.0, 2.0), ("atan", 0.0, -2.0),
    ("asinh", 0.0, 2.0), ("asinh", 0.0, -2.0), ("sqrt", -1e-320, 0.0), ("ln", -1e300, 0.0),
]
# Where tan and tanh are flat: a part of e^-(3 10^8) beside a part of 1.
FLAT_POINTS = [("tanh", 1.6066e8, -145480.0), ("tan", -3.0, -1e8), ("tanh", -400.0, 1.0),
               ("tan", 2.0, 399.9), ("tanh", 20.0, 0.7)]
POWER_CUT_POINTS = [(-8.0, 0.0, 1 / 3, 0.0), (-1.0, 0.0, 0.5, 0.0), (-2.0, 0.0, 0.0, 1.0)]


def hex_of(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def rounded_part(x):
    """An mpf rounded to the nearest double, ties to even, on the subnormal grid below 2^-1022;
    None beyond the double range."""
    if x == 0:
        return 0.0
    sign, man, exp, bits = x._mpf_
    if exp + bits - 1 >= 1024:
        return None
    if exp + bits - 1 < -1076:  # below half the smallest subnormal
        return 0.0
    quantum = max(exp + bits - 1 - 52, -1074)  # the double's spacing at x
    shift = exp - quantum
    if shift >= 0:
        n = man << shift
    else:
        n = man >> -shift
        rest = man - (n << -shift)
        half = 1 << (-shift - 1)
        if rest > half or (rest == half and n & 1):
            n += 1
    if n.bit_length() + quantum > 1024:
        return None
    return math.ldexp(-n if sign else n, quantum)


def expected_at(function, arguments, precision):
    mp.prec = precision
    values = [mpmath.mpc(re, im) for re, im in arguments]
    try:
        value = mpmath.mpc(function(*values))
    except ZeroDivisionError:
        return "EZeroDivide"
    except Invalid:
        return "EInvalidOp"
    if not (mpmath.isfinite(value.real) and mpmath.isfinite(value.imag)):
        return "EZeroDivide"  # mpmath's value at a pole of a finite argument
    re, im = rounded_part(value.real), rounded_part(value.imag)
    if re is None or im is None:
        return "EOverflow"
    return hex_of(re) + " " + hex_of(im)


def expected(function, arguments):
    """mpmath's answer, at a precision raised until two in a row round alike. mpmath bounds the
    error of a part by the size of the whole value or of its arguments, not of the part, so the
    first precision spans the whole double range: a part of 2^-1074 beside one of 2^1024."""
    precision = 3072
    answer = expected_at(function, arguments, precision)
    while precision < 50000:
        precision *= 2
        again = expected_at(function, arguments, precision)
        if again == answer:
            return answer
        answer = again
    raise RuntimeError("mpmath does not settle at %r" % (arguments,))


def random_double(rng):
    kind = rng.randrange(6)
    if kind == 0:  # any finite double, subnormals and the largest included
        bits = rng.randrange(0x7FF0000000000000)
        value = struct.unpack("<d", struct.pack("<Q", bits))[0]
    elif kind == 1:  # where most results fit a double
        value = math.ldexp(rng.random() + 0.5, rng.randrange(-40, 11))
    elif kind == 2:  # integers and halves: exact results, +-1 and the cuts' ends
        value = rng.randrange(-8, 9) / rng.choice([1, 2])
    elif kind == 3:  # next to 1, where ln, acosh and atanh cancel
        value = 1.0 + rng.randrange(-64, 65) * 2.0**-52
    elif kind == 4:  # where exp, cosh and sinh give subnormals and overflow
        value = rng.uniform(708.0, 746.0)
    else:  # large, but not beyond exp's underflow in MPFR's range: parts of e^-10^8
        value = math.ldexp(rng.random() + 0.5, rng.randrange(0, 40))
    return -value if rng.randrange(2) else value


def random_complex(rng):
    re, im = random_double(rng), random_double(rng)
    choice = rng.randrange(6)
    if choice == 0:
        im = rng.choice([0.0, -0.0])
    elif choice == 1:
        re = rng.choice([0.0, -0.0])
    return re, im


def near_unit_circle(rng):
    """A point whose modulus lies within 2^-k of 1, where ln's real part cancels."""
    angle = rng.uniform(-math.pi, math.pi)
    modulus = 1.0 + rng.uniform(-1.0, 1.0) * 2.0 ** -rng.randrange(1, 50)
    return modulus * math.cos(angle), modulus * math.sin(angle)


def cases(count, rng):
    for name in FUNCTIONS:
        for _ in range(count):
            yield name, [random_complex(rng)]
    # GNU MPC 1.3.1 misrounds ln there about once in a thousand points; the long run's share is
    # capped, mpmath being slow there.
    for name in ("ln", "log10"):
        for _ in range(min(count * 50, 10000)):
            yield name, [near_unit_circle(rng)]
    for _ in range(count * 2):
        yield "^", [random_complex(rng), random_complex(rng)]
    for name, re, im in CUT_POINTS:
        yield name, [(re, im)]
        yield name, [(re, -im) if im == 0 else (-0.0, im)]
    for name, re, im in FLAT_POINTS:
        yield name, [(re, im)]
    for re, im, wre, wim in POWER_CUT_POINTS:
        yield "^", [(re, im), (wre, wim)]
        yield "^", [(re, -im), (wre, wim)]
    for z in [(0.0, 0.0), (-0.0, -0.0)]:  # the rule at 0
        for w in [(0.0, 0.0), (2.5, -1.0), (-1.0, 0.0), (0.0, 3.0)]:
            yield "^", [z, w]
    # Whole exponents take a faster path of their own.
    for _ in range(count):
        yield "^", [random_complex(rng), (float(rng.randint(-60, 60)), 0.0)]
    for name in ANGLE_FUNCTIONS:
        for _ in range(count):
            yield name, [random_complex(rng)]
        for _ in range(count):  # whole degrees, where the exact values lie
            yield name, [(float(rng.randrange(-720, 721, 15)), rng.choice([0.0, random_double(rng)]))]
    for name in ("logb", "polar", "polard"):
        for _ in range(count):
            yield name, [random_complex(rng), random_complex(rng)]
    for _ in range(count * 2):
        degree = rng.choice([rng.randint(-12, 12) or 2, rng.randint(-2**40, 2**40) or 3])
        yield "root", [random_complex(rng), (float(degree), 0.0)]
    for name, re, im in ANGLE_POINTS:
        yield name, [(re, im)]
    for name, re, im, wre, wim in TWO_ARGUMENT_POINTS:
        yield name, [(re, im), (wre, wim)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("--cases", type=int, default=40, help="random cases per function")
    parser.add_argument("--seed", type=int, default=20261217)
    options = parser.parse_args()
    print("seed %d, %d random cases per function" % (options.seed, options.cases))
    rng = random.Random(options.seed)
    requests = list(cases(options.cases, rng))
    lines = "".join(
        name + " " + " ".join(hex_of(part) for z in arguments for part in z) + "\n"
        for name, arguments in requests
    )
    result = subprocess.run([options.tool], input=lines, capture_output=True, text=True,
                            check=True)
    answers = result.stdout.splitlines()
    if len(answers) != len(requests):
        sys.exit("%d answers for %d requests" % (len(answers), len(requests)))
    failures = 0
    for (name, arguments), answer in zip(requests, answers):
        function = {"^": power, **FUNCTIONS, **ANGLE_FUNCTIONS, **TWO_ARGUMENTS}[name]
        want = expected(function, arguments)
        if answer != want:
            failures += 1
            if failures <= 20:
                print("%s%r: engine %s, mpmath %s" % (name, arguments, answer, want))
    print("%d cases, %d differ" % (len(requests), failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
