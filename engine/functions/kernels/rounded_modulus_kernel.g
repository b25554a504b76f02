# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The residual of modulus_residual.h, and its decision in rounded_modulus_kernel.cpp: for the parts
# scaled so that the larger, a, lies in [1, 2) and the smaller, b, in (2^-27, a] (here a in [1, 2],
# b in [2^-27, 2]), every operation rounded to nearest in binary64 (the square root too, as IEEE
# 754 requires of std::sqrt). The error-free transformations are written as the exact values they
# return (double_double.h): twoProduct of a by a (a^2 >= 1), of b by b (b^2 >= 2^-54, far above
# Dekker's 2^-969) and of r by r (r >= 1); fastTwoSum of a^2's and b^2's high parts, the larger
# first (b <= a). Scaling by a power of 2 changes no rounding: a and b are exact in their scale (a
# scaled b below 2^-1022, which may round, lies below 2^-27 and never reaches this script), and so
# is the answer scaled back (it stays normal).
#
# With Q = a^2 + b^2 = sh + sl + pl + bl exactly, qh its rounded sum, r = sqrt(qh) rounded and
# r^2 = rh + rl exactly, the residual Q - r^2 = e0 + sl + pl + bl - rl, e0 = sh - rh (exact, a
# goal below: Sterbenz's lemma, sh and rh lying within a factor 2 of each other), is computed as
# (e0 - rl) + (sl + (pl + bl)).
#
# Proven: kRoundedModulusResidueError = 2^-100 bounds |rho - (Q - r^2)|.
# Proven steps: |qh - Q| <= 2^-53 (1 + 2^-16) Q; e0 exact; the sizes of e0, sl, pl, bl, rl and r.
#
# Why the answer is r or a neighbour. Write X = sqrt(qh) and S = sqrt(Q): |X - S| <= 2^-54
# (1 + 2^-15) S by the second goal (|sqrt(1 + t) - 1| <= |t| (1 + |t|)/2). Let r lie in
# [2^e, 2^(e+1)), s = 2^(e-52) the spacing above it. Were RN(S) beyond r's upper neighbour r+,
# S would lie above the midpoint of r+ and r++ while X lies at or below that of r and r+, so
# S - X >= s; but S - X <= 2^-54 (1 + 2^-15) 2^(e+1) (1 + 2^-53) < s. Were RN(S) below r's lower
# neighbour r-, then X - S >= (r - r--)/2, which is at least 3s/4 for r > 2^e and s/2 for r = 2^e
# (where X <= 2^e (1 + 2^-53)); X - S <= 2^-54 (1 + 2^-15) X is below both. So RN(S) is r-, r or
# r+, chosen by the signs of Q - m^2 at the midpoints m = r + d/2 and r - d'/2 (d = r+ - r and
# d' = r - r-, both exact by Sterbenz's lemma): Q - (r + d/2)^2 = (Q - r^2) - d r - d^2/4 and
# Q - (r - d'/2)^2 = (Q - r^2) + d' r - d'^2/4, where d r and d' r are exact (a power of 2 times
# r) and d^2/4, d'^2/4 <= 2^-104.
#
# The decision. The kernel rounds o = rho - d r (or rho + d' r) once; rounding is monotonic and
# the margin M = 2^-100 + 2^-104 is a double, so RN(o) > M implies o > M and then Q - m^2 >
# M - 2^-100 - 2^-104 = 0, and RN(o) < -M implies Q - m^2 < -M + 2^-100 < 0. Otherwise the sign is
# left open, and decided exactly where a tie is possible:
#
# Ties. A midpoint m has 54 significant bits: m in [1, 2) is a multiple of 2^-53, m in [2, 2^1.5)
# of 2^-52, and m^2 a multiple of 2^-106; a^2 is a multiple of 2^-104. So Q = m^2 needs b^2 a
# multiple of 2^-106, i.e. b a multiple of 2^-53 (the square of an odd multiple of a smaller
# power of 2 is no multiple of 2^-106); ties do happen there (a = 1 + 2^-26, b = (2^27 + 1)
# 2^-53: Q is the square of the midpoint 1 + 2^-26 + 2^-53). For such b every term of Q - m^2
# is a multiple of 2^-108: sh, rh (>= 1), pl, rl, d r (multiples of 2^-104), bh (>= 2^-54, so
# its spacing is at least 2^-106), bl, sl, and d^2/4 (d >= 2^-53). Their sizes (the goals: e0
# below 2^-47, the others below 2^-50, d r below 2^-49) keep every partial sum below 2^-46, so
# twoSum's errors lie below 2^-99, are multiples of 2^-108 and add up exactly (a few thousand
# units of 2^-108), and the last sum rounds to a value of the exact sum's sign, zero only for
# zero (a nonzero multiple of 2^-108 rounds to no zero). A zero sum is a tie, given to the even
# neighbour. Every other b has Q != m^2 and no tie; there the open case (|RN(o)| <= M, about one
# argument in 2^45) is left to the caller.

@rnd = float<ieee_64, ne>;
ph = rnd(a * a);
pl = a * a - ph;
bh = rnd(b * b);
bl = b * b - bh;
sh = rnd(ph + bh);
sl = ph + bh - sh;
t = rnd(pl + bl);
ql = rnd(sl + t);
qh = rnd(sh + ql);
r = rnd(sqrt(qh));
rh = rnd(r * r);
rl = r * r - rh;
e0 = rnd(sh - rh);
e1 = rnd(e0 - rl);
rho = rnd(e1 + ql);

Q = a * a + b * b;
X = sqrt(qh);
E = (ql - (sl + t)) + (t - (pl + bl));

{ a in [1, 2] /\ b in [1b-27, 2] /\ X * X - qh in [0, 0]
  -> |rho - (Q - r * r)| <= 1b-100 /\ |(qh - Q) / Q| <= 0x1.0001p-53 /\ e0 - (sh - rh) in [0, 0]
     /\ |e0| <= 1b-47 /\ |sl| <= 1b-51 /\ |pl| <= 1b-52 /\ |bl| <= 1b-51 /\ |rl| <= 1b-50
     /\ r in [1, 0x1.7p1] }

rho - (Q - r * r) -> (rho - (e1 + ql)) + (e1 - (e0 - rl)) + (e0 - (sh - rh)) + E;
sh - rh -> (qh - r * r) + rl - (qh - (sh + ql)) - ql;
qh - r * r -> (X - r) * (X + r) - (X * X - qh);
(qh - Q) / Q -> ((qh - (sh + ql)) / (sh + ql)) * (1 + E / Q) + E / Q;
