# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of exponentialOfDoubleDouble (double_double_argument.h): e^(a + l) for a
# normalized double-double a + l with |a| <= 512, so |l| <= 2^-44 (the source declines
# |l| > 2^-43, the domain's edge below). The kernel gives e^a as Eh + El (exp_kernel.g: within 2^-75 of it, e1 here);
# Taylor's theorem with Lagrange's remainder gives e^l = 1 + l + g l^2/2 with g = e^zeta,
# |zeta| <= |l| <= 2^-43, so g = 1 + g1 with |g1| <= 2^-42 (e^x - 1 <= x e^x); the value moves
# along the derivative: Eh + (El + Eh l), each operation rounded to nearest in binary64, the last
# sum fastTwoSum, exact (Eh >= 1 > |s| in this scale). Rounding commutes with scaling by powers of
# 2, so the script takes Eh in [1, 2]; e^a lies between 2^-739 and 2^739, and a product Eh l
# that falls among the subnormals errs by 2^-1075 at most, far below the bound's 2^-813.
# Gappa takes 1 + l and 1 + e1 as nonzero in the rewritings (|l| <= 2^-43, |e1| <= 2^-75).
#
# Domain: kExpMaxLowPart = 0x1p-43
# Proven: kExpOfDoubleDoubleRelativeError = 2^-74 bounds |M - e^(a + l)| / e^(a + l).

@rnd = float<ieee_64, ne>;

t = rnd(Eh * l);
s = rnd(El + t);
M = Eh + s;

X = (Eh + El) / (1 + e1);
erl = (1 + l + l * l * 0.5 * (1 + g1)) / (1 + l) - 1;
Ex = X * (1 + l) * (1 + erl);

{ Eh in [1, 2] /\ |El| <= 1b-52 /\ |l| <= 1b-43 /\ |e1| <= 1b-75 /\ |g1| <= 1b-42
  -> |(M - Ex) / Ex| <= 1b-74 }

erl -> l * l * 0.5 * (1 + g1) / (1 + l);
(M - Ex) / Ex -> ((s - (El + t)) + (t - Eh * l) - El * l) / Ex + (e1 - erl) / (1 + erl);
