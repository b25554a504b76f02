# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The numbers that the kernels' proofs take from the mean value theorem and from Taylor's theorem
# with Lagrange's remainder (the theorems themselves are the proofs' cited steps,
# docs/architecture.md), proven here from the bounds the kernels' scripts prove:
# - arc_tangent_kernel.g: atan U = atan uh + theta (U - uh) with theta = 1/(1 + xa^2) for some xa
#   between uh (ua here, |uh| <= 0x1.0002p-7) and U (|U - uh| <= 2^-52);
#   then |theta - (1 - uh^2)| <= 2^-27, as 1/(1 + x^2) - (1 - x^2) = x^4/(1 + x^2).
# - logarithm_kernel.g: log1p rex = log1p rh + theta (rex - rh) with theta = 1/(1 + xl) for some xl
#   between rh (ul here, |rh| <= 0x1.8p-8) and rex (|rex - rh| <= 2^-59);
#   then |theta - (1 - rh)| <= 2^-14.
# - sin_cos_kernel.g: sin and cos of rh + eps differ from their first-order Taylor polynomials at
#   rh by e = -f(zeta) eps^2/2 with |f| <= 1, eps = rl + d (|rl| <= 2^-58, |d| <= 2^-105);
#   so |e| <= eps^2/2 <= 2^-116.
# - exp_kernel.g: e^rl = 1 + rl + g rl^2/2 with g = e^zeta, |zeta| <= |rl| <= 2^-60, so
#   g = 1 + g1 with |g1| <= 2^-59; then e^rl = (1 + rl) (1 + erl) with |erl| <= 2^-120.
# The denominators that Gappa takes as nonzero in the rewritings are 1 + xa^2 >= 1,
# 1 + xl >= 1 - 2^-7 and 1 + rl >= 1 - 2^-60.
#
# Proven steps: the mean value and Taylor bounds of the kernels' proofs.

ta = 1 / (1 + xa * xa);
tl = 1 / (1 + xl);
es = eps * eps * 0.5;
erl = (1 + rl + rl * rl * 0.5 * (1 + g1)) / (1 + rl) - 1;

{ |ua| <= 0x1.0002p-7 /\ |xa - ua| <= 1b-52
  /\ |ul| <= 0x1.8p-8 /\ |xl - ul| <= 1b-59
  /\ |eps| <= 0x1.0000001p-58
  /\ |rl| <= 1b-60 /\ |g1| <= 1b-59
  ->
  |ta - (1 - ua * ua)| <= 1b-27 /\ |tl - (1 - ul)| <= 1b-14 /\ |es| <= 1b-116
  /\ |erl| <= 1b-120 }

ta - (1 - ua * ua) -> (xa * xa) * (xa * xa) / (1 + xa * xa) + (ua - xa) * (ua + xa);
tl - (1 - ul) -> xl * xl / (1 + xl) + (ul - xl);
erl -> rl * rl * 0.5 * (1 + g1) / (1 + rl);
