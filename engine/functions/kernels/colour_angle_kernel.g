# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of colour_angle_kernel.cpp over its whole domain (finite parts, not both zero), each
# operation rounded to nearest in binary64 (the division too, as IEEE 754 requires). R is the
# exact quotient of the smaller magnitude by the larger, in [0, 1], and r its rounding, whatever
# the parts' magnitudes (among the subnormals too). The exact value is E = K + sigma atan R, with
# K the octant's base 0, pi/2 or pi as Kh + Kl (Kh the double the source adds, exactly 0 for the
# base 0; colour_angle_polynomial.sollya bounds Kl), sigma = +-1 the direction (taken as any real
# in [-1, 1], a wider case; multiplying by -1 is exact), and the sign of y, an exact negation,
# left out. With P the computed polynomial and Pex the same polynomial evaluated exactly at r,
#   atan R = atan r + theta (R - r),  theta = 1/(1 + xi^2) in [0, 1] for some xi between r and R
# (the mean value theorem), and atan r = Pex + ea, |ea| <= 2^-34 (the Sollya script's bound on
# |Pex - atan| over [0, 1]).
#
# Proven: kColourAngleError = 2^-33 bounds |Res - E|.

@rnd = float<ieee_64, ne>;

a0 = 0x1.ffffffff8c4edp-1;
a1 = -0x1.555554405136ap-2;
a2 = 0x1.99992ba05dbdbp-3;
a3 = -0x1.2489b0bf40b56p-3;
a4 = 0x1.c668fb547b388p-4;
a5 = -0x1.6ff9a9a6cae16p-4;
a6 = 0x1.2934cf04996afp-4;
a7 = -0x1.be3b8ff9b41b1p-5;
a8 = 0x1.1a2452d84438dp-5;
a9 = -0x1.0acddee2665e2p-6;
a10 = 0x1.42aefc6f5bf2fp-8;
a11 = -0x1.6dfa6766514bcp-11;

r = rnd(R);
w = rnd(r * r);
w2 = rnd(w * w);
w4 = rnd(w2 * w2);
w8 = rnd(w4 * w4);
p01 = rnd(a0 + rnd(a1 * w));
p23 = rnd(a2 + rnd(a3 * w));
p45 = rnd(a4 + rnd(a5 * w));
p67 = rnd(a6 + rnd(a7 * w));
p89 = rnd(a8 + rnd(a9 * w));
p1011 = rnd(a10 + rnd(a11 * w));
p03 = rnd(p01 + rnd(p23 * w2));
p47 = rnd(p45 + rnd(p67 * w2));
p811 = rnd(p89 + rnd(p1011 * w2));
p07 = rnd(p03 + rnd(p47 * w4));
q = rnd(p07 + rnd(p811 * w8));
P = rnd(r * q);
Res = rnd(Kh + sigma * P);

# The same scheme in exact arithmetic: the polynomial itself, at r.
We = r * r;
W2 = We * We;
W4 = W2 * W2;
W8 = W4 * W4;
Q01 = a0 + a1 * We;
Q23 = a2 + a3 * We;
Q45 = a4 + a5 * We;
Q67 = a6 + a7 * We;
Q89 = a8 + a9 * We;
Q1011 = a10 + a11 * We;
Q03 = Q01 + Q23 * W2;
Q47 = Q45 + Q67 * W2;
Q811 = Q89 + Q1011 * W2;
Q07 = Q03 + Q47 * W4;
Pex = r * (Q07 + Q811 * W8);
E = Kh + Kl + sigma * (Pex + ea + theta * (R - r));

{ R in [0, 1] /\ Kh in [0, 3.2] /\ |Kl| <= 1b-52 /\ sigma in [-1, 1] /\ theta in [0, 1]
  /\ |ea| <= 1b-34
  ->
  |Res - E| <= 1b-33 }

Res - E -> (Res - (Kh + sigma * P)) - Kl + sigma * ((P - Pex) - ea - theta * (R - r));
