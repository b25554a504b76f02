// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/colour_angle_kernel.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"

namespace quorvane::kernels {
namespace {

// pi and pi/2 rounded to doubles (colour_angle_polynomial.sollya bounds their errors).
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;

// atan r = r (a0 + a1 w + ... + a11 w^11) with w = r^2, within 2^-34 on [0, 1]: Sollya's
// fpminimax, evaluated in Estrin's scheme, whose independent pairs shorten the chain of
// dependent operations that Horner's would make twelve long.
double arcTangentOfRatio(double r) {
  const double w = r * r;
  const double w2 = w * w;
  const double w4 = w2 * w2;
  const double w8 = w4 * w4;
  const double p01 = 0x1.ffffffff8c4edp-1 + -0x1.555554405136ap-2 * w;
  const double p23 = 0x1.99992ba05dbdbp-3 + -0x1.2489b0bf40b56p-3 * w;
  const double p45 = 0x1.c668fb547b388p-4 + -0x1.6ff9a9a6cae16p-4 * w;
  const double p67 = 0x1.2934cf04996afp-4 + -0x1.be3b8ff9b41b1p-5 * w;
  const double p89 = 0x1.1a2452d84438dp-5 + -0x1.0acddee2665e2p-6 * w;
  const double p1011 = 0x1.42aefc6f5bf2fp-8 + -0x1.6dfa6766514bcp-11 * w;
  const double p03 = p01 + p23 * w2;
  const double p47 = p45 + p67 * w2;
  const double p811 = p89 + p1011 * w2;
  const double p07 = p03 + p47 * w4;
  return r * (p07 + p811 * w8);
}

}  // namespace

double colourAngle(double x, double y) {
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  // The quotient of the smaller by the larger: correctly rounded, and at most 1.
  const bool steep = ay > ax;
  const double t = arcTangentOfRatio(steep ? ax / ay : ay / ax);
  double angle = 0;
  if (steep) {
    angle = x < 0 ? kHalfPi + t : kHalfPi - t;
  } else {
    angle = x < 0 ? kPi - t : t;
  }
  return y < 0 ? -angle : angle;  // -0 is not below 0: the side from above
}

}  // namespace quorvane::kernels
