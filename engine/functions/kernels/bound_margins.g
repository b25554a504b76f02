# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bounds that complex_parts.h, complex_parts.cpp and inverse_function_parts.cpp compute at
# run time are at least the bounds their comments derive (the triangle inequality, the mean
# value theorem), though computed in binary64: each rounding of a nonnegative value is
# t (1 + f) with |f| <= 2^-53, or below the normal range within 2^-1075 of t; every bound the
# callers use holds a term of at least 2^-100 of a value above 2^-900 in magnitude (the callers
# decline a smaller value: rounding_test.h's 2^-900, boundedQuotientAbove's 2^-800 of the
# divisor), so those d's together are at most 2^-70 of the bound (D below), and a sum of
# nonnegative doubles below the normal range is exact. Each bound is written over the exact
# bound it must reach (its terms a, b, c, p, nonnegative, summing to 1), each with the factors
# the derivation puts on it; Fx is the product of the roundings a term goes through.
#
# - boundedProduct: |T| <= |t.hi| (1 + 2^-52) and |H| likewise (normalized double-doubles), so
#   the exact bound is (|t.hi| dh + |h.hi| dt) (1 + 2^-52) + dt dh + kProductRelativeError
#   |t.hi h.hi|; computed as ((a + b) + c) + (k |t.hi|) |h.hi|, then times 1 + 2^-20.
# - boundedSumOfNonnegatives, boundedSum (its rounding term 0 or k (|a.hi| + |b.hi|)): the
#   errors' sum plus k times a sum, times 1 + 2^-20; boundedDifference: k times the larger.
# - boundedSquareRoot: sqrt(T) = root.hi (1 + delta), |delta| <= 2^-52 (root within 2^-100 of
#   sqrt(T), |root.lo| <= 2^-53 root.hi), so the exact bound kSquareRootRelativeError sqrt(T) +
#   t.error / sqrt(T) is at most a (1 + 2^-52) + b / (1 - 2^-52).
# - errorBound (double_double.h): rnd(rnd(k |hi|) (1 + 2^-20)) >= k |hi| (1 + 2^-51), so it
#   covers k |V| for every |V| <= |hi| (1 + 2^-51).
# - boundedLogarithm: errorBound's term (a), kCorrectionError (1 + |hi|) (b, two roundings) and
#   w.error / least (c), summed and times 1 + 2^-20.
# - boundedLogOnePlus: |log1p v - log1p V| <= v.error / (1 - 2^-30) <= 2 v.error (the mean value
#   theorem, v and V above -2^-30); errorBound's term and 2 v.error summed, times 1 + 2^-20.
# - boundedQuotient: with eD <= 2^-20 d.hi, |n| <= |n.hi| (1 + 2^-52) + eN, D >= d.hi (1 - 2^-52),
#   d >= d.hi (1 - 2^-52 - 2^-20), |N/D| <= |n.hi| (1 + 2^-52) / D, each term of
#   (eN + |n| eD / d) / D + 2^-100 |N/D| is at most its term of
#   (eN + (|n.hi| + eN) eD / d.hi + 2^-100 |n.hi|) / d.hi times q1 <= 1 + 2^-19.9 (the three
#   ratios r1, r2, r3; q1 = 1 + 2^-20 (1 + 2^-16)); that, computed in nine operations, times
#   1 + 2^-18, is at least it.
#
# Proven steps: every bound above rounds to at least what its derivation requires.

c20 = 1 + 1b-20;
c18 = 1 + 1b-18;
u = 1 + 1b-52;
q1 = 1 + 0x1.0001p-20;

# boundedProduct.
p = 1 - a - b - c;
Fa = (1 + f1) * (1 + f3) * (1 + f5) * (1 + f8) * c20 * (1 + f9);
Fb = (1 + f2) * (1 + f3) * (1 + f5) * (1 + f8) * c20 * (1 + f9);
Fc = (1 + f4) * (1 + f5) * (1 + f8) * c20 * (1 + f9);
Fp = (1 + f6) * (1 + f7) * (1 + f8) * c20 * (1 + f9);
Product = a * Fa + b * Fb + c * Fc + p * Fp + D * c20 * (1 + f9) - ((a + b) * u + c + p);

