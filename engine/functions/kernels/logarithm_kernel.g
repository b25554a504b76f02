# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of logarithm_kernel.h over its whole domain, for the parts scaled so that the
# larger, a, lies in [1, 2] and the smaller, b, in [0, 2] (scaling by a power of 2 changes no
# rounding while nothing leaves the normal range, and adds E ln 2 to the logarithm), each
# operation rounded to nearest in binary64, twoProduct, twoSum and fastTwoSum written as the exact
# values they return (double_double.h: a, b, m and inv are 0 or above 2^-450, and rh is 0 or above
# 2^-400, or the kernel declines). A smaller part below 2^-450 is taken as 0: bz, below 2^-900,
# is its dropped square.
#
# m = q 2^-f (sc = 2^-f, exact) lies in [0.7, 1.42]; j/128 is m's high part rounded to a multiple
# of 1/128 (ties to even, exactly, by the shifter), inv the double nearest 128/j, so
# |mh inv - 1| <= (1/256)/(90/128) + 2^-52 < 0x1.7p-8. T = log(1/inv) is the table entry Th + Tl
# (kernel_tables.h), ln 2 = l2h + l2l + l2r with |l2r| <= 2^-100 (logarithm_polynomial.sollya),
# E the whole exponent 2 e + f, |E| <= 2001. The exact value is
#   Lex = log(|z|^2) = E ln 2 + T + log1p(rex),  rex = M inv - 1,
#   log1p(rex) = log1p(rh) + theta (rex - rh),  theta = 1/(1 + xi) for some xi between rh and
# rex, so |theta - (1 - rh)| <= xi^2/(1 + xi) + |xi - rh| <= 2^-14 (|xi| <= 0x1.8p-8 and
# |rex - rh| <= 2^-59, both proven below; mean_value_bounds.g), and log1p(rh) = P(rh) + ea with
# |ea| <= 2^-77 by the Sollya bound.
# Away from |z|^2 near 1, which the kernel declines (E = 0 and j = 128), |Lex| >= 0x1.fep-9: for
# E != 0, |Lex| >= ln 2 - log(1.4143) > 0.34; for E = 0 and j > 128, m > 1 + 2^-8 (a tie goes to
# the even 128) and M within 2^-100 of m; for j < 128, m < 1 - 2^-8.
#
# Proven: kLogarithmRelativeError = 2^-65 bounds |Res - Lex| / |Lex|.

@rnd = float<ieee_64, ne>;

c3 = 0x1.5555555555555p-2;
c4 = -0.25;
c5 = 0x1.999999999999ap-3;
c6 = -0x1.5555555555555p-3;
c7 = 0x1.2492492492492p-3;
c8 = -0.125;
c9 = 0x1.c71c71c71c71cp-4;
c10 = -0x1.999999999999ap-4;
l2h = 0x1.62e42fefa38p-1;
l2l = 0x1.ef35793c76730p-45;

# |z|^2 (scaled) as qh + ql.
pah = rnd(a * a);
pal = a * a - pah;
pbh = rnd(b * b);
pbl = b * b - pbh;
sh = rnd(pah + pbh);
s0 = pah + pbh - sh;
slo = rnd(s0 + rnd(pal + pbl));
qh = rnd(sh + slo);
ql = sh + slo - qh;
Q = a * a + b * b + bz;

# m = q 2^-f, exactly.
mh = qh * sc;
ml = ql * sc;
M = Q * sc;

# r = m inv - 1 as rh + rl.
ph = rnd(mh * inv);
pl = mh * inv - ph;
rh0 = rnd(ph - 1);
rl0 = rnd(pl + rnd(ml * inv));
rh = rnd(rh0 + rl0);
rl = rh0 + rl0 - rh;

# log1p(r) = rh - rh^2/2 + rh^3 P(rh) + rl (1 - rh)
sqh = rnd(rh * rh);
sql = rh * rh - sqh;
# P(rh) in Estrin's scheme, its pairs' sum by sqh and their sum by sqh^2.
p0 = rnd(c3 + rnd(rh * c4));
p1 = rnd(c5 + rnd(rh * c6));
p2 = rnd(c7 + rnd(rh * c8));
p3 = rnd(c9 + rnd(rh * c10));
q0 = rnd(p0 + rnd(sqh * p1));
q1 = rnd(p2 + rnd(sqh * p3));
r4 = rnd(sqh * sqh);
P = rnd(q0 + rnd(r4 * q1));
tail = rnd(rnd(sqh * rh) * P);
x1 = rnd(rl - rnd(rl * rh));
x2 = rnd(x1 - sql * 0.5);
X = rnd(x2 + tail);

