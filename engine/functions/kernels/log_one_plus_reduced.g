# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of log_one_plus_kernel.cpp's reduced path (logOnePlusReduced, then the logarithm
# kernel's second half, logarithmOfReduced), for 0x1.7p-8 <= |uh| <= 1/2 and u = uh + ul
# normalized (|ul| <= 2^-54), each operation rounded to nearest in binary64, twoProduct, twoSum
# and fastTwoSum written as the exact values they return (double_double.h).
# Domain: kLogOnePlusDirect = 0x1.7p-8
# Domain: kLogOnePlusMaxMagnitude = 0.5
#
# 1 + u = vh + v0 + ul with vh + v0 = twoSum(1, uh) exactly and vl = rnd(v0 + ul); the scaling
# by sc = 2^-E (E = -1, 0 or 1) is exact, and puts m = (vh + vl) sc in [0.7, 1.42]. From there on
# the computation, its hypotheses and their reasons are those of logarithm_kernel.g, with
# |Lex| >= 0x1.fep-9 because |u| >= 0x1.7p-8 - 2^-54 makes |log1p u| >= 0x1.6p-8, and the kernel
# never declines (E = 0 and j = 128 would need |mh - 1| <= 2^-8).
#
# Proven: kLogOnePlusRelativeError = 2^-65 bounds |Res - Lex| / |Lex|.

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

# 1 + u as vh + vl.
vh = rnd(1 + uh);
v0 = 1 + uh - vh;
vl = rnd(v0 + ul);
V = 1 + uh + ul;

# m = q 2^-f, exactly.
mh = vh * sc;
ml = vl * sc;
M = V * sc;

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

{ uh in [-0.5, 0.5] /\ |ul| <= 1b-54 /\ sc in [0.5, 2] /\ mh in [0.7, 1.42]
  /\ inv in [0.7, 1.43] /\ |mh * inv - 1| <= 0x1.7p-8 /\ E in [-1, 1] /\ |l2r| <= 1b-100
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
M - mh - ml -> sc * (V - vh - vl);
V - vh - vl -> -(vl - (v0 + ul));
rex - rh -> (rex - (rh + rl)) + rl;
# The polynomial's evaluation, pair by pair.
P - Pex -> (P - (q0 + rnd(r4 * q1))) + (rnd(r4 * q1) - r4 * q1) + (q0 - Q0) + r4 * (q1 - Q1)
           + (r4 - rh * rh * rh * rh) * Q1;
q0 - Q0 -> (q0 - (p0 + rnd(sqh * p1))) + (rnd(sqh * p1) - sqh * p1) + (p0 - P0) + sqh * (p1 - P1)
           - sql * P1;
q1 - Q1 -> (q1 - (p2 + rnd(sqh * p3))) + (rnd(sqh * p3) - sqh * p3) + (p2 - P2) + sqh * (p3 - P3)
           - sql * P3;
r4 - rh * rh * rh * rh -> (r4 - sqh * sqh) - sql * (sqh + rh * rh);
