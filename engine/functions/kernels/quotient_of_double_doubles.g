# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of the quotient of two double-doubles (double_double_roots.cpp), N = nh + nl by
# D = dh + dl, each scaled by a power of 2 into [1, 2] and made positive (which changes no
# rounding while nothing leaves the normal range), each operation rounded to nearest in binary64,
# the division too (IEEE 754), twoProduct and fastTwoSum exact (double_double.h). With
# Q = qh + ql,
#   Q - N/D = (ql - (N - qh D)/dh) + (N - qh D) dl / (dh D).
#
# Proven: kQuotientOfDoubleDoublesRelativeError = 2^-100 bounds |Q - N/D| / |N/D|.

@rnd = float<ieee_64, ne>;
qh = rnd(nh / dh);
ph = rnd(qh * dh);
pl = qh * dh - ph;
r1 = rnd(nh - ph);
r2 = rnd(r1 - pl);
r3 = rnd(r2 + nl);
r4 = rnd(r3 - rnd(qh * dl));
ql = rnd(r4 / dh);
Q = qh + ql;
N = nh + nl;
D = dh + dl;
{ nh in [1, 2] /\ |nl| <= 1b-52 /\ dh in [1, 2] /\ |dl| <= 1b-52
  -> |(Q - N / D) / (N / D)| <= 1b-100 }
Q - N / D -> (ql - (N - qh * D) / dh) + (N - qh * D) * dl / (dh * D);
ql - (N - qh * D) / dh -> (ql - r4 / dh) + (r4 - (N - qh * D)) / dh;
r4 - (N - qh * D) -> (r4 - (r3 - rnd(qh * dl))) + (r3 - (r2 + nl)) + (r2 - (r1 - pl))
                     + (r1 - (nh - ph)) - (rnd(qh * dl) - qh * dl);
N - qh * D -> dh * (nh / dh - qh) + nl - qh * dl;
