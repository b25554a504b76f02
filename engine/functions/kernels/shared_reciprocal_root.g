# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The root of complex_square_root_kernel.h: sqrt(th + tl) as h + lo, h = sqrt(th) rounded,
# lo = (th + tl - h^2) inv with inv = 1/(2h) rounded, the one division that the quotient part
# shares (reciprocal_quotient.g). For t scaled by a power of 4 into th in [1, 4] (scaling by 4^k
# halves into 2^k exactly, and 1/(2h) by 2^-k, and changes no rounding while nothing leaves the
# normal range), |tl| <= 2^-51 th (complex_square_root_kernel.g: tl is t's low part, 2^-53 sh +
# 2^-52 mh at most), each operation rounded to nearest in binary64, the square root and the
# division too (IEEE 754), twoProduct exact (h^2 >= 1). S = sqrt(T) and R = sqrt(th): Gappa is
# told S^2 = T and R^2 = th. With d the computed t - h^2,
#   V - S = (lo - d inv) + d (inv - 1/(2h)) + (d - (T - h^2))/(2h) - (S^2 - T)/(2h)
#           + (S - h)^2/(2h)
# (S's range follows from th's and tl's).
#
# Proven steps: |V - S| <= 2^-99 S (e3 of complex_square_root_kernel.g) and |lo| <= 2^-51 h.

@rnd = float<ieee_64, ne>;
h = rnd(sqrt(th));
inv = rnd(1 / (2 * h));
rh = rnd(h * h);
rl = h * h - rh;
e1 = rnd(th - rh);
e2 = rnd(e1 - rl);
d = rnd(e2 + tl);
lo = rnd(d * inv);
V = h + lo;
T = th + tl;
S = sqrt(T);
R = sqrt(th);
{ th in [1, 4] /\ |tl / th| <= 1b-51 /\ S * S - T in [0, 0] /\ R * R - th in [0, 0]
  /\ S in [0.99, 2.01]
  -> |(V - S) / S| <= 1b-99 /\ |lo / h| <= 1b-51 }
(V - S) / S -> ((lo - d * inv) + d * (inv - 1 / (2 * h)) + (d - (T - h * h)) / (2 * h)
                - (S * S - T) / (2 * h) + (S - h) * (S - h) / (2 * h)) / S;
d - (T - h * h) -> (d - (e2 + tl)) + (e2 - (e1 - rl)) + (e1 - (th - rh));
S - h -> ((S * S - T) + (T - h * h)) / (S + h);
T - h * h -> (R - h) * (R + h) - (R * R - th) + tl;
tl -> (tl / th) * th;
