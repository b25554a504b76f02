# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of modulus_kernel.cpp: sqrt(x^2 + y^2) for the parts scaled so that the larger, x,
# lies in [1, 2] and the smaller, y, in [2^-450, x] (y in [0, 2] here, a wider range), each
# operation rounded to nearest in binary64 (the square root too, as IEEE 754 requires of
# std::sqrt), twoProduct and twoSum exact (double_double.h: every square lies above 2^-900).
# Scaling by a power of 2 changes no rounding while nothing leaves the normal range; the
# smaller ratios return the larger part (modulus_kernel.cpp), the scaled-back low part among the
# subnormals errs by 2^-1075 at most: both far inside the bound.
#
# With V the result, Q = x^2 + y^2 and S = sqrt(Q) (S^2 = Q, a hypothesis Gappa needs told),
#   V - S = (lo - d/(2h)) + (d - (Q - h^2))/(2h) - (S^2 - Q)/(2h) + (S - h)^2/(2h).
#
# Proven: kModulusRelativeError = 2^-98 bounds |V - S| / S.

@rnd = float<ieee_64, ne>;

pxh = rnd(x * x);
pxl = x * x - pxh;
pyh = rnd(y * y);
pyl = y * y - pyh;
qh = rnd(pxh + pyh);
ql0 = pxh + pyh - qh;
ql = rnd(ql0 + rnd(pxl + pyl));
h = rnd(sqrt(qh));
rh = rnd(h * h);
rl = h * h - rh;
e1 = rnd(qh - rh);
e2 = rnd(e1 - rl);
d = rnd(e2 + ql);
lo = rnd(d / rnd(2 * h));
V = h + lo;

Q = x * x + y * y;
S = sqrt(Q);

{ x in [1, 2] /\ y in [0, 2] /\ S * S - Q in [0, 0] -> |(V - S) / S| <= 1b-98 }

(V - S) / S -> ((lo - d / (2 * h)) + (d - (Q - h * h)) / (2 * h) - (S * S - Q) / (2 * h)
                + (S - h) * (S - h) / (2 * h)) / S;
d - (Q - h * h) -> (d - (e2 + ql)) + (e2 - (e1 - rl)) + (e1 - (qh - rh))
                   + (ql - (ql0 + pxl + pyl));
ql - (ql0 + pxl + pyl) -> (ql - (ql0 + rnd(pxl + pyl))) + (rnd(pxl + pyl) - (pxl + pyl));
S - h -> (S - sqrt(qh)) + (sqrt(qh) - h);
