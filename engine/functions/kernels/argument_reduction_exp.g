# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The step of argument_reduction.h that exp_kernel.g takes as exact (argument_reduction_sin_cos.g
# proves it for sin_cos_kernel.g): t = x - k c1, computed as two rounded operations, k c1 and then
# x minus it, equals the exact x - k c1 for every double x with |x| <= 512. k is a whole number
# (the shifter's rounding) and c1 of ln 2/64 has 37 significant bits, so k c1 is a multiple of
# 2^-43 with at most 53 bits; where |x| is at least 2^-8, x is a multiple of 2^-60, and so is
# x - k c1, which lies within half a reduction step of 0 and so has at most 53 bits. Below 2^-8,
# k = 0, so k c1 = 0 and x - 0 = x exactly (xe the larger arguments, ye the smaller: Gappa proves
# the cases with variables of their own).
#
# Proven exact: x - k c1 in exp_kernel.h.

@rnd = float<ieee_64, ne>;
@whole = int<ne>;

expInverse = 0x1.71547652b82fep+6;
expC1 = 0x1.62e42fefa0000p-7;

xe = rnd(xe0);
ke = whole(rnd(xe * expInverse));
pe = rnd(ke * expC1);
te = rnd(xe - pe);
ye = rnd(ye0);

{ |xe0| in [1b-8, 512] /\ |ye0| <= 1b-8
  ->
  @FIX(ke, 0) /\ @FIX(ke * expC1, -43) /\ @FLT(ke * expC1, 53) /\ @FIX(xe, -60)
  /\ pe - ke * expC1 in [0, 0] /\ te - (xe - ke * expC1) in [0, 0]
  /\ whole(rnd(ye * expInverse)) in [0, 0] }
