# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of sin_cos_kernel.h over its whole domain |x| <= 2^14: the argument reduction, the
# table entries, the polynomials' evaluation and the final sum of products, each operation rounded
# to nearest in binary64. The error-free transformations of double_double.h are written as the
# exact values they return (their conditions hold in this domain: every value is 0 or far above
# 2^-969), and so is x - k c1 (argument_reduction.h), proven exact by
# argument_reduction_sin_cos.g. The polynomials' approximation errors and the rest of pi/128 come
# from sin_cos_polynomials.sollya, the table entries' errors from kernel_tables.h (checked against
# MPFR by the test suite).
#
# sin x = S cos rex + C sin rex, with S, C = sin, cos of j pi/128 and rex = x - k pi/128; cos x =
# C cos rex + (-S) sin rex is the same sum with (C, -S) for (S, C), and since the hypotheses on S
# and C are the same, this one proof covers both results. With d = rex - (rh + rl):
#   sin rex = sin rh + (rl + d) cos rh + e2,  cos rex = cos rh - (rl + d) sin rh + e3,
# |e2|, |e3| <= (rl + d)^2 <= 2^-116 (Taylor; mean_value_bounds.g), and sin rh, cos rh within the
# Sollya bounds of the polynomials at rh.
#
# Proven: kSinCosAbsoluteError = 2^-72 bounds |Res - sin x|.

@rnd = float<ieee_64, ne>;
@whole = int<ne>;

inverse = 0x1.45f306dc9c883p+5;
c1 = 0x1.921fb54400000p-6;
c2 = 0x1.0b4611a626331p-40;
c3r = 0x1.1701b839a2520p-94;

# The reduction; C is pi/128 (with its rest cr).
k = whole(rnd(x * inverse));
t = x - k * c1;
ph = rnd(k * c2);
pl = k * c2 - ph;
rh = rnd(t - ph);
sl = (t - ph) - rh;
rl = rnd(rnd(sl - pl) - rnd(k * c3r));
Pi128 = c1 + c2 + c3r + cr;
rex = x - k * Pi128;
d = rex - (rh + rl);

# The polynomials at rh, and the corrections for rl.
s3 = -0x1.5555555555555p-3;
s5 = 0x1.1111111111111p-7;
s7 = -0x1.a01a01a01a01ap-13;
s9 = 0x1.71de3a556c734p-19;
c4 = 0x1.5555555555555p-5;
c6 = -0x1.6c16c16c16c17p-10;
c8 = 0x1.a01a01a01a01ap-16;
c10 = -0x1.27e4fb7789f5cp-22;
u = rnd(rh * rh);
sql = rh * rh - u;
ps = rnd(s3 + rnd(u * rnd(s5 + rnd(u * rnd(s7 + rnd(u * s9))))));
sinTail = rnd(rnd(u * rh) * ps);
pc = rnd(c4 + rnd(u * rnd(c6 + rnd(u * rnd(c8 + rnd(u * c10))))));
cosTail = rnd(rnd(u * u) * pc);
a1 = rnd(u * rl);
a2 = rnd(rl - a1 * 0.5);
a3 = rnd(sinTail + a2);
srh = rnd(rh + a3);
srl = rh + a3 - srh;
SinR = rh + a3;
hh = rnd(1 - u * 0.5);
hl = 1 - u * 0.5 - hh;
b1 = rnd(rl * rh);
b2 = rnd(cosTail - b1);
b3 = rnd(sql * -0.5 + b2);
b4 = rnd(hl + b3);
crh = rnd(hh + b4);
crl = hh + b4 - crh;
CosR = hh + b4;

# The sum of products with the table entries Sh + Sl of S and Ch + Cl of C.
abh = rnd(Sh * crh);
abl0 = Sh * crh - abh;
cdh = rnd(Ch * srh);
cdl0 = Ch * srh - cdh;
sh = rnd(abh + cdh);
sl2 = abh + cdh - sh;
ab1 = rnd(Sh * crl);
ab2 = rnd(Sl * crh);
ab3 = rnd(ab1 + ab2);
abLo = rnd(abl0 + ab3);
cd1 = rnd(Ch * srl);
cd2 = rnd(Cl * srh);
cd3 = rnd(cd1 + cd2);
cdLo = rnd(cdl0 + cd3);
f = rnd(abLo + cdLo);
g = rnd(sl2 + f);
Res = sh + g;

