// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/phase_coordinates.h"

#include <algorithm>
#include <cmath>

#include "engine/functions/complex_functions.h"
#include "engine/functions/floating_point_checks.h"

namespace quorvane {
namespace {

// floor(pi * 2^40): the argument is taken in units of 2^-40.
constexpr std::int64_t kPiUnits = 3454217652357;
constexpr int kArgScale = 40;

// The C library's hypot and atan2 are not correctly rounded, but their errors are small and
// documented: glibc's manual lists at most 1 unit in the last place for hypot and 2 for atan2
// on every architecture it supports (and the cross-checked ones here), and other libraries
// claim similar bounds. The tolerance, 2^-30 relative, is 2^22 units in the last place: a
// margin of a million over any such library. It costs little: a step of 2^-16 lies within it
// for about one value in 10^4.
constexpr double kTolerance = 0x1p-30;
// Parts whose larger magnitude lies outside this range go to the exact path: there hypot and
// atan2 may meet subnormals or overflow, where the relative bounds above need not hold.
constexpr double kSmallestPart = 0x1p-900;
constexpr double kLargestPart = 0x1p900;

std::int64_t log2Units(double modulus) {
  int exponent = 0;
  const double mantissa = std::frexp(modulus, &exponent);  // in [1/2, 1): exact
  // 2 * mantissa - 1 is exact too: the position within the octave, in [0, 1).
  const auto withinOctave = static_cast<std::int64_t>(std::ldexp(2.0 * mantissa - 1.0, 16));
  return (exponent - 1) * kColourUnit + withinOctave;
}

std::int64_t sixthsOf(double argument) {
  const auto units = static_cast<std::int64_t>(std::ldexp(argument, kArgScale));
  return units * 3 * kColourUnit / kPiUnits;
}

}  // namespace

PhaseCoordinates exactPhaseCoordinates(ComplexValue f) {
  const double modulus = applyFunction(ComplexFunction::Abs, f).re;
  const double argument = applyFunction(ComplexFunction::Arg, f).re;
  return {log2Units(modulus), sixthsOf(argument)};
}

std::optional<PhaseCoordinates> fastPhaseCoordinates(ComplexValue f) {
  if (!std::isfinite(f.re) || !std::isfinite(f.im)) return std::nullopt;  // max skips a NaN
  const double larger = std::max(std::fabs(f.re), std::fabs(f.im));
  if (!(larger >= kSmallestPart && larger <= kLargestPart)) return std::nullopt;
  if (!fastArithmeticIsSound()) return std::nullopt;
  // Each bound is one rounded operation on a bound of the exact value, so by monotonicity it
  // rounds to a bound of the correctly rounded one. 1 -+ 2^-30 are exact doubles.
  const double modulus = std::hypot(f.re, f.im);
  const std::int64_t lowModulus = log2Units(modulus * (1 - kTolerance));
  if (lowModulus != log2Units(modulus * (1 + kTolerance))) return std::nullopt;
  // arg's cut takes the side from above whatever the sign of a zero imaginary part, as abs and
  // arg do (complex_functions.h). The slack below 2^-1000 covers a tolerance that falls among
  // the subnormals for an argument near 0.
  const double argument = std::atan2(f.im == 0.0 ? 0.0 : f.im, f.re);
  const double slack = std::fabs(argument) * kTolerance + 0x1p-1000;
  const std::int64_t lowSixths = sixthsOf(argument - slack);
  if (lowSixths != sixthsOf(argument + slack)) return std::nullopt;
  return PhaseCoordinates{lowModulus, lowSixths};
}

}  // namespace quorvane
