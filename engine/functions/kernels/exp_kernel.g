# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of exp_kernel.h over its whole domain |x| <= 512: the argument reduction, the
# table entry, the polynomial's evaluation and the final sums, each operation rounded to nearest
# in binary64. The error-free transformations of double_double.h are written as the exact values
# they return (their conditions hold in this domain: every value is either 0 or far above 2^-969);
# so is x - k c1 (argument_reduction.h), proven exact by argument_reduction_exp.g. The
# polynomial's approximation error and the rest of ln 2/64 come from exp_polynomial.sollya, the
# table entry's error from kernel_tables.h (checked against MPFR by the test suite).
#
# The exact value: e^x = 2^e T e^rex with rex = x - k ln 2/64, T = 2^(j/64), and
#   e^rex = e^rh (1 + rl) (1 + erl) (1 + eta),  |erl| <= 2^-120, |eta| <= 2^-110
# (mean_value_bounds.g bounds erl; |rex - (rh + rl)| <= 2^-112 is the first goal),
# e^rh = (1 + Sh) (1 + ea) by the Sollya bound.
# The result W is scaled by 2^e exactly, but for a low part that lands among the subnormals,
# which adds a relative error below 2^-330 (es).
#
# Proven: kExpRelativeError = 2^-75 bounds |V - e^x| / e^x.

@rnd = float<ieee_64, ne>;
@whole = int<ne>;

inverse = 0x1.71547652b82fep+6;
c1 = 0x1.62e42fefa0000p-7;
c2 = 0x1.cf79abc9e3b3ap-46;
c3r = -0x1.ff0342542fc33p-100;

# The reduction; C is ln 2/64 (with its rest cr).
k = whole(rnd(x * inverse));
t = x - k * c1;
ph = rnd(k * c2);
pl = k * c2 - ph;
rh = rnd(t - ph);
sl = (t - ph) - rh;
rl = rnd(rnd(sl - pl) - rnd(k * c3r));
C = c1 + c2 + c3r + cr;
rex = x - k * C;

# The polynomial: e^rh - 1 as sh + slo.
c3 = 0x1.5555555555555p-3;
c4 = 0x1.5555555555555p-5;
c5 = 0x1.1111111111111p-7;
c6 = 0x1.6c16c16c16c17p-10;
c7 = 0x1.a01a01a01a01ap-13;
c8 = 0x1.a01a01a01a01ap-16;
q = rnd(c3 + rnd(rh * rnd(c4 + rnd(rh * rnd(c5 + rnd(rh * rnd(c6 + rnd(rh * rnd(c7 + rnd(rh * c8))))))))));
sqh = rnd(rh * rh);
sql = rh * rh - sqh;
tail = rnd(rnd(sqh * rh) * q);
fh = rnd(rh + sqh * 0.5);
fl = rh + sqh * 0.5 - fh;
sh = rnd(fh + tail);
sl1 = fh + tail - sh;
cross = rnd(rl * sh);
sum1 = rnd(sql * 0.5 + cross);
sum2 = rnd(rl + sum1);
sum3 = rnd(sl1 + sum2);
slo = rnd(fl + sum3);
Sc = sh + slo;

# The table entry Th + Tl of T, and the final sums.
mh = rnd(Th * sh);
ml0 = Th * sh - mh;
mid1 = rnd(Th * slo);
mid2 = rnd(Tl * sh);
mid3 = rnd(mid1 + mid2);
mlo = rnd(ml0 + mid3);
uh = rnd(Th + mh);
ul = Th + mh - uh;
low = rnd(Tl + mlo);
w = rnd(ul + low);
W = uh + w;
V = W * (1 + es);

# The exact value.
Qh = c3 + rh * (c4 + rh * (c5 + rh * (c6 + rh * (c7 + rh * c8))));
Sh = rh + rh * rh * 0.5 + rh * rh * rh * Qh;
Sfull = Sh + rl + Sh * rl;
M = T * (1 + Sfull);
Ex = M * (1 + ea) * (1 + erl) * (1 + eta);

{ x in [-512, 512] /\ |cr| <= 1b-150
  /\ T in [1, 2] /\ Th in [1, 2] /\ |Tl| <= 1b-53 /\ |Th + Tl - T| <= 1b-105
  /\ |ea| <= 1b-79 /\ |erl| <= 1b-120 /\ |eta| <= 1b-110 /\ |es| <= 1b-330
  ->
  |rh + rl - rex| <= 1b-112 /\ |rh| <= 0x1.62e5p-8 /\ |rl| <= 1b-60
  /\ |(V - Ex) / Ex| <= 1b-75 }

# x - k C = C (x inverse - k) + x (1 - C inverse), with x inverse - k a rounding error and more.
t -> x - k * C + k * (c2 + c3r + cr);
rex -> C * ((x * inverse - rnd(x * inverse)) + (rnd(x * inverse) - k)) + x * (1 - C * inverse);
rh + rl - rex -> (rl - (sl - pl - k * c3r)) + k * cr;

# The evaluation's error, term by term.
W - M -> (Th + Tl - T) * (1 + Sfull) + (w - (ul + Tl + mlo)) + (mlo - (ml0 + Th * slo + Tl * sh))
         + Th * (Sc - Sfull) + Tl * (sh - Sfull);
Sc - Sfull -> (slo - (fl + sl1 + rl + sql * 0.5 + rl * sh)) + (tail - rh * rh * rh * Qh)
              + rl * (sh - Sh);
tail - rh * rh * rh * Qh -> (tail - rnd(sqh * rh) * q) + (rnd(sqh * rh) - sqh * rh) * q
                            - sql * rh * q + rh * rh * rh * (q - Qh);
slo - (fl + sl1 + rl + sql * 0.5 + rl * sh) ->
  (slo - (fl + sum3)) + (sum3 - (sl1 + sum2)) + (sum2 - (rl + sum1))
  + (sum1 - (sql * 0.5 + cross)) + (cross - rl * sh);
mlo - (ml0 + Th * slo + Tl * sh) -> (mlo - (ml0 + mid3)) + (mid3 - (mid1 + mid2))
                                    + (mid1 - Th * slo) + (mid2 - Tl * sh);
w - (ul + Tl + mlo) -> (w - (ul + low)) + (low - (Tl + mlo));
sh - Sh -> -fl - sl1 - sql * 0.5 + (tail - rh * rh * rh * Qh);
sh - Sfull -> (sh - Sh) - rl - Sh * rl;
(V - Ex) / Ex -> ((W - M) * (1 + es) + M * es) / Ex
                 - (ea + erl + eta + ea * erl + ea * eta + erl * eta + ea * erl * eta)
                   / ((1 + ea) * (1 + erl) * (1 + eta));
