# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of sqrt(x + iy) in fast_complex_functions.cpp, from its pieces' proven bounds:
#   w = sqrt(t), t = (|z| + |x|)/2: the part sqrt gives as a root,
#   v = |y| / (2 w): the other part.
# The modulus mh + ml = |z| (1 + e1), |e1| <= 2^-98 (modulus_kernel.g); t's double-double sum
# twoSum(mh, a) with a = |x| <= |z| and the low parts' rounding, scaled by a power of 2 so that
# mh lies in [1, 2] (halving is exact); squareRoot of t within 2^-100 (e3,
# double_double_square_root.g); quotient within 2^-100 (e4, double_double_quotient.g). Et is
# t's relative error, R = sqrt(1 + Et) (Gappa is told R^2 = 1 + Et), W = w's computed value over
# the exact one, Vr the same for v.
#
# Proven: kSqrtRootPartError = 2^-98 bounds |W - 1|, and
# Proven: kSqrtQuotientPartError = 2^-97 bounds |Vr - 1|.

@rnd = float<ieee_64, ne>;
sh = rnd(mh + a);
sl = mh + a - sh;
lo = rnd(sl + ml);
T2 = sh + lo;
M = (mh + ml) / (1 + e1);
Et = (T2 - (M + a)) / (M + a);
R = sqrt(1 + Et);
W = R * (1 + e3);
Vr = (1 + e4) / W;
{ mh in [1, 2] /\ |ml| <= 1b-52 /\ a in [0, 2] /\ a / M in [0, 1] /\ |e1| <= 1b-98 /\ |e3| <= 1b-100 /\ |e4| <= 1b-100 /\ R * R - (1 + Et) in [0, 0] /\ R >= 0
  -> |Et| <= 1b-97 /\ |W - 1| <= 1b-98 /\ |Vr - 1| <= 1b-97 }
Et -> (lo - (sl + ml)) / (M + a) + e1 * (M / (M + a));
M / (M + a) -> 1 / (1 + a / M);
W - 1 -> (R - 1) * (1 + e3) + e3;
R - 1 -> ((R * R - (1 + Et)) + Et) / (R + 1);
Vr - 1 -> (e4 - (W - 1)) / W;