# E ln 2 + T + log1p(r), T = log(1/inv) from the table.
eh = E * l2h;
el = rnd(E * l2l);
s1h = rnd(eh + Th);
s1l = eh + Th - s1h;
s2h = rnd(s1h + rh);
s2l = s1h + rh - s2h;
s3h = rnd(s2h - sqh * 0.5);
s3l = s2h - sqh * 0.5 - s3h;
g1 = rnd(Tl + X);
g2 = rnd(el + g1);
g3 = rnd(s1l + g2);
g4 = rnd(s2l + g3);
low = rnd(s3l + g4);
Res = s3h + low;

# The exact value.
rex = M * inv - 1;
P0 = c3 + rh * c4;
P1 = c5 + rh * c6;
P2 = c7 + rh * c8;
P3 = c9 + rh * c10;
Q0 = P0 + rh * rh * P1;
Q1 = P2 + rh * rh * P3;
Pex = Q0 + rh * rh * rh * rh * Q1;
Lex = E * (l2h + l2l + l2r) + T + (rh - rh * rh * 0.5 + rh * rh * rh * Pex) + ea + theta * (rex - rh);

{ a in [1, 2] /\ b in [0, 2] /\ |bz| <= 1b-900 /\ sc in [0.125, 1] /\ mh in [0.7, 1.42]
  /\ inv in [0.7, 1.43] /\ |mh * inv - 1| <= 0x1.7p-8 /\ E in [-2048, 2048] /\ |l2r| <= 1b-100
  /\ T in [-0.36, 0.36] /\ Th in [-0.36, 0.36] /\ |Tl| <= 1b-53 /\ |Th + Tl - T| <= 1b-105
  /\ |ea| <= 1b-77 /\ |theta - (1 - rh)| <= 1b-14 /\ |Lex| >= 0x1.fep-9
  ->
  |rh| <= 0x1.8p-8 /\ |rex - rh| <= 1b-59 /\ |rex - (rh + rl)| <= 1b-60 /\ |(Res - Lex) / Lex| <= 1b-65 }

ph - 1 -> (mh * inv - 1) - pl;
Res - Lex -> (low - (s3l + s2l + s1l + el + Tl + X)) + (el - E * l2l) - E * l2r + (Th + Tl - T)
             + (X - (rl - rl * rh - sql * 0.5 + tail)) + (tail - rh * rh * rh * Pex)
             + rl * ((1 - rh) - theta) - theta * (rex - (rh + rl)) - ea;
low - (s3l + s2l + s1l + el + Tl + X) -> (low - (s3l + g4)) + (g4 - (s2l + g3)) + (g3 - (s1l + g2))
                                        + (g2 - (el + g1)) + (g1 - (Tl + X));
X - (rl - rl * rh - sql * 0.5 + tail) -> (X - (x2 + tail)) + (x2 - (x1 - sql * 0.5))
                                         + (x1 - (rl - rnd(rl * rh))) - (rnd(rl * rh) - rl * rh);
tail - rh * rh * rh * Pex -> (tail - rnd(sqh * rh) * P) + (rnd(sqh * rh) - sqh * rh) * P - sql * rh * P
                             + rh * rh * rh * (P - Pex);
rex - (rh + rl) -> (M - mh - ml) * inv + (ml * inv - rnd(ml * inv)) - (rh0 - (ph - 1))
                   - (rl0 - (pl + rnd(ml * inv)));
M - mh - ml -> sc * (Q - qh - ql);
Q - qh - ql -> bz - (slo - (s0 + pal + pbl));
slo - (s0 + pal + pbl) -> (slo - (s0 + rnd(pal + pbl))) + (rnd(pal + pbl) - (pal + pbl));
rex - rh -> (rex - (rh + rl)) + rl;
# The polynomial's evaluation, pair by pair.
P - Pex -> (P - (q0 + rnd(r4 * q1))) + (rnd(r4 * q1) - r4 * q1) + (q0 - Q0) + r4 * (q1 - Q1)
           + (r4 - rh * rh * rh * rh) * Q1;
q0 - Q0 -> (q0 - (p0 + rnd(sqh * p1))) + (rnd(sqh * p1) - sqh * p1) + (p0 - P0) + sqh * (p1 - P1)
           - sql * P1;
q1 - Q1 -> (q1 - (p2 + rnd(sqh * p3))) + (rnd(sqh * p3) - sqh * p3) + (p2 - P2) + sqh * (p3 - P3)
           - sql * P3;
r4 - rh * rh * rh * rh -> (r4 - sqh * sqh) - sql * (sqh + rh * rh);
