# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The roundings of boundedArgument's own bound (inverse_function_parts.cpp), for a bounded value
# v = h + lo within e >= 0 of its exact value (h >= 0 taken as |v.hi|, |lo| <= 2^-53 h, so
# lo = h V with |V| <= 2^-53), each operation rounded to nearest in binary64. Each rounding of a
# normal result is t (1 + f) with |f| <= 2^-53; below the normal range a sum or difference of
# doubles is exact, and other operations err by d, |d| <= 2^-1075 (Higham, theorem 2.2, and its
# subnormal counterpart). Rounding to nearest is non-decreasing (IEEE 754), which gives the steps
# below marked so.
#
# 1. leastMagnitude: L = rnd(rnd(h c1) - rnd(e c2)), c1 = 1 - 2^-51, c2 = 1 + 2^-50, is at most
#    h - |lo| - e when positive (the function returns max(L, 0), and 0 is below every
#    magnitude). With h normal, A = rnd(h c1) = h c1 (1 + ea) (within 2^-1075 = 2^-53 h of it at
#    h = 2^-1022); B = rnd(e c2) >= e (non-decreasing, e c2 >= e a double), so B = h (E + Gm)
#    with E = e / h and Gm >= 0; P = (A - B) / h in [0, 1] where L > 0, and L = h P (1 + el).
#    Below the normal range lo = 0 (it is at most half a unit of h), A = h (h c1 rounds back to
#    it) and L = A - B exactly, at most h - e.
# 2. largestMagnitude: G = rnd(rnd(rnd(h c3) + e) c2), c3 = 1 + 2^-51, is at least
#    h + |lo| + e: every value is at least h, so for a normal h every rounding is relative;
#    written over h + e with w = h / (h + e). Below the normal range lo = 0 and each rounding is
#    non-decreasing on values at least h + e or exact.
# 3. The least squared modulus over the box: m = rnd(rnd(rnd(nx^2) + rnd(ny^2)) c4),
#    c4 = 1 - 2^-40, is at most Q = nx^2 + ny^2 wherever m >= kMinArgumentPart^2 = 2^-1000 (the
#    function declines below): where Q < 2^-1001, m < 2^-1000 (m2 below, absolute); where
#    Q >= 2^-1001, over Q with w = nx^2 / Q, the squares' d's at most 2^-74 of Q (D1, D2) and
#    m's own (D4) too.
# 4. The error term (x.error LY + y.error LX + K) / m (1 + 2^-20), K = kErrorNumeratorFloor
#    where a product has two nonzero factors (else the numerator is exactly 0), is at least
#    (x.error LY + y.error LX) / m less 2^-1074 (the quotient's and the last product's d below
#    the normal range, which errorBound's margin of 2^-20 of at least 2^-65 2^-951 covers): over
#    Nk = x.error LY + y.error LX + K, with k = K / Nk and
#    w = x.error LY / (Nk - K), the products' d's at most 2^-1075 / K = 2^-25 of Nk (D1, D2);
#    their sum is of nonnegative doubles, and with K it is normal.
# Domain: kMinArgumentPart = 0x1p-500
# Domain: kErrorNumeratorFloor = 0x1p-1050
#
# Proven steps: the four roundings above are on the safe side of their exact values.

@rnd = float<ieee_64, ne>;
c1 = 1 - 1b-51;
c2 = 1 + 1b-50;
c3 = 1 + 1b-51;
c4 = 1 - 1b-40;
c20 = 1 + 1b-20;

# 1. leastMagnitude over h.
Ah = c1 * (1 + ea);
P = Ah - E - Gm;
Least = 1 - V - E - P * (1 + el);

# 2. largestMagnitude over h + e.
Gw = (w * c3 * (1 + g1) + (1 - w)) * (1 + g2) * c2 * (1 + g3);
Largest = Gw - (w * (1 + V) + (1 - w));

# 3. The least squared modulus: absolute below 2^-1001, over Q above.
m2 = rnd(rnd(rnd(Q * w) + rnd(Q * (1 - w))) * c4);
Mq = ((w * (1 + h1) + D1) + ((1 - w) * (1 + h2) + D2)) * (1 + h3) * c4 * (1 + h4) + D4;

# 4. The error term over Nk, less its exact value.
S2 = (((1 - k) * w * (1 + j1) + D5 + (1 - k) * (1 - w) * (1 + j2) + D6) * (1 + j3) + k) * (1 + j4);
Term = S2 * (1 + j5) * c20 * (1 + j6) - (1 - k);

{ |V| <= 1b-53 /\ |ea| <= 1b-53 /\ |el| <= 1b-53 /\ E in [0, 1] /\ Gm in [0, 1] /\ P in [0, 1]
  /\ w in [0, 1] /\ |g1| <= 1b-53 /\ |g2| <= 1b-53 /\ |g3| <= 1b-53
  /\ Q in [0, 1b-1001] /\ |h1| <= 1b-53 /\ |h2| <= 1b-53 /\ |h3| <= 1b-53 /\ |h4| <= 1b-53
  /\ |D1| <= 1b-74 /\ |D2| <= 1b-74 /\ |D4| <= 1b-74
  /\ k in [0, 1] /\ |j1| <= 1b-53 /\ |j2| <= 1b-53 /\ |j3| <= 1b-53 /\ |j4| <= 1b-53
  /\ |j5| <= 1b-53 /\ |j6| <= 1b-53 /\ |D5| <= 1b-25 /\ |D6| <= 1b-25
  ->
  Least >= 0 /\ Largest >= 0 /\ m2 <= 0x1.fffp-1001 /\ Mq <= 1 /\ Term >= 0 }

Least -> (1 - Ah) - V + Gm - P * el;
Largest -> w * (c3 * c2 * (1 + g1) * (1 + g2) * (1 + g3) - 1 - V) + (1 - w) * (c2 * (1 + g2) * (1 + g3) - 1);
Mq -> (1 + w * h1 + (1 - w) * h2 + D1 + D2) * (1 + h3) * c4 * (1 + h4) + D4;
Term -> (1 - k) * (((1 + w * j1 + (1 - w) * j2) * (1 + j3) * (1 + j4) * (1 + j5) * c20 * (1 + j6)) - 1)
        + (D5 + D6) * (1 + j3) * (1 + j4) * (1 + j5) * c20 * (1 + j6)
        + k * (1 + j4) * (1 + j5) * c20 * (1 + j6);