# The exact value.
rr = rh * rh;
Qs = s3 + rr * (s5 + rr * (s7 + rr * s9));
Qc = c4 + rr * (c6 + rr * (c8 + rr * c10));
SinRh = rh + rh * rr * Qs + eas;
CosRh = 1 - rr * 0.5 + rr * rr * Qc + eac;
SinEx = SinRh + (rl + d) * CosRh + e2;
CosEx = CosRh - (rl + d) * SinRh + e3;
Ex = S * CosEx + C * SinEx;

{ x in [-16384, 16384] /\ |cr| <= 1b-145
  /\ S in [-1, 1] /\ C in [-1, 1] /\ Sh in [-1, 1] /\ Ch in [-1, 1]
  /\ |Sl| <= 1b-53 /\ |Cl| <= 1b-53 /\ |Sh + Sl - S| <= 1b-105 /\ |Ch + Cl - C| <= 1b-105
  /\ |eas| <= 1b-75 /\ |eac| <= 1b-83 /\ |e2| <= 1b-116 /\ |e3| <= 1b-116
  ->
  |d| <= 1b-105 /\ |rh| <= 0x1.93p-7 /\ |rl| <= 1b-58
  /\ |Res - Ex| <= 1b-72 }

# The reduction, as for exp.
t -> x - k * Pi128 + k * (c2 + c3r + cr);
rex -> Pi128 * ((x * inverse - rnd(x * inverse)) + (rnd(x * inverse) - k))
       + x * (1 - Pi128 * inverse);
d -> -(rl - (sl - pl - k * c3r)) - k * cr;

# The sum of products' error, term by term.
Res - Ex -> (g - (sl2 + f)) + (f - (abLo + cdLo))
            + (abLo - (abl0 + Sh * crl + Sl * crh)) + (cdLo - (cdl0 + Ch * srl + Cl * srh))
            + (Sh + Sl - S) * CosR - Sl * crl + S * (CosR - CosEx)
            + (Ch + Cl - C) * SinR - Cl * srl + C * (SinR - SinEx);
abLo - (abl0 + Sh * crl + Sl * crh) -> (abLo - (abl0 + ab3)) + (ab3 - (ab1 + ab2))
                                       + (ab1 - Sh * crl) + (ab2 - Sl * crh);
cdLo - (cdl0 + Ch * srl + Cl * srh) -> (cdLo - (cdl0 + cd3)) + (cd3 - (cd1 + cd2))
                                       + (cd1 - Ch * srl) + (cd2 - Cl * srh);

# cos r and sin r.
CosR - CosEx -> (b4 - (hl + b3)) + (b3 - (sql * -0.5 + b2)) + (b2 - (cosTail - b1))
                + (cosTail - rr * rr * Qc) - (b1 - rl * rh) + rl * (SinRh - rh)
                + d * SinRh - eac - e3;
cosTail - rr * rr * Qc -> (cosTail - rnd(u * u) * pc) + (rnd(u * u) - u * u) * pc
                          - sql * (2 * u + sql) * pc + rr * rr * (pc - Qc);
SinR - SinEx -> (a3 - (sinTail + a2)) + (a2 - (rl - a1 * 0.5)) - (a1 - u * rl) * 0.5
                + (sinTail - rh * rr * Qs) + rl * (sql * 0.5 - rr * rr * Qc - eac)
                - d * CosRh - eas - e2;
sinTail - rh * rr * Qs -> (sinTail - rnd(u * rh) * ps) + (rnd(u * rh) - u * rh) * ps
                          - sql * rh * ps + rh * rr * (ps - Qs);
SinRh - rh -> rh * rr * Qs + eas;
