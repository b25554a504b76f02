# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of one double-double product a b in complex_parts.cpp, each operation rounded to
# nearest in binary64, twoProduct and fastTwoSum exact (double_double.h). Rounding commutes with
# signs and with scaling by powers of 2 while every value stays in the normal range, so the
# product is shown for ah, bh in [1, 2]; the values the kernels multiply lie above 2^-700, where
# a part falling among the subnormals errs by at most 2^-1075, far inside the margin of the
# bound that complex_parts.cpp computes.
#
# Shown: |M - (ah + al) (bh + bl)| <= kProductRelativeError |ah bh|, where
# Proven: kProductRelativeError = 2^-100.

@rnd = float<ieee_64, ne>;

ph = rnd(ah * bh);
pl = ah * bh - ph;
c1 = rnd(ah * bl);
c2 = rnd(al * bh);
c3 = rnd(c1 + c2);
lo = rnd(pl + c3);
M = ph + lo;
Ex = (ah + al) * (bh + bl);

{ ah in [1, 2] /\ bh in [1, 2] /\ |al| <= 1b-52 /\ |bl| <= 1b-52
  -> |(M - Ex) / (ah * bh)| <= 1b-100 }

M - Ex -> (lo - (pl + c3)) + (c3 - (c1 + c2)) + (c1 - ah * bl) + (c2 - al * bh) - al * bl;
