# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of colour_modulus_kernel.cpp over its whole domain: the larger part scaled to a in
# [1, 2] (exact: a power of 2 times a normal double in the normal range), the smaller to B in
# [0, 2] (taken wider than B <= a), rounded to b: exact but where B falls among the subnormals,
# which the rounding below covers. Each operation rounds to nearest in binary64 (the square root
# too, as IEEE 754 requires of std::sqrt). S is the exact modulus in that scale. Gappa needs no
# hint: it bounds each rounding from its operand's range and carries the sum's relative error
# through the square root itself.
#
# Proven: kColourModulusError = 2^-50 bounds |m - S|.

@rnd = float<ieee_64, ne>;

b = rnd(B);
q = rnd(rnd(a * a) + rnd(b * b));
m = rnd(sqrt(q));

Q = a * a + B * B;
S = sqrt(Q);

{ a in [1, 2] /\ B in [0, 2] -> |m - S| <= 1b-50 }