# boundedSumOfNonnegatives and boundedSum (boundedDifference has one rounding fewer in p's).
s = 1 - a - b;
Ga = (1 + f1) * (1 + f4) * c20 * (1 + f5);
Gp = (1 + f2) * (1 + f3) * (1 + f4) * c20 * (1 + f5);
Sum = (a + b) * Ga + s * Gp + D * c20 * (1 + f5) - 1;

# boundedSquareRoot.
t = 1 - a;
Ra = (1 + f1) * (1 + f3) * c20 * (1 + f4);
Rt = (1 + f2) * (1 + f3) * c20 * (1 + f4);
Root = a * Ra + t * Rt + D * c20 * (1 + f4) - (a * u + t / (1 - 1b-52));

# errorBound.
Margin = (1 + f1) * (1 + f2) * c20 - (1 + 1b-51);

# boundedLogarithm.
Ha = (1 + f3) * (1 + f5) * c20 * (1 + f6);
Hb = (1 + f1) * (1 + f2) * (1 + f3) * (1 + f5) * c20 * (1 + f6);
Hc = (1 + f4) * (1 + f5) * c20 * (1 + f6);
Logarithm = a * Ha + b * Hb + s * Hc + D * c20 * (1 + f6) - 1;

# boundedLogOnePlus: over errorBound's term plus 2 v.error.
LogOnePlus = (1 + f1) * c20 * (1 + f2) + D * c20 * (1 + f2) - 1;

# boundedQuotient.
r1 = 1 / (1 - 1b-52);
r2 = u / ((1 - 1b-52 - 1b-20) * (1 - 1b-52));
r3 = u / (1 - 1b-52);
Ka = (1 + f4) * (1 + f6) * (1 + f7) * c18 * (1 + f8);
Kb = (1 + f1) * (1 + f2) * (1 + f3) * (1 + f4) * (1 + f6) * (1 + f7) * c18 * (1 + f8);
Kp = (1 + f5) * (1 + f6) * (1 + f7) * c18 * (1 + f8);
Quotient = a * Ka + b * Kb + s * Kp + D * (1 + f7) * c18 * (1 + f8) - q1;

{ a in [0, 1] /\ b in [0, 1] /\ c in [0, 1] /\ p in [0, 1] /\ s in [0, 1] /\ t in [0, 1]
  /\ |D| <= 1b-70
  /\ |f1| <= 1b-53 /\ |f2| <= 1b-53 /\ |f3| <= 1b-53 /\ |f4| <= 1b-53 /\ |f5| <= 1b-53
  /\ |f6| <= 1b-53 /\ |f7| <= 1b-53 /\ |f8| <= 1b-53 /\ |f9| <= 1b-53
  ->
  Product >= 0 /\ Sum >= 0 /\ Root >= 0 /\ Margin >= 0 /\ Logarithm >= 0 /\ LogOnePlus >= 0
  /\ Quotient >= 0 /\ 1 / (1 - 1b-30) <= 2 /\ r1 - q1 <= 0 /\ r2 - q1 <= 0 /\ r3 - q1 <= 0
  /\ q1 - 1 <= 0x1.12p-20 }

# Each sum of terms with factors near 1 is the first factor's excess plus the others' excesses
# over it, times their weights (p = 1 - a - b - c, s = 1 - a - b).
Product -> (Fp - 1) + a * (Fa - u - (Fp - 1)) + b * (Fb - u - (Fp - 1)) + c * (Fc - Fp)
           + D * c20 * (1 + f9);
Sum -> (Gp - 1) + (a + b) * (Ga - Gp) + D * c20 * (1 + f5);
Root -> (Rt - 1 / (1 - 1b-52)) + a * (Ra - u - (Rt - 1 / (1 - 1b-52))) + D * c20 * (1 + f4);
Logarithm -> (Hc - 1) + a * (Ha - Hc) + b * (Hb - Hc) + D * c20 * (1 + f6);
Quotient -> (Kp - q1) + a * (Ka - Kp) + b * (Kb - Kp) + D * (1 + f7) * c18 * (1 + f8);
