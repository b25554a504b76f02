# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of hyperbolic_kernel.cpp's series for sinh x, 2^-300 <= |x| < 2^-8, each operation
# rounded to nearest in binary64 (for x < 0 every operation gives the negated value: the same
# relative error). fastTwoSum(x, tail) is exact (double_double.h). The series' approximation
# error comes from sinh_polynomial.sollya: s(x) = sinh x (1 + e), |e| <= 2^-72, so sinh x =
# s(x) (1 + ea) with |ea| <= 2^-72 / (1 - 2^-72).
#
# Proven: kSinhRelativeError = 2^-69 bounds |R - sinh x| / |sinh x|.

@rnd = float<ieee_64, ne>;

h3 = 0x1.5555555555555p-3;
h5 = 0x1.1111111111111p-7;
h7 = 0x1.a01a01a01a01ap-13;
h9 = 0x1.71de3a556c734p-19;
u = rnd(x * x);
p = rnd(h3 + rnd(u * rnd(h5 + rnd(u * rnd(h7 + rnd(u * h9))))));
cube = rnd(u * x);
tail = rnd(cube * p);
R = x + tail;

xx = x * x;
Q = h3 + xx * (h5 + xx * (h7 + xx * h9));
Tx = x * xx * Q;
S0 = x + Tx;
Ex = S0 * (1 + ea);

{ x in [1b-300, 1b-8] /\ |ea| <= 0x1.0001p-72
  -> |(R - Ex) / Ex| <= 1b-69 }

(R - Ex) / Ex -> ((tail - Tx) / Tx * (Tx / S0) - ea) / (1 + ea);
Tx / S0 -> xx * Q / (1 + xx * Q);
(tail - Tx) / Tx -> ((tail - cube * p) / (cube * p) + 1) * ((cube - u * x) / (u * x) + 1)
                    * ((u - xx) / xx + 1) * ((p - Q) / Q + 1) - 1;
