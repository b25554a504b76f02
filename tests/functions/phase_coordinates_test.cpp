// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The portrait's fast colour numbers: the plain-double modulus and angle within their proven
// errors of MPFR's values at 300 bits, and the colour numbers they decide equal to those of the
// correctly rounded abs and arg right next to the steps, where a tolerance smaller than the real
// error would show.

#include "engine/functions/phase_coordinates.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "engine/functions/kernels/colour_angle_kernel.h"
#include "engine/functions/kernels/colour_modulus_kernel.h"
#include "engine/functions/mpfr_double.h"

namespace quorvane {
namespace {

// Wide enough for every difference below to be exact.
constexpr mpfr_prec_t kPrecision = 300;

// |computed - exact| as a double (rounded upwards: never smaller than the true distance).
double distance(double computed, mpfr_ptr exact) {
  MpfrValue difference(kPrecision);
  mpfr_sub_d(difference.get(), exact, computed, MPFR_RNDN);
  return std::fabs(mpfr_get_d(difference.get(), MPFR_RNDU));
}

double angleError(double x, double y) {
  MpfrValue exact(kPrecision);
  MpfrValue re(kPrecision);
  MpfrValue im(kPrecision);
  mpfr_set_d(re.get(), x, MPFR_RNDN);
  mpfr_set_d(im.get(), y == 0.0 ? 0.0 : y, MPFR_RNDN);  // the cut's side from above
  mpfr_atan2(exact.get(), im.get(), re.get(), MPFR_RNDN);
  return distance(kernels::colourAngle(x, y), exact.get());
}

// In the kernel's scale: |scaled - |x + iy| 2^-exponent|.
double modulusError(double x, double y) {
  const kernels::ScaledModulus m = kernels::colourModulus(x, y);
  MpfrValue exact(kPrecision);
  MpfrValue re(kPrecision);
  MpfrValue im(kPrecision);
  mpfr_set_d(re.get(), x, MPFR_RNDN);
  mpfr_set_d(im.get(), y, MPFR_RNDN);
  mpfr_hypot(exact.get(), re.get(), im.get(), MPFR_RNDN);
  mpfr_mul_2si(exact.get(), exact.get(), -m.exponent, MPFR_RNDN);
  return distance(m.scaled, exact.get());
}

// The octants' edges and both zeros, the quotient among the subnormals, the domain's ends.
std::vector<ComplexValue> edgeCases() {
  std::vector<ComplexValue> cases;
  for (const double scale : {0x1p-900, 0x1p-300, 1.0, 0x1p300, 0x1p900}) {
    const double next = std::nextafter(scale, 2 * scale);
    for (const ComplexValue c : {ComplexValue{1, 0},
                                 {1, -0.0},
                                 {-1, 0},
                                 {-1, -0.0},
                                 {0, 1},
                                 {-0.0, 1},
                                 {0, -1},
                                 {1, 1},
                                 {-1, 1},
                                 {1, -1},
                                 {-1, -1},
                                 {1, 1 - 0x1p-53},
                                 {-1, -(1 - 0x1p-53)},
                                 {1, 0x1p-1074},
                                 {-1, 0x1p-1074},
                                 {-1, -0x1p-1074},
                                 {0x1p-1074, 1},
                                 {1, 0x1p-60},
                                 {-1, -0x1p-60}}) {
      cases.push_back({c.re * scale, c.im * scale});
      cases.push_back({c.re * next, c.im * scale});
    }
  }
  cases.push_back({0x1.fffffffffffffp899, 0x1.fffffffffffffp899});
  cases.push_back({0x1p-900, 0x1p-1074});
  return cases;
}

TEST(ColourKernels, StayWithinTheirProvenErrors) {
  std::vector<ComplexValue> values = edgeCases();
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 20000; ++i) {
    const int exponent = static_cast<int>(random() % 1700) - 850;
    const int offset = -static_cast<int>(random() % 60);
    values.push_back(
        {std::ldexp(unit(random), exponent), std::ldexp(unit(random), exponent + offset)});
    values.push_back({values.back().im, values.back().re});
  }
  for (const ComplexValue f : values) {
    if (std::fmax(std::fabs(f.re), std::fabs(f.im)) >= kernels::kColourModulusMinPart) {
      EXPECT_LE(modulusError(f.re, f.im), kernels::kColourModulusError) << f.re << " " << f.im;
    }
    if (f.re != 0 || f.im != 0) {
      EXPECT_LE(angleError(f.re, f.im), kernels::kColourAngleError) << f.re << " " << f.im;
    }
  }
}

// floor(pi 2^40), as phase_coordinates.cpp takes pi: the n-th step of the hue (n sixths of a turn
// in units of 1/65536) lies at the first multiple of 2^-40 from which n * pi / 196608 is reached.
constexpr std::int64_t kPiUnits = 3454217652357;

double hueStep(std::int64_t n) {
  const std::int64_t units = (n * kPiUnits + 3 * kColourUnit - 1) / (3 * kColourUnit);
  return static_cast<double>(units) * 0x1p-40;
}

// Values at distances from a step of 0, +-1/2, +-1, +-2 and +-3 times the tolerance: the fast
// numbers must be the exact ones wherever they are given, and be given at 3 tolerances.
struct NearStep {
  ComplexValue value;
  bool mustDecide;
};

void expectExactNextToSteps(const std::vector<NearStep>& cases) {
  int decided = 0;
  for (const NearStep& c : cases) {
    const std::optional<PhaseCoordinates> fast = fastPhaseCoordinates(c.value);
    EXPECT_TRUE(fast || !c.mustDecide) << std::hexfloat << c.value.re << " " << c.value.im;
    if (!fast) continue;
    ++decided;
    EXPECT_EQ(*fast, exactPhaseCoordinates(c.value))
        << std::hexfloat << c.value.re << " " << c.value.im;
  }
  EXPECT_LT(decided, static_cast<int>(cases.size()));  // those on the steps are declined
}

constexpr double kOffsets[] = {0, 0.5, -0.5, 1, -1, 2, -2, 3, -3};

TEST(PhaseCoordinates, NextToAStepOfTheHueTheyAreTheExactOnes) {
  std::mt19937_64 random(13);
  std::vector<std::int64_t> steps = {1,      -1,      65536,  98304,   -98304, 131072,
                                     196607, -196607, 196608, -196608, 32768,  -163840};
  for (int i = 0; i < 300; ++i)
    steps.push_back(static_cast<std::int64_t>(random() % 393215) - 196607);
  std::vector<NearStep> cases;
  for (const std::int64_t n : steps) {
    for (const double scale : {1.3 * 0x1p-850, 1.3, 1.3 * 0x1p850}) {  // off the brightness steps
      for (const double offset : kOffsets) {
        const double angle = hueStep(n) + offset * kernels::kColourAngleError;
        cases.push_back(
            {{scale * std::cos(angle), scale * std::sin(angle)}, std::fabs(offset) == 3});
      }
    }
  }
  expectExactNextToSteps(cases);
}

TEST(PhaseCoordinates, NextToAStepOfTheBrightnessTheyAreTheExactOnes) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> turn(-std::numbers::pi, std::numbers::pi);
  std::vector<NearStep> cases;
  for (int i = 0; i < 1000; ++i) {
    const int exponent = static_cast<int>(random() % 1700) - 850;
    const double step = std::ldexp(1.0 + static_cast<double>(random() % 65536) / 65536, exponent);
    const double angle = turn(random);
    for (const double offset : kOffsets) {
      // The modulus's error is absolute in the scale where the larger part lies in [1, 2).
      const double larger = std::fmax(std::fabs(std::cos(angle)), std::fabs(std::sin(angle)));
      const double m = step * (1 + offset * kernels::kColourModulusError * larger);
      cases.push_back({{m * std::cos(angle), m * std::sin(angle)}, std::fabs(offset) == 3});
    }
  }
  expectExactNextToSteps(cases);
}

}  // namespace
}  // namespace quorvane
