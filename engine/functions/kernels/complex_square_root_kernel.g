# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of complex_square_root_kernel.h's parts, from its pieces' proven bounds:
#   w = sqrt(t), t = (|z| + |x|)/2, the part that is a root; v = |y| / (2 w), the other.
# In the scale where the larger part of z lies in [1, 2): the modulus mh + ml = M (1 + e1), |e1| <=
# 2^-99 and |ml| <= 2^-52 mh (rounded_modulus_double_double.g); t = g (sh + lo + d0) with sh + sl =
# mh + a exactly (fastTwoSum: mh >= 1 has an exponent at least a's, a = |x| < 2), lo = sl + ml
# rounded and g = 1/2 or 1 (the exponent's parity, so that the root scales back by a whole power of
# 2): g's product is exact but where lo falls among the subnormals, and |x|'s scaling but where it
# falls there (a part far below the other); d0 (at most 2^-1074) covers both. The root of t within
# 2^-99 (e3, shared_reciprocal_root.g: its |tl| <= 2^-51 th holds, 2^-53 sh + 2^-52 mh (1 + 2^-52)
# being less, with mh <= sh); the quotient by 2w within 2^-99 (e4, reciprocal_quotient.g). Et is
# t's relative error, R = sqrt(1 + Et) (Gappa is told R^2 = 1 + Et), W = w's computed value over
# the exact one, Vr the same for v.
#
# Proven: kSquareRootPartError = 2^-98 bounds |W - 1|, and
# Proven: kSquareRootQuotientPartError = 2^-97 bounds |Vr - 1|.

@rnd = float<ieee_64, ne>;
sh = rnd(mh + a);
sl = mh + a - sh;
lo = rnd(sl + ml);
T2 = sh + lo + d0;
M = (mh + ml) / (1 + e1);
Et = (T2 - (M + a)) / (M + a);
R = sqrt(1 + Et);
W = R * (1 + e3);
Vr = (1 + e4) / W;
{ mh in [1, 0x1.7p1] /\ |ml / mh| <= 1b-52 /\ a in [0, 2] /\ a / M in [0, 1] /\ |d0| <= 1b-1074
  /\ |e1| <= 1b-99 /\ |e3| <= 1b-99 /\ |e4| <= 1b-99 /\ R * R - (1 + Et) in [0, 0] /\ R >= 0
  -> |Et| <= 1b-98 /\ |W - 1| <= 1b-98 /\ |Vr - 1| <= 1b-97 }
Et -> (lo - (sl + ml)) / (M + a) + d0 / (M + a) + e1 * (M / (M + a));
M / (M + a) -> 1 / (1 + a / M);
W - 1 -> (R - 1) * (1 + e3) + e3;
R - 1 -> ((R * R - (1 + Et)) + Et) / (R + 1);
Vr - 1 -> (e4 - (W - 1)) / W;
ml -> (ml / mh) * mh;
