# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of the sum of two nonnegative double-doubles A = ah + al and B = bh + bl
# (complex_parts.cpp), each operation rounded to nearest in binary64, twoSum and fastTwoSum exact
# (double_double.h). The sum is symmetric in A and B, so A is the one with the larger high part,
# and both are scaled by the power of 2 that takes ah into [1, 2] (which changes no rounding
# while nothing leaves the normal range; where the small parts of B fall below it, each
# operation errs by at most 2^-1075, far inside the margin left below). Both high parts are
# nonnegative, so nothing cancels.
#
# Shown: |S - (A + B)| <= kNonnegativeSumRelativeError (ah + bh), where
# Proven: kNonnegativeSumRelativeError = 2^-100.

@rnd = float<ieee_64, ne>;
sh = rnd(ah + bh);
sl = ah + bh - sh;
m = rnd(al + bl);
lo = rnd(sl + m);
S = sh + lo;
Ex = ah + al + bh + bl;
{ ah in [1, 2] /\ bh in [0, 2] /\ |al| <= 1b-52 /\ |bl| <= 1b-52
  -> |(S - Ex) / (ah + bh)| <= 1b-100 }
S - Ex -> (lo - (sl + m)) + (m - (al + bl));
