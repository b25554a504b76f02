# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of squared_modulus_minus_one.cpp. Every other step is exact: twoProduct (a >= 0.7,
# and b is 0 or at least 2^-480, so b^2 >= 2^-960 and its last bit lies above 2^-1074), twoSum
# (any finite doubles), t.hi - 1 (Sterbenz: t.hi within 2^-7 of 1), so
# x^2 + y^2 - 1 = r.hi + r.lo + q.lo + p.lo exactly, and the final twoSum returns
# r.hi + rest exactly. What remains is rest = rnd(r.lo + rnd(q.lo + p.lo)) against
# r.lo + q.lo + p.lo. A sum of two doubles errs by at most 2^-53 of itself even below the
# normal range (there it is exact: every double is a multiple of 2^-1074), so each rounding is
# t (1 + e) with |e| <= 2^-53. Divided by M = |r.lo| + |q.lo| + |p.lo| (for M > 0; M = 0 leaves
# rest = 0 exactly), the three terms are r1, r2, r3 with |r1| + |r2| + |r3| = 1.
#
# Proven: kLastTermsRelativeError = 2^-50 bounds |rest - (r.lo + q.lo + p.lo)| / M.

q1 = (r2 + r3) * (1 + e1);
rest = (r1 + q1) * (1 + e2);
Ex = r1 + r2 + r3;

{ |r1| <= 1 /\ |r2| <= 1 /\ |r3| <= 1 /\ |r1 + r2 + r3| <= 1 /\ |r2 + r3| <= 1
  /\ |e1| <= 1b-53 /\ |e2| <= 1b-53
  ->
  |rest - Ex| <= 1b-50 }

rest - Ex -> (r2 + r3) * e1 * (1 + e2) + (r1 + r2 + r3) * e2;
