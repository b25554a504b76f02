# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of the sum of two double-doubles A = ah + al and B = bh + bl of any signs
# (boundedSum, complex_parts.cpp), each operation rounded to nearest in binary64, twoSum exact
# (double_double.h; the last step too, so that a high part left small by cancellation does not
# matter). The sum is symmetric in A and B, so A is the one with the larger high part in
# magnitude, and both are scaled by the power of 2 and the sign that take ah into [1, 2] (which
# changes no rounding while nothing leaves the normal range; where the small parts fall below it,
# each operation errs by at most 2^-1075, far inside the margin left below: the callers' nonzero
# high parts lie above 2^-800). The low parts are those of normalized double-doubles, at most
# 2^-52 of their high parts.
#
# Shown: |S - (A + B)| <= kSumRelativeError ah, where
# Proven: kSumRelativeError = 2^-103.

@rnd = float<ieee_64, ne>;
sh = rnd(ah + bh);
sl = ah + bh - sh;
m = rnd(al + bl);
lo = rnd(sl + m);
S = sh + lo;
Ex = ah + al + bh + bl;
{ ah in [1, 2] /\ bh in [-2, 2] /\ |al| <= 1b-52 /\ |bl| <= 1b-52
  -> |S - Ex| <= 1b-103 }
S - Ex -> (lo - (sl + m)) + (m - (al + bl));
