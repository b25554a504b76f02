# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The step of boundedLogarithm (inverse_function_parts.cpp) from the kernel's log of the high
# part to log W, W = wh + wl with wh >= 1/2 and t = wl / wh, |t| <= 2^-53: with l the kernel's
# value of log(wh^2) and hh + hl its halves,
#   log W = log wh + t - t^2 / (2 (1 + xi)^2)   for some xi between 0 and t
# (Taylor's theorem with Lagrange's remainder for log(1 + t)); the code returns hh + low,
# low = rnd(hl + rnd(wl / wh)) (its last twoSum exact), so its error beside the kernel's is
#   E = (hl - l.lo / 2) + (low - hl - t) + t^2 / (2 (1 + xi)^2).
# Each rounding is t (1 + f) + d with |f| <= 2^-53 and |d| <= 2^-1075 (Higham, theorem 2.2, and
# its subnormal counterpart); halving l.hi is exact (|l| >= 2^-9 keeps it normal), halving l.lo
# errs by d0 at most (only where it is subnormal), and |l.lo| <= 2^-53 |l.hi|, so
# hl = hh v + d0 with |v| <= 2^-53. Then E = hh (v f2) + Ea, and the two proven bounds give
# |E| <= kCorrectionError (1 + |hh|).
#
# Proven: kCorrectionError = 2^-101 bounds |Ea| and |v f2|.

sc = t * (1 + f1) + d1;
Ea = d0 * (1 + f2) + sc * (1 + f2) - t + d2 + t * t / (2 * (1 + xi) * (1 + xi));
Er = v * f2;

{ |t| <= 1b-53 /\ |xi| <= 1b-53 /\ |v| <= 1b-53 /\ |f1| <= 1b-53 /\ |f2| <= 1b-53
  /\ |d0| <= 1b-1075 /\ |d1| <= 1b-1075 /\ |d2| <= 1b-1075
  ->
  |Ea| <= 1b-101 /\ |Er| <= 1b-101 /\ |t * t / (2 * (1 + xi) * (1 + xi))| <= 0x1.0001p-107 }

Ea -> d0 * (1 + f2) + t * (f1 + f2 + f1 * f2) + d1 * (1 + f2) + d2
      + t * t / (2 * (1 + xi) * (1 + xi));
