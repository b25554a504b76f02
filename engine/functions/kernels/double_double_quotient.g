# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of quotient (double_double_roots.cpp) for y and D = dh + dl scaled by powers of 2
# into [1, 2] (which changes no rounding while nothing leaves the normal range), each operation
# rounded to nearest in binary64, the division too (IEEE 754), twoProduct and fastTwoSum exact
# (double_double.h). With Q = qh + ql,
#   Q - y/D = (ql - (y - qh D)/dh) + (y - qh D) dl / (dh D).
#
# Proven: kQuotientRelativeError = 2^-100 bounds |Q - y/D| / (y/D).

@rnd = float<ieee_64, ne>;
qh = rnd(y / dh);
ph = rnd(qh * dh);
pl = qh * dh - ph;
r1 = rnd(y - ph);
r2 = rnd(r1 - pl);
r3 = rnd(r2 - rnd(qh * dl));
ql = rnd(r3 / dh);
Q = qh + ql;
D = dh + dl;
{ y in [1, 2] /\ dh in [1, 2] /\ |dl| <= 1b-52 -> |(Q - y / D) / (y / D)| <= 1b-100 }
Q - y / D -> (ql - (y - qh * D) / dh) + (y - qh * D) * dl / (dh * D);
ql - (y - qh * D) / dh -> (ql - r3 / dh) + (r3 - (y - qh * D)) / dh;
r3 - (y - qh * D) -> (r3 - (r2 - rnd(qh * dl))) + (r2 - (r1 - pl)) + (r1 - (y - ph)) - (rnd(qh * dl) - qh * dl);
y - qh * D -> dh * (y / dh - qh) - qh * dl;
