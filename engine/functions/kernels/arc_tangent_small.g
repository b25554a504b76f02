# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The relative error of arc_tangent_kernel.h near the positive real direction: base K = 0 and
# c = j/64 = 0, so U = s/l with 2^-901 <= U <= 2^-7 (1 + 2^-52) (s >= 2^-900 scaled, l in
# [1, 2); j = 0 puts the rounded s/l at or below 2^-7). There c l, c s, their low parts, the
# table's atan 0 and every term of the final sums but uh and low are 0, so the kernel returns
# uh + low exactly (its last twoSum; smallArcTangent computes just these operations), with
#   uh = rnd(s/l), rem = rnd(rnd(s - mh) - ml) (mh + ml = uh l exactly, twoProduct: uh l is
#   above 2^-902; s - mh exact by Sterbenz, mh within 2^-52 of s), ul = rnd(rem/l),
#   w = rnd(uh^2), q the polynomial at w, tail = rnd(rnd(uh w) q), xw = rnd(ul w),
#   x2 = rnd(tail - xw), low = rnd(ul + x2).
# Domain: kArcTangentMinRatio = 0x1p-900
#
# The magnitudes span 900 binades, so every value but w and q (absolute: w is small, q lies near
# -1/3) is written divided by U, each rounding as rnd(t) = t (1 + e) + d with |e| <= 2^-53 and
# |d| <= 2^-1075 (one of them 0), d/U (D below) at most 2^-174: uh = U (1 + e0), the remainder
# s - uh l = -U l e0, and so on. The exact value is E = atan U = atan(uh) + theta (U - uh),
# theta = 1/(1 + xi^2) for some xi between uh and U, so |theta - (1 - uh^2)| <= 2^-27 as in
# arc_tangent_kernel.g (mean_value_bounds.g), and atan(uh) = P(uh) (1 + ea), |ea| <= 2^-67 (arc_tangent_polynomial.sollya
# bounds |P/atan - 1| by 2^-68 on |u| <= 0x1.0002p-7); Ex below is E/U.
#
# Proven: kArcTangentRelativeError = 2^-65 bounds |Res - Ex| / |Ex|.

@rnd = float<ieee_64, ne>;

c3 = -0x1.5555555555555p-2;
c5 = 0x1.999999999999ap-3;
c7 = -0x1.2492492492492p-3;
c9 = 0x1.c71c71c71c71cp-4;
c11 = -0x1.745d1745d1746p-4;

# Absolute: w = uh^2 rounded, q the polynomial at it.
uh2 = U * U * (1 + e0) * (1 + e0);
w = uh2 * (1 + e3) + d3;
q = rnd(c3 + rnd(w * rnd(c5 + rnd(w * rnd(c7 + rnd(w * rnd(c9 + rnd(w * c11))))))));
Qex = c3 + uh2 * (c5 + uh2 * (c7 + uh2 * (c9 + uh2 * c11)));

# Divided by U.
UH = 1 + e0;
UL = (-e0 * (1 + e1) + D1) * (1 + e2) + D2;
TAIL = (UH * w * (1 + e4) + D4) * q * (1 + e5) + D5;
XW = UL * w * (1 + e6) + D6;
X2 = (TAIL - XW) * (1 + e7) + D7;
LOW = (UL + X2) * (1 + e8) + D8;
Res = UH + LOW;

Ex = UH * (1 + uh2 * Qex) * (1 + ea) - theta * e0;

{ U in [1b-901, 0x1.0001p-7] /\ |e0| <= 1b-53 /\ |e1| <= 1b-53 /\ |e2| <= 1b-53 /\ |e3| <= 1b-53
  /\ |e4| <= 1b-53 /\ |e5| <= 1b-53 /\ |e6| <= 1b-53 /\ |e7| <= 1b-53 /\ |e8| <= 1b-53
  /\ |d3| <= 1b-1075 /\ |D1| <= 1b-174 /\ |D2| <= 1b-174 /\ |D4| <= 1b-174 /\ |D5| <= 1b-174
  /\ |D6| <= 1b-174 /\ |D7| <= 1b-174 /\ |D8| <= 1b-174
  /\ |theta - (1 - uh2)| <= 1b-27 /\ |ea| <= 1b-67
  ->
  |(Res - Ex) / Ex| <= 1b-65 }

Res - Ex -> (LOW - (UL + TAIL - XW)) + (UL + e0) * (1 - w) - (XW - UL * w) + (TAIL - UH * uh2 * Qex)
            + e0 * (w - uh2) + e0 * (theta - (1 - uh2)) - UH * (1 + uh2 * Qex) * ea;
LOW - (UL + TAIL - XW) -> (UL + X2) * e8 + D8 + (X2 - (TAIL - XW));
X2 - (TAIL - XW) -> (TAIL - XW) * e7 + D7;
UL + e0 -> -e0 * (e1 + e2 + e1 * e2) + D1 * (1 + e2) + D2;
XW - UL * w -> UL * w * e6 + D6;
TAIL - UH * uh2 * Qex -> UH * w * q * ((1 + e4) * (1 + e5) - 1) + D4 * q * (1 + e5) + D5
                         + UH * (w - uh2) * q + UH * uh2 * (q - Qex);
w - uh2 -> uh2 * e3 + d3;
