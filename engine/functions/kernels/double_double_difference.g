# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of the difference of two double-doubles A = ah + al and B = bh + bl
# (inverse_function_parts.cpp), each operation rounded to nearest in binary64, twoSum exact
# (double_double.h). Rounding to nearest commutes with negation, and A - B = -(B - A) with the
# same operations negated, so A is the one with the larger high part in magnitude, ah > 0, and
# both are scaled by the power of 2 that takes ah into [1, 2] (which changes no rounding while
# nothing leaves the normal range; the callers' values lie far above the subnormals). The first
# twoSum's low part is at most half a unit in the last place of its high part, below 4.
#
# Shown: |S - (A - B)| <= kDifferenceRelativeError ah, where
# Proven: kDifferenceRelativeError = 2^-100.

@rnd = float<ieee_64, ne>;
sh = rnd(ah - bh);
sl = ah - bh - sh;
m = rnd(al - bl);
lo = rnd(sl + m);
S = sh + lo;
Ex = (ah + al) - (bh + bl);
{ ah in [1, 2] /\ bh in [-2, 2] /\ |al| <= 1b-52 /\ |bl| <= 1b-52 /\ |sl| <= 1b-51
  -> |S - Ex| <= 1b-100 }
S - Ex -> (lo - (sl + m)) + (m - (al - bl));
