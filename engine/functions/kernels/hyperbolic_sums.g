# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of hyperbolic_kernel.cpp's halfSum: cosh x = (E + F)/2 and sinh x = (E - F)/2 from
# the kernel values eh + el of E = e^|x| and fh + fl of F = e^-|x| (exp_kernel.g: relative errors
# of at most 2^-75), s = 1 for cosh, -1 for sinh (or the negated sum, for x < 0), each operation
# rounded to nearest in binary64, twoSum exact (double_double.h). Rounding commutes with scaling
# by a power of 2 as long as nothing leaves the normal range, so the sums are shown for E scaled
# into [1, 2], F <= E with it: below the normal range (small parts of F when E is large) each
# operation errs by at most 2^-1075, far inside the margin left below. Halving is exact.
#
# Shown: |R - (E + s F)| <= 2^-74 (E + F), which is
# Proven: kCoshRelativeError = 2^-74, relatively for cosh, and
# Proven: kSinhErrorOfCosh = 2^-74, of cosh x for sinh.

@rnd = float<ieee_64, ne>;

sh = rnd(eh + s * fh);
sl = eh + s * fh - sh;
m = rnd(el + s * fl);
lo = rnd(sl + m);
R = sh + lo;
Ex = E + s * F;

{ E in [0.99, 2.01] /\ F in [1b-1500, 1] /\ s in [-1, 1]
  /\ |(eh + el - E) / E| <= 1b-75 /\ |(fh + fl - F) / F| <= 1b-75
  /\ eh in [1, 2] /\ fh in [0, 1] /\ |el| <= 1b-52 /\ |fl| <= 1b-53
  -> |(R - Ex) / (E + F)| <= 1b-74 }

(R - Ex) / (E + F) -> ((lo - (sl + m)) + (m - (el + s * fl))) / (E + F)
                      + (eh + el - E) / E * (E / (E + F)) + s * ((fh + fl - F) / F) * (F / (E + F));
E / (E + F) -> 1 / (1 + F / E);
F / (E + F) -> 1 - 1 / (1 + F / E);
