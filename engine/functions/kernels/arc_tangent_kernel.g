# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of arc_tangent_kernel.h over its whole domain, for the parts scaled so that the
# larger, l, lies in [1, 2] and the smaller, s, in [0, 2] (scaling by a power of 2 changes no
# rounding while nothing leaves the normal range, and leaves atan(s/l) alone), each operation
# rounded to nearest in binary64 (the divisions too, as IEEE 754 requires), twoProduct and twoSum
# written as the exact values they return (double_double.h: every product they take is 0 or above
# 2^-902, as s is 0 or above 2^-900, c is 0 or (with s above 2^-8) above 2^-6, and a nonzero
# numerator high part is then a multiple of 2^-60; a result part below the normal range errs by
# at most 2^-1075, which Gappa's rounding takes into account).
# Domain: kArcTangentMinRatio = 0x1p-900
#
# c = j/64 is s/l rounded to a multiple of 1/64 (ties to even, exactly, by the shifter), so
# |s/l - c| <= 2^-7 + 2^-53: the numerator N = s - c l lies within 2^-5 of 0, and U = N/D with
# D = l + c s >= 1 within 2^-7 + 2^-53 of 0. T = atan(c) is the table entry Th + Tl
# (kernel_tables.h), K the octant's base 0, pi/2 or pi as Kh + Kl (arc_tangent_polynomial.sollya
# bounds pi/2; pi is twice it), sigma = +-1 the direction (taken as any real in [-1, 1], a wider
# case; multiplying by -1 is exact), and the sign of y, an exact negation, is left out. The exact
# value is E = K + sigma (T + atan U), with
#   atan U = atan(uh) + theta (U - uh),  theta = 1/(1 + xi^2) for some xi between uh and U,
# so |theta - (1 - uh^2)| <= |uh^2 - xi^2| + uh^2 xi^2 <= 2^-27 (|U - uh| <= 2^-52, |uh| and
# |xi| below 0x1.0002p-7; mean_value_bounds.g), and atan(uh) = P(uh) (1 + ea) with
# |ea| <= 2^-67: the Sollya script bounds |P/atan - 1| by 2^-68, and e/(1 + e) at most doubles it.
# Away from the arguments near the positive real direction (K = 0 and c = 0, whose relative error
# arc_tangent_small.g proves), |E| >= atan(2^-7 (1 - 2^-53)) > 0x1.ffp-8: for c > 0,
# s/l > 2^-7 (a tie at 2^-7 goes to 0, the even multiple), and K + sigma atan(s/l) >= pi/4 for
# K > 0.
#
# Proven: kArcTangentRelativeError = 2^-65 bounds |Res - E| / |E|.

@rnd = float<ieee_64, ne>;

c3 = -0x1.5555555555555p-2;
c5 = 0x1.999999999999ap-3;
c7 = -0x1.2492492492492p-3;
c9 = 0x1.c71c71c71c71cp-4;
c11 = -0x1.745d1745d1746p-4;

ph = rnd(c * l);
pl = c * l - ph;
nh = rnd(s - ph);
n0 = s - ph - nh;
nl = rnd(n0 - pl);
qh = rnd(c * s);
ql = c * s - qh;
dh = rnd(l + qh);
d0 = l + qh - dh;
dl = rnd(d0 + ql);
uh = rnd(nh / dh);
mh = rnd(uh * dh);
ml = uh * dh - mh;
r1 = rnd(nh - mh);
r2 = rnd(r1 - ml);
r3 = rnd(uh * dl);
r4 = rnd(nl - r3);
r = rnd(r2 + r4);
ul = rnd(r / dh);

w = rnd(uh * uh);
q = rnd(c3 + rnd(w * rnd(c5 + rnd(w * rnd(c7 + rnd(w * rnd(c9 + rnd(w * c11))))))));
tail = rnd(rnd(uh * w) * q);
x1 = rnd(Tl + ul);
xw = rnd(ul * w);
x2 = rnd(tail - xw);
X = rnd(x1 + x2);

sTh = sigma * Th;
suh = sigma * uh;
sX = sigma * X;
h1h = rnd(Kh + sTh);
h1l = Kh + sTh - h1h;
h2h = rnd(h1h + suh);
h2l = h1h + suh - h2h;
g1 = rnd(Kl + sX);
g2 = rnd(h1l + g1);
low = rnd(h2l + g2);
Res = h2h + low;

N = s - c * l;
D = l + c * s;
U = N / D;
Nc = nh + nl;
Dc = dh + dl;
v = uh + ul;
rem = Nc - uh * Dc;
Qex = c3 + uh * uh * (c5 + uh * uh * (c7 + uh * uh * (c9 + uh * uh * c11)));
Tex = uh * uh * uh * Qex;
Puh = uh + Tex;
AU = Puh * (1 + ea) + theta * (U - uh);
E = K + sigma * (T + AU);

{ l in [1, 2] /\ c in [0, 1] /\ s in [0, 2] /\ |N| <= 1b-5 /\ |U| <= 0x1.0001p-7
  /\ T in [0, 0.8] /\ Th in [0, 0.8] /\ |Tl| <= 1b-53 /\ |Th + Tl - T| <= 1b-105
  /\ K in [0, 3.2] /\ Kh in [0, 3.2] /\ |Kl| <= 1b-52 /\ |Kh + Kl - K| <= 1b-105
  /\ sigma in [-1, 1] /\ |theta - (1 - uh * uh)| <= 1b-27 /\ |ea| <= 1b-67 /\ |E| >= 0x1.ffp-8
  ->
  |uh| <= 0x1.0002p-7 /\ |U - uh| <= 1b-52 /\ |(Res - E) / E| <= 1b-65 }

s - ph -> N + pl;
uh -> U + (uh - U);
nh / dh -> U + (nh / dh - U);
uh - U -> (uh - nh / dh) + (nh / dh - U);
nh / dh - U -> (nh - N) / dh + U * (D - dh) / dh;
nh - N -> pl - n0;
D - dh -> d0 + ql;
Res - E -> (low - (h2l + h1l + Kl + sX)) + (Kh + Kl - K)
           + sigma * ((Th + Tl - T) + (X - (Tl + ul + tail - ul * w)) + (uh + ul + tail - ul * w - AU));
low - (h2l + h1l + Kl + sX) -> (low - (h2l + g2)) + (g2 - (h1l + g1)) + (g1 - (Kl + sX));
X - (Tl + ul + tail - ul * w) -> (X - (x1 + x2)) + (x1 - (Tl + ul)) + (x2 - (tail - xw)) - (xw - ul * w);
uh + ul + tail - ul * w - AU -> ul * ((1 - uh * uh) - theta) - ul * (w - uh * uh) + (tail - Tex) - Puh * ea
                                - theta * (U - v);
U - v -> -((ul - rem / dh) + rem * dl / (dh * Dc) + (Nc / Dc - U));
ul - rem / dh -> (ul - r / dh) + (r - rem) / dh;
r - rem -> (r - (r2 + r4)) + (r2 - (r1 - ml)) + (r1 - (nh - mh)) + (r4 - (nl - r3)) - (r3 - uh * dl);
rem -> dh * (nh / dh - uh) + nl - uh * dl;
Nc / Dc - U -> ((Nc - N) - U * (Dc - D)) / Dc;
Nc - N -> nl - (n0 - pl);
Dc - D -> dl - (d0 + ql);
tail - Tex -> (tail - rnd(uh * w) * q) + (rnd(uh * w) - uh * w) * q + uh * (w - uh * uh) * q
              + uh * uh * uh * (q - Qex);
