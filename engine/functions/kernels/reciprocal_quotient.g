# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The quotient of complex_square_root_kernel.h: y / D for D = dh + dl = 2 (h + lo), the root of
# shared_reciprocal_root.g doubled (so |dl| <= 2^-51 dh), with inv = 1/dh rounded computed once
# for both parts: qh = y inv, then the remainder y - qh D nearly exactly (twoProduct exact: the
# products lie far above 2^-969 in the kernel's domain) times inv. For y and dh scaled by powers
# of 2 into [1, 2] (which changes no rounding while nothing leaves the normal range: the kernel
# takes y >= 2^-800 and results above 2^-900, so every term, down to 2^-106 of them, stays
# normal), each operation rounded to nearest in binary64. With Q = qh + ql,
#   Q - y/D = (ql - r3 inv) + r3 (inv - 1/dh) + (r3 - (y - qh D))/dh + (y - qh D) dl / (dh D).
#
# Proven steps: |Q - y/D| <= 2^-99 y/D (e4 of complex_square_root_kernel.g).

@rnd = float<ieee_64, ne>;
inv = rnd(1 / dh);
qh = rnd(y * inv);
ph = rnd(qh * dh);
pl = qh * dh - ph;
r1 = rnd(y - ph);
r2 = rnd(r1 - pl);
r3 = rnd(r2 - rnd(qh * dl));
ql = rnd(r3 * inv);
Q = qh + ql;
D = dh + dl;
{ y in [1, 2] /\ dh in [1, 2] /\ |dl / dh| <= 1b-51 -> |(Q - y / D) / (y / D)| <= 1b-99 }
Q - y / D -> (ql - (y - qh * D) / dh) + (y - qh * D) * dl / (dh * D);
ql - (y - qh * D) / dh -> (ql - r3 * inv) + r3 * (inv - 1 / dh) + (r3 - (y - qh * D)) / dh;
r3 - (y - qh * D) -> (r3 - (r2 - rnd(qh * dl))) + (r2 - (r1 - pl)) + (r1 - (y - ph))
                     - (rnd(qh * dl) - qh * dl);
y - qh * D -> dh * (y / dh - qh) - qh * dl;
y / dh - qh -> y * (1 / dh - inv) + (y * inv - qh);
dl -> (dl / dh) * dh;
