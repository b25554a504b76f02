# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The identities the inverse functions' and the tangents' fast stage computes by, in real
# arithmetic (each difference below is shown to be exactly 0):
# - fast_inverse_sines.cpp, for x, y >= 0, y > 0 (y = 0 is computed apart), with R = |z + 1|,
#   S = |z - 1|, 2A = R + S (Gappa is told R^2 = (1 + x)^2 + y^2 and S^2 = (1 - x)^2 + y^2, the
#   definitions, on each side of x = 1; R >= 1 + x, and S >= y > 0 keeps S + 1 - x and
#   S + x - 1 positive there):
#     R - (1 + x) = y^2 / (R + 1 + x),   S - (1 - x) = y^2 / (S + 1 - x),
#     S - (x - 1) = y^2 / (S + x - 1),
#   so that, for x <= 1,  2 (A - x) = y^2 / (R + 1 + x) + (S + 1 - x)  (sx1 below),
#                         2 (A - 1) = y^2 / (R + 1 + x) + y^2 / (S + 1 - x)  (sx2),
#   and for x > 1,        2 (A - x) = y^2 / (R + 1 + x) + y^2 / (S + x - 1)  (lx1),
#                         2 (A - 1) = y^2 / (R + 1 + x) + (S + x - 1)  (lx2):
#   sums of nonnegative terms.
# - fast_inverse_functions.cpp: |1 + z|^2 = |1 - z|^2 + 4x (at1), and the real part of
#   (1 + z)(1 - conj z) is (1 - x)(1 + x) - y^2 (at2; its imaginary part 2y).
# - fast_tangents.cpp: with s^2 + c^2 = 1 and ch^2 - sh^2 = 1 (the sine and cosine of x, the
#   hyperbolic sine and cosine of y), cos 2x + cosh 2y = (c^2 - s^2) + (ch^2 + sh^2) is
#   2 (c^2 + sh^2) (ta), the denominator the code halves, with sin 2x = 2 s c and
#   sinh 2y = 2 sh ch.
#
# Proven exact: the identities above, for x, y in the inverse functions' domain.

# x <= 1 (xs = 1 - gs, with Rs and Ss) and x > 1 (xl = 1 + gl, with Rl and Sl): the gaps to 1
# as variables, so that Gappa's intervals keep S + gs and S + gl away from 0.
xs = 1 - gs;
xl = 1 + gl;
rs = Rs * Rs - ((1 + xs) * (1 + xs) + y * y);
ss = Ss * Ss - (gs * gs + y * y);
rl = Rl * Rl - ((1 + xl) * (1 + xl) + y * y);
sl = Sl * Sl - (gl * gl + y * y);
dR = Rs - (1 + xs) - y * y / (Rs + 1 + xs);
dS = Ss - gs - y * y / (Ss + gs);
dL = Rl - (1 + xl) - y * y / (Rl + 1 + xl);
dT = Sl - gl - y * y / (Sl + gl);
sx1 = (Rs + Ss - 2 * xs) - (y * y / (Rs + 1 + xs) + (Ss + gs));
sx2 = (Rs + Ss - 2) - (y * y / (Rs + 1 + xs) + y * y / (Ss + gs));
lx1 = (Rl + Sl - 2 * xl) - (y * y / (Rl + 1 + xl) + y * y / (Sl + gl));
lx2 = (Rl + Sl - 2) - (y * y / (Rl + 1 + xl) + (Sl + gl));
at1 = (1 + x) * (1 + x) + y * y - ((1 - x) * (1 - x) + y * y + 4 * x);
at2 = (1 + x) * (1 - x) - y * y - (1 - x * x - y * y);
tr = s * s + c * c - 1;
hy = ch * ch - sh * sh - 1;
ta = (c * c - s * s) + (ch * ch + sh * sh) - 2 * (c * c + sh * sh);

{ y in [1b-300, 1b400] /\ gs in [0, 1] /\ gl in [0, 1b400] /\ x in [0, 1b400]
  /\ Rs in [1, 1b402] /\ Ss in [1b-300, 1b402] /\ Rl in [1, 1b402] /\ Sl in [1b-300, 1b402]
  /\ rs in [0, 0] /\ ss in [0, 0] /\ rl in [0, 0] /\ sl in [0, 0]
  /\ tr in [0, 0] /\ hy in [0, 0]
  /\ s in [-1, 1] /\ c in [-1, 1] /\ sh in [-1b462, 1b462] /\ ch in [1, 1b462]
  ->
  dR in [0, 0] /\ dS in [0, 0] /\ dL in [0, 0] /\ dT in [0, 0] /\ sx1 in [0, 0] /\ sx2 in [0, 0]
  /\ lx1 in [0, 0] /\ lx2 in [0, 0] /\ at1 in [0, 0] /\ at2 in [0, 0] /\ ta in [0, 0] }

dR -> rs / (Rs + 1 + xs);
dS -> ss / (Ss + gs);
dL -> rl / (Rl + 1 + xl);
dT -> sl / (Sl + gl);
sx1 -> dR;
sx2 -> dR + dS;
lx1 -> dL + dT;
lx2 -> dL;
at1 -> 0;
at2 -> 0;
ta -> hy - tr;
