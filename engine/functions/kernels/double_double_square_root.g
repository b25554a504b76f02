# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of squareRoot (double_double_roots.cpp) for t = th + tl scaled by a power of 4 into
# th in [1, 4], |tl| <= 2^-51 (scaling by 4^k halves into 2^k exactly and changes no rounding
# while nothing leaves the normal range), each operation rounded to nearest in binary64, the
# square root too (IEEE 754), twoProduct and fastTwoSum exact (double_double.h). S = sqrt(T) and
# R = sqrt(th): Gappa is told S^2 = T and R^2 = th. With d the computed t - h^2,
#   V - S = (lo - d/(2h)) + (d - (T - h^2))/(2h) - (S^2 - T)/(2h) + (S - h)^2/(2h).
#
# Proven: kSquareRootRelativeError = 2^-100 bounds |V - S| / S.

@rnd = float<ieee_64, ne>;
h = rnd(sqrt(th));
rh = rnd(h * h);
rl = h * h - rh;
e1 = rnd(th - rh);
e2 = rnd(e1 - rl);
d = rnd(e2 + tl);
lo = rnd(d / rnd(2 * h));
V = h + lo;
T = th + tl;
S = sqrt(T);
R = sqrt(th);
{ th in [1, 4] /\ |tl| <= 1b-51 /\ S * S - T in [0, 0] /\ R * R - th in [0, 0] /\ S in [0.99, 2.01]
  -> |(V - S) / S| <= 1b-100 }
(V - S) / S -> ((lo - d / (2 * h)) + (d - (T - h * h)) / (2 * h) - (S * S - T) / (2 * h)
                + (S - h) * (S - h) / (2 * h)) / S;
d - (T - h * h) -> (d - (e2 + tl)) + (e2 - (e1 - rl)) + (e1 - (th - rh));
S - h -> ((S * S - T) + (T - h * h)) / (S + h);
T - h * h -> (R - h) * (R + h) - (R * R - th) + tl;
