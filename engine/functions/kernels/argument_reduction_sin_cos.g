# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The step of argument_reduction.h that sin_cos_kernel.g takes as exact, as
# argument_reduction_exp.g proves it for exp: t = x - k c1, computed as two rounded operations,
# equals the exact x - k c1 for every double x with |x| <= 2^14, c1 of pi/128 having 33
# significant bits; where |x| is at least 2^-7, x and x - k c1 are multiples of 2^-59 and the
# latter lies within half a reduction step of 0; below, k = 0 (xs the larger arguments, ys the
# smaller).
#
# Proven exact: x - k c1 in sin_cos_kernel.h.

@rnd = float<ieee_64, ne>;
@whole = int<ne>;

sinInverse = 0x1.45f306dc9c883p+5;
sinC1 = 0x1.921fb54400000p-6;

xs = rnd(xs0);
ks = whole(rnd(xs * sinInverse));
ps = rnd(ks * sinC1);
ts = rnd(xs - ps);
ys = rnd(ys0);

{ |xs0| in [1b-7, 1b14] /\ |ys0| <= 1b-7
  ->
  @FIX(ks, 0) /\ @FIX(ks * sinC1, -38) /\ @FLT(ks * sinC1, 53) /\ @FIX(xs, -59)
  /\ ps - ks * sinC1 in [0, 0] /\ ts - (xs - ks * sinC1) in [0, 0]
  /\ whole(rnd(ys * sinInverse)) in [0, 0] }
