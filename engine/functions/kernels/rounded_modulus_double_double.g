# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The error of scaledModulus (modulus_residual.h): sqrt(a^2 + b^2) as r + rho/(2r), with
# r and rho the root and residual of rounded_modulus_kernel.g, here for b in [2^-450, 2] (the
# squares stay far above Dekker's 2^-969; a smaller b gives a itself, within 2^-900). Every
# operation rounded to nearest in binary64, the error-free transformations exact, as there.
# With M = sqrt(Q) (Gappa is told M^2 = Q) and X = sqrt(qh),
#   r + rho/(2r) - M = (rho - (Q - r^2))/(2r) + (M - r)^2/(2r) - (M^2 - Q)/(2r).
#
# Proven: kScaledModulusRelativeError = 2^-99 bounds |r + ml - M| / M.
# Proven steps: |ml| <= 2^-52 r.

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
ml = rnd(rho / (2 * r));

Q = a * a + b * b;
X = sqrt(qh);
M = sqrt(Q);
E = (ql - (sl + t)) + (t - (pl + bl));

{ a in [1, 2] /\ b in [1b-450, 2] /\ X * X - qh in [0, 0] /\ M * M - Q in [0, 0] /\ M >= 0
  -> |rho - (Q - r * r)| <= 1b-100 /\ |(r + ml - M) / M| <= 1b-99 /\ |ml / r| <= 1b-52 }

rho - (Q - r * r) -> (rho - (e1 + ql)) + (e1 - (e0 - rl)) + (e0 - (sh - rh)) + E;
sh - rh -> (qh - r * r) + rl - (qh - (sh + ql)) - ql;
qh - r * r -> (X - r) * (X + r) - (X * X - qh);
r + ml - M -> (ml - rho / (2 * r)) + (rho - (Q - r * r)) / (2 * r) + (M - r) * (M - r) / (2 * r)
              - (M * M - Q) / (2 * r);
M - r -> (M - X) + (X - r);
M - X -> ((M * M - Q) + (Q - qh) - (X * X - qh)) / (M + X);
(qh - Q) / Q -> ((qh - (sh + ql)) / (sh + ql)) * (1 + E / Q) + E / Q;
Q - qh -> -((qh - Q) / Q) * Q;
ml / r -> (ml - rho / (2 * r)) / r + ((rho - (Q - r * r)) + (Q - r * r)) / (2 * r * r);
Q - r * r -> (M - r) * (M + r) + (Q - M * M);
