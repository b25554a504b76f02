# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# nearZeroValue (inverse_function_parts.cpp): asin, asinh, atan and atanh are odd series
# f(z) = z + sum c_k z^(2k+1), |c_k| <= 1/3 for k >= 1, and |Re z^(2k+1)| <= |x| (2|z|^2)^k,
# |Im z^(2k+1)| <= |y| (2|z|^2)^k (every term holds an odd power of the part, and
# (|x| + |y|)^2 <= 2|z|^2), so Re f(z) = x (1 + d) and Im f(z) = y (1 + d') with |d|, |d'| at
# most the geometric sum q / (1 - q), q = 2|z|^2. For both parts within kNearZero of 0 that is
# below 2^-55.9 (0x1.12p-56 < 2^-55.9), and so below 2^-54: a value within 2^-54 |x|, strictly,
# of a double x rounds to x (half the gap to either neighbour is at least 2^-54 |x|).
# Domain: kNearZero = 0x1p-29
#
# Proven steps: |d| <= 2^-55.9 and |d| < 2^-54 for the parts within kNearZero of 0.

q = 2 * (x * x + y * y);

{ |x| <= 1b-29 /\ |y| <= 1b-29
  ->
  q / (1 - q) <= 0x1.12p-56 /\ q / (1 - q) <= 0x1.fffffp-55 }
