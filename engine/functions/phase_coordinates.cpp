// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/phase_coordinates.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/functions/complex_functions.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/colour_angle_kernel.h"
#include "engine/functions/kernels/colour_modulus_kernel.h"

namespace quorvane {
namespace {

// floor(pi * 2^40): the argument is taken in units of 2^-40.
constexpr std::int64_t kPiUnits = 3454217652357;
constexpr double kArgScale = 0x1p40;

// A normal modulus is (1 + f 2^-52) 2^(e - 1023) with e and f its exponent and fraction bits:
// the position within the octave is f 2^-52, whose first 16 bits are the units.
std::int64_t log2Units(double modulus) {
  const auto bits = std::bit_cast<std::uint64_t>(modulus);
  const auto biasedExponent = static_cast<std::int64_t>(bits >> 52);
  if (biasedExponent != 0) {
    return (biasedExponent - 1023) * kColourUnit + static_cast<std::int64_t>((bits >> 36) & 0xFFFF);
  }
  int exponent = 0;
  const double mantissa = std::frexp(modulus, &exponent);  // in [1/2, 1): exact
  // 2 * mantissa - 1 is exact too: the position within the octave, in [0, 1).
  const auto withinOctave = static_cast<std::int64_t>(std::ldexp(2.0 * mantissa - 1.0, 16));
  return (exponent - 1) * kColourUnit + withinOctave;
}

std::int64_t sixthsOf(double argument) {
  // Exact: |argument| is about pi at most, and a power of 2 scales up without rounding.
  const auto units = static_cast<std::int64_t>(argument * kArgScale);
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
  if (!(larger >= kernels::kColourModulusMinPart && larger <= kernels::kColourModulusMaxPart))
    return std::nullopt;
  if (!fastArithmeticIsSound()) return std::nullopt;
  // The exact modulus, scaled by 2^-exponent, lies within the proven error of the kernel's, so
  // the roundings of the two ends below bound its rounding (rounding is monotonic), and log2Units
  // of a bound bounds log2Units of the correctly rounded abs (scaling by a power of 2 in the
  // normal range, where all of them lie, moves none of them within its octave).
  const kernels::ScaledModulus modulus = kernels::colourModulus(f.re, f.im);
  const std::int64_t lowModulus = log2Units(modulus.scaled - kernels::kColourModulusError);
  if (lowModulus != log2Units(modulus.scaled + kernels::kColourModulusError)) return std::nullopt;
  // Likewise for the argument, with the same side of the cut as arg takes.
  const double argument = kernels::colourAngle(f.re, f.im);
  const std::int64_t lowSixths = sixthsOf(argument - kernels::kColourAngleError);
  if (lowSixths != sixthsOf(argument + kernels::kColourAngleError)) return std::nullopt;
  return PhaseCoordinates{lowModulus + modulus.exponent * kColourUnit, lowSixths};
}

}  // namespace quorvane
