// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/phase_portrait.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/errors.h"
#include "engine/float_model/saved_mpfr_state.h"
#include "engine/functions/mpfr_double.h"
#include "engine/functions/phase_coordinates.h"

namespace quorvane {
namespace {

// Why integers: a pixel's bytes must be the same on every machine. The colour is computed from
// two whole numbers that the correctly rounded abs and arg of f decide (phase_coordinates.h),
// and from there in integer arithmetic only, in units of 1/65536.
constexpr std::int64_t kOne = kColourUnit;

constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kMidGrey = {128, 128, 128};

struct Channels {
  std::int64_t red;
  std::int64_t green;
  std::int64_t blue;
};

// The pure hue of an argument in sixths of a turn: six linear pieces of 60 degrees each.
Channels hue(std::int64_t sixths) {
  if (sixths < 0) sixths += 6 * kOne;
  const std::int64_t within = sixths % kOne;
  switch (sixths / kOne) {
    case 0:
      return {kOne, within, 0};
    case 1:
      return {kOne - within, kOne, 0};
    case 2:
      return {0, kOne, within};
    case 3:
      return {0, kOne - within, kOne};
    case 4:
      return {within, 0, kOne};
    default:
      return {kOne, 0, kOne - within};
  }
}

std::uint8_t toByte(std::int64_t channel) {
  return static_cast<std::uint8_t>(
      std::clamp<std::int64_t>((channel * 255 + kOne / 2) / kOne, 0, 255));
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
  return a / b - (a % b < 0 ? 1 : 0);
}

// Half-way to white.
Rgb onAxis(Rgb colour) {
  const auto lighter = [](std::uint8_t c) { return static_cast<std::uint8_t>((c + 256) / 2); };
  return {lighter(colour.red), lighter(colour.green), lighter(colour.blue)};
}

Rgb colourAt(const ParsedExpression& function, ExpressionVariables& variables,
             ExpressionVariables::iterator z, ComplexValue point) {
  z->second = point;
  try {
    return phaseColour(function.value({}, variables));
  } catch (const EZeroDivide&) {
    return kWhite;
  } catch (const EOverflow&) {
    return kWhite;
  } catch (const Exception&) {
    // The pixel shows the error; the picture goes on.
    return kMidGrey;
  }
}

// Dotted: every second pixel along an axis, counted from where the axes cross, so that the
// pixel at the crossing, and every second one along both axes, still shows the value there.
bool onDottedAxis(std::int32_t x, std::int32_t y, std::int32_t axisColumn, std::int32_t axisRow) {
  const bool onColumn = x == axisColumn && (y - std::max(axisRow, 0)) % 2 != 0;
  const bool onRow = y == axisRow && (x - std::max(axisColumn, 0)) % 2 != 0;
  return onColumn || onRow;
}

// The index of the centre nearest 0, the later of two equally near; -1 when 0 is outside.
std::int32_t axisAt(const std::vector<double>& centres, double min, double max) {
  if (min > 0.0 || max < 0.0) return -1;
  std::int32_t nearest = 0;
  for (std::size_t i = 1; i < centres.size(); ++i) {
    if (std::fabs(centres[i]) <= std::fabs(centres[static_cast<std::size_t>(nearest)])) {
      nearest = static_cast<std::int32_t>(i);
    }
  }
  return nearest;
}

// Wide enough for the numerator of a centre to be exact: two doubles times integers below 2^15
// span at most 2^-1074 .. 2^1039.
constexpr mpfr_prec_t kExactPrecision = 2200;

}  // namespace

Rgb phaseColour(ComplexValue f) {
  if (f.re == 0.0 && f.im == 0.0) return kBlack;
  const std::optional<PhaseCoordinates> fast = fastPhaseCoordinates(f);
  const PhaseCoordinates coordinates = fast ? *fast : exactPhaseCoordinates(f);
  const Channels pure = hue(coordinates.sixths);
  const std::int64_t log2Modulus = coordinates.log2Modulus;
  // The position within the octave, in [0, 1).
  const std::int64_t withinOctave = log2Modulus - floorDivide(log2Modulus, kOne) * kOne;
  const std::int64_t toWhite = log2Modulus * kOne / (std::llabs(log2Modulus) + 4 * kOne);
  const std::int64_t band = kOne - (kOne - withinOctave) / 8;
  const auto shade = [&](std::int64_t channel) {
    channel = channel * band / kOne;
    return toWhite < 0 ? channel * (kOne + toWhite) / kOne
                       : channel + (kOne - channel) * toWhite / kOne;
  };
  return {toByte(shade(pure.red)), toByte(shade(pure.green)), toByte(shade(pure.blue))};
}

std::vector<double> pixelCentres(double min, double max, std::int32_t count) {
  const SavedMpfrState saved;
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  MpfrValue low(kExactPrecision);
  MpfrValue high(kExactPrecision);
  MpfrValue centre;
  std::vector<double> centres;
  centres.reserve(static_cast<std::size_t>(count));
  const long twice = 2L * count;
  for (long x = 0; x < count; ++x) {
    mpfr_set_d(low.get(), min, MPFR_RNDN);
    mpfr_set_d(high.get(), max, MPFR_RNDN);
    mpfr_mul_si(low.get(), low.get(), twice - 2 * x - 1, MPFR_RNDN);
    mpfr_mul_si(high.get(), high.get(), 2 * x + 1, MPFR_RNDN);
    mpfr_add(low.get(), low.get(), high.get(), MPFR_RNDN);
    const int ternary = mpfr_div_si(centre.get(), low.get(), twice, MPFR_RNDN);
    // Rounded once more, into the double's range, for a centre among the subnormals.
    centres.push_back(roundedToDouble(centre.get(), ternary));
  }
  return centres;
}

std::vector<std::uint8_t> drawPhasePortrait(const ParsedExpression& function,
                                            const PortraitArea& area, const PortraitRun& run) {
  const std::vector<double> columns = pixelCentres(area.reMin, area.reMax, area.width);
  const std::vector<double> upward = pixelCentres(area.imMin, area.imMax, area.height);
  const std::vector<double> rows(upward.rbegin(), upward.rend());  // top first
  const std::int32_t axisColumn = axisAt(columns, area.reMin, area.reMax);
  const std::int32_t upwardAxis = axisAt(upward, area.imMin, area.imMax);
  const std::int32_t axisRow = upwardAxis < 0 ? -1 : area.height - 1 - upwardAxis;

  const auto width = static_cast<std::size_t>(area.width);
  std::vector<std::uint8_t> pixels(width * static_cast<std::size_t>(area.height) * 3);
  std::atomic<std::int32_t> nextRow{0};
  const auto work = [&] {
    ExpressionVariables variables{{"z", ComplexValue{}}};
    const auto z = variables.find("z");
    for (;;) {
      if (run.stop != nullptr && run.stop->load()) return;
      const std::int32_t y = nextRow++;
      if (y >= area.height) return;
      std::uint8_t* out = pixels.data() + static_cast<std::size_t>(y) * width * 3;
      for (std::int32_t x = 0; x < area.width; ++x) {
        // Looked at per pixel: one pixel of a long expression may take milliseconds, a row of
        // them minutes.
        if (run.stop != nullptr && run.stop->load(std::memory_order_relaxed)) return;
        Rgb colour =
            colourAt(function, variables, z,
                     {columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]});
        if (onDottedAxis(x, y, axisColumn, axisRow)) colour = onAxis(colour);
        *out++ = colour.red;
        *out++ = colour.green;
        *out++ = colour.blue;
      }
      if (run.rowsDone != nullptr) ++*run.rowsDone;
    }
  };
  // MPFR keeps caches (of pi, of log 2) per thread, which a thread must free before it ends;
  // the caller's thread may be one made for the drawing too, so every thread frees its own.
  const auto workAndFree = [&] {
    work();
    mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
  };
  std::vector<std::jthread> helpers;
  for (unsigned i = 1; i < std::max(run.threads, 1u); ++i) helpers.emplace_back(workAndFree);
  workAndFree();
  return pixels;
}

}  // namespace quorvane
