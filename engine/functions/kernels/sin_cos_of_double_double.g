# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of sineAndCosineOfDoubleDouble (double_double_argument.h): sin and cos of a
# normalized double-double b + l with |b| <= 2^14, so |l| <= 2^-40 (the source declines
# |l| > 2^-39, the domain's edge below).
# The kernel gives sin b as Sh + Sl and cos b as Ch + Cl, each within 2^-72 of it
# (sin_cos_kernel.g: es, ec here), the high parts at most 1 in magnitude and the low ones at most
# 2^-53 (normalized). Taylor's theorem with Lagrange's remainder: sin(b + l) = sin b + l cos b + r1
# and cos(b + l) = cos b - l sin b + r2 with |r1|, |r2| <= l^2/2 <= 2^-79, since |sin|, |cos| <= 1.
# Each operation rounded to nearest in binary64; the last sums are twoSum, exact. A product l Ch
# or l Sh among the subnormals errs by 2^-1075 at most, far inside the bound (an absolute one).
#
# Domain: kSinCosMaxLowPart = 0x1p-39
# Proven: kSinCosOfDoubleDoubleError = 2^-71 bounds |S - sin(b + l)| and |C - cos(b + l)|.

@rnd = float<ieee_64, ne>;

ts = rnd(l * Ch);
ss = rnd(Sl + ts);
S = Sh + ss;
tc = rnd(l * Sh);
cc = rnd(Cl - tc);
C = Ch + cc;

Sx = (Sh + Sl + es) + l * (Ch + Cl + ec) + r1;
Cx = (Ch + Cl + ec) - l * (Sh + Sl + es) + r2;

{ |Sh| <= 1 /\ |Ch| <= 1 /\ |Sl| <= 1b-53 /\ |Cl| <= 1b-53 /\ |l| <= 1b-39
  /\ |es| <= 1b-72 /\ |ec| <= 1b-72 /\ |r1| <= 1b-79 /\ |r2| <= 1b-79
  -> |S - Sx| <= 1b-71 /\ |C - Cx| <= 1b-71 }

S - Sx -> (ss - (Sl + ts)) + (ts - l * Ch) - l * (Cl + ec) - es - r1;
C - Cx -> (cc - (Cl - tc)) - (tc - l * Sh) + l * (Sl + es) - ec - r2;
