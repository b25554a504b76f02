# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of log_one_plus_kernel.cpp's polynomial path (logOnePlusSmall), for x = uh with
# 2^-70 <= |x| < 0x1.7p-8 and u = uh + ul normalized, so ul = x w with |w| <= 2^-53.
# Domain: kLogOnePlusTiny = 0x1p-70
# Domain: kLogOnePlusDirect = 0x1.7p-8
#
# The magnitudes span 63 binades, so every value but the polynomial P (which lies in [0.33, 0.34]
# and is evaluated with Gappa's own rounding) is written divided by x, each rounding as
# rnd(t) = t (1 + e) + d with |e| <= 2^-53 and |d| <= 2^-1075 (one of them 0: t normal or not),
# d/x at most 2^-1005 in magnitude. Exact without a rounding: twoProduct(x, x) = sqh + sql with
# sqh = x^2 (1 + e0) (x^2 >= 2^-140, double_double.h); the halvings of sqh and sql (sql is a
# multiple of 2^-244); fastTwoSum(x, -sqh/2) = hi + lo with |lo| <= 2^-53 |hi|, so lo = x v with
# |v| <= 2^-52; and the final fastTwoSum (|hi| far above the rest).
# The exact value is log1p(x + ul) = log1p(x) + theta ul, theta = 1/(1 + xi) for some xi between
# x and x + ul, so |theta - (1 - x)| <= xi^2/(1 + xi) + |ul| <= 2^-14 (th below;
# mean_value_bounds.g, as for logarithm_kernel.g); and
# log1p(x) = p(x) (1 + ea), p(x) = x - x^2/2 + x^3 Pex(x), |ea| <= 2^-70
# (log_one_plus_polynomial.sollya bounds |p/log1p - 1| by 2^-70.4, and e/(1 + e) adds little).
#
# Proven: kLogOnePlusRelativeError = 2^-65 bounds |Res - Lex| / |Lex|.

@rnd = float<ieee_64, ne>;

c3 = 0x1.5555555555555p-2;
c4 = -0.25;
c5 = 0x1.999999999999ap-3;
c6 = -0x1.5555555555555p-3;
c7 = 0x1.2492492492492p-3;
c8 = -0.125;
c9 = 0x1.c71c71c71c71cp-4;
c10 = -0x1.999999999999ap-4;

# The polynomial P at x, computed (its operands lie in [0.3, 0.4] and x is small: absolute
# errors suffice) and exact.
P = rnd(c3 + rnd(x * rnd(c4 + rnd(x * rnd(c5 + rnd(x * rnd(c6 + rnd(x * rnd(c7 + rnd(x * rnd(c8 + rnd(x * rnd(c9 + rnd(x * c10))))))))))))));
Pex = c3 + x * (c4 + x * (c5 + x * (c6 + x * (c7 + x * (c8 + x * (c9 + x * c10))))));

# Every other value divided by x.
sqh = x * (1 + e0);
sql = -x * e0;
m1 = x * sqh * (1 + e1);
tail = m1 * P * (1 + e2);
a1 = w * x * (1 + e3) + d3;
x1 = (w - a1) * (1 + e4) + d4;
x2 = (x1 - sql * 0.5) * (1 + e5) + d5;
small = (x2 + tail) * (1 + e6) + d6;
g = (v + small) * (1 + e7) + d7;
Res = 1 - sqh * 0.5 - v + g;

Lex = (1 - x * 0.5 + x * x * Pex) * (1 + ea) + (1 - x + th) * w;

{ |x| <= 0x1.7p-8 /\ |w| <= 1b-53 /\ |v| <= 1b-52 /\ |th| <= 1b-14 /\ |ea| <= 1b-70
  /\ |e0| <= 1b-53 /\ |e1| <= 1b-53 /\ |e2| <= 1b-53 /\ |e3| <= 1b-53 /\ |e4| <= 1b-53
  /\ |e5| <= 1b-53 /\ |e6| <= 1b-53 /\ |e7| <= 1b-53
  /\ |d3| <= 1b-1005 /\ |d4| <= 1b-1005 /\ |d5| <= 1b-1005 /\ |d6| <= 1b-1005 /\ |d7| <= 1b-1005
  ->
  |(Res - Lex) / Lex| <= 1b-65 }

Res - Lex -> (small - (w - x * w + x * x * Pex + x * e0 * 0.5)) + (v + small) * e7 + d7
             - (1 - x * 0.5 + x * x * Pex) * ea - th * w;
small - (w - x * w + x * x * Pex + x * e0 * 0.5) -> (small - (x2 + tail)) + (x2 - (x1 - sql * 0.5))
                                                    + (x1 - (w - a1)) - (a1 - w * x) + (tail - x * x * Pex);
small - (x2 + tail) -> (x2 + tail) * e6 + d6;
x2 - (x1 - sql * 0.5) -> (x1 - sql * 0.5) * e5 + d5;
x1 - (w - a1) -> (w - a1) * e4 + d4;
a1 - w * x -> w * x * e3 + d3;
tail - x * x * Pex -> x * x * ((1 + e0) * (1 + e1) * (1 + e2) * P - Pex);
(1 + e0) * (1 + e1) * (1 + e2) * P - Pex -> ((1 + e0) * (1 + e1) * (1 + e2) - 1) * P + (P - Pex);
