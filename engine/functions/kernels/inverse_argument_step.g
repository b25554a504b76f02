# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The step of boundedArgument (inverse_function_parts.cpp) from the kernel's atan2 of the high
# parts to atan2 of the double-doubles X = xh + xl, Y = yh + yl (|xl| <= 2^-53 |xh|,
# |yl| <= 2^-53 yh, yh >= 0): with r^2 = xh^2 + yh^2, a = atan2(yh, xh) and ahi + alo the
# kernel's value of a,
#   atan2(Y, X) = a + step + R,   step = (xh yl - yh xl) / r^2,
# R Taylor's second-order remainder at a point (X', Y') = (xh (1 + a1), yh (1 + b1)) of the
# segment, |a1| <= 2^-53, |b1| <= 2^-53 (the segment stays in the closed upper half plane, away
# from the origin, where atan2 is smooth):
#   R = (X'Y' xl^2 + (Y'^2 - X'^2) xl yl - X'Y' yl^2) / (X'^2 + Y'^2)^2
# (half the second derivatives 2XY/r^4, (Y^2 - X^2)/r^4, -2XY/r^4 against the offsets). The
# code returns ahi + low, low = rnd(alo + rnd(rnd(rnd(xh yl) - rnd(yh xl)) / rnd(rnd(xh^2) +
# rnd(yh^2)))) (its last twoSum exact), so its error beside the kernel's is
#   E a = (low - alo - stepc) + (stepc - step) - R.
# A zero xh or yh leaves X or Y a zero double (a normalized double-double), R = 0 and a step
# computed exactly 0; otherwise xl = e1 xh, yl = e2 yh, u = xh^2 / r^2, and B = xh yh / r^2 is
# beta a with |beta| <= 1 (|xh| yh / r^2 <= yh / r = sin a <= a on [0, pi]), so that
#   R = B rho,   step = B (e2 - e1).
# Each rounding is t (1 + f) + d with |f| <= 2^-53 and |d| <= 2^-1075 (Higham, theorem 2.2, and
# its subnormal counterpart; one of them 0); the d's count against a: r is at least the larger
# part, 2^-500, and yh at least 2^-450, so a >= yh / r >= 2^-951 and r^2 a >= r yh >= 2^-950.
# Hence Delta (the products' and their difference's d over r^2 a) <= 3 2^-125, D45 (the squares'
# d over r^2 >= 2^-1000) <= 2^-74, D7 and D8 (the quotient's and the sum's d over a) <= 2^-124;
# the sum of the squares, of nonnegative doubles, is exact where it falls below the normal range.
# lam = alo / a: |alo| <= 2^-53 |ahi| (the kernel's last twoSum), |ahi| <= a (1 + 2^-64).
# Domain: kMinArgumentPart = 0x1p-500
# Domain: kMinArgumentOrdinate = 0x1p-450
#
# Proven: kCorrectionError = 2^-101 bounds |E| (2^-102 in fact), and |R| <= 2^-105 (1 + 2^-16) |B|.

D = u * (1 + a1) * (1 + a1) + (1 - u) * (1 + b1) * (1 + b1);
rho = ((1 + a1) * (1 + b1) * (e1 * e1 * u - e2 * e2 * (1 - u))
       + ((1 + b1) * (1 + b1) * (1 - u) - (1 + a1) * (1 + a1) * u) * e1 * e2) / (D * D);

# The computed step over a, and the exact one.
N0 = (e2 * (1 + f1) - e1 * (1 + f2)) * (1 + f3);
Dn = (u * (1 + f4) + (1 - u) * (1 + f5) + D45) * (1 + f6);
Sc = (beta * N0 + Delta) / Dn * (1 + f7) + D7;
S = beta * (e2 - e1);
E = (lam + Sc) * f8 + D8 + (Sc - S) - beta * rho;

{ u in [0, 1] /\ |a1| <= 1b-53 /\ |b1| <= 1b-53 /\ |e1| <= 1b-53 /\ |e2| <= 1b-53
  /\ |f1| <= 1b-53 /\ |f2| <= 1b-53 /\ |f3| <= 1b-53 /\ |f4| <= 1b-53 /\ |f5| <= 1b-53
  /\ |f6| <= 1b-53 /\ |f7| <= 1b-53 /\ |f8| <= 1b-53
  /\ |D45| <= 1b-74 /\ |Delta| <= 1b-123 /\ |D7| <= 1b-124 /\ |D8| <= 1b-124
  /\ beta in [-1, 1] /\ |lam| <= 0x1.0001p-53
  ->
  |rho| <= 0x1.0001p-105 /\ |E| <= 1b-102 /\ |E| <= 1b-101 }

# The denominators Dn and D lie within 2^-50 of 1.
Sc - S -> beta * ((N0 - (e2 - e1)) / Dn * (1 + f7) + (e2 - e1) * ((1 + f7) / Dn - 1))
          + Delta / Dn * (1 + f7) + D7;
N0 - (e2 - e1) -> e2 * f1 - e1 * f2 + (e2 * (1 + f1) - e1 * (1 + f2)) * f3;
(1 + f7) / Dn - 1 -> (f7 - (Dn - 1)) / Dn;
Dn - 1 -> (u * f4 + (1 - u) * f5 + D45) * (1 + f6) + f6;
