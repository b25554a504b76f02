# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the error of u = w ln z becomes the error of the factors of z^w = e^(Re u) (cos Im u +
# i sin Im u) (fast_power.cpp). U = Uh + Ul, the computed u's part, lies within d of the exact u
# (|d| <= dlt; t = d/dlt, |t| <= 1).
# - The exponential: E = Eh + El lies within 2^-74 of X = e^U, relatively (e1,
#   exp_of_double_double.g), normalized (|El| <= 2^-52 Eh; rounding commutes with scaling, so Eh
#   in [1, 2]). By the mean value theorem e^u = e^(U - d) = X (1 - d g) with g = e^zeta,
#   |zeta| <= dlt <= 2^-20 (the source declines more), so g = 1 + g1 with |g1| <= 2^-19
#   (e^x - 1 <= x e^x). Then E - e^u = X e1 + X d g, and fast_power.cpp bounds it by
#   Eh (2^-74 + dlt (1 + 2^-18)) (1 + 2^-20): the triangle inequality and the two goals below
#   (the factor 1 + 2^-20 covers 1 + 2^-51 and the rounding of the bound's four operations).
# - The sine and cosine: sin u = sin U - d cos xi and cos u = cos U + d sin xi for some xi
#   (the mean value theorem), |cos xi|, |sin xi| <= 1 (c here): an absolute |d| at most, added to
#   the 2^-71 of sin_cos_of_double_double.g.
# Gappa takes 1 + e1 as nonzero (|e1| <= 2^-74). The goals' two constants are fast_power.cpp's
# kGrowthOwnError and kGrowthArgumentFactor.
#
# Domain: kMaxExponentError = 0x1p-20
# Proven steps: the bounds of the exponential's and the sine's and cosine's factors.

X = (Eh + El) / (1 + e1);
first = X * e1 / Eh;
second = X * t * (1 + g1) / Eh;
moved = c * t;

{ Eh in [1, 2] /\ |El| <= 1b-52 /\ |e1| <= 1b-74 /\ |t| <= 1 /\ |g1| <= 1b-19 /\ |c| <= 1
  -> |first| <= 0x1.00001p-74 /\ |second| <= 0x1.00004p0 /\ |moved| <= 1 }

first -> (1 + El / Eh) * (e1 / (1 + e1));
second -> (1 + El / Eh) / (1 + e1) * t * (1 + g1);
