// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/trig_plot_requests.h"

#include <cmath>
#include <iterator>

#include "tests/reference/double_sampler.h"
#include "tests/reference/text_sampler.h"

namespace quorvane::reference {

namespace {

// Draws operands for trigonometric forms, draw clicks and bare arc tangents, weighted towards
// values where rounding, overflow or integer conversion is delicate. Values are chosen as doubles
// and then written as text, with a few texts replaced by special or freely sampled ones; a
// quotient stays a number. For a draw click the size comes first, because the operands are scaled
// to the width. The order of the draws is part of the sample: changing it changes the requests a
// seed yields.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo31 = 2147483648.0;

char sampleSeparator(RandomSource& random) {
  return random.oneIn(4) ? ',' : '.';
}

double withRandomSign(RandomSource& random, double value) {
  return random.oneIn(2) ? -value : value;
}

double between(RandomSource& random, int lowExponent, int highExponent) {
  return withRandomSign(random, sampleDoubleBetween(random, lowExponent, highExponent));
}

std::array<double, 2> trigParts(RandomSource& random) {
  switch (random.below(5)) {
    case 0:
      return {sampleDouble(random), sampleDouble(random)};
    case 1:
      return {between(random, -6, 6), between(random, -6, 6)};
    case 2: {
      const double re = between(random, -150, 150);
      // The decimal exponent of re, which must not be zero here: 3.2E5 gives 5, and 20 apart puts
      // im near 1E25 or 1E-15, so one part dwarfs the other.
      const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(re))));
      const int apart = random.between(8, 150);
      const int imExponent = random.oneIn(2) ? exponent + apart : exponent - apart;
      return {re, between(random, imExponent, imExponent)};
    }
    case 3: {
      const double re = between(random, -100, 100);
      // Magnitudes a few steps apart keep the quotient of the parts next to 1 or -1.
      return {re, withRandomSign(random, stepUlps(random, std::fabs(re), 1000))};
    }
    default:
      // Squares of such parts exceed 1E600, far past the double range but within the extended one.
      return {between(random, 300, 308), between(random, 300, 308)};
  }
}

std::string specialTrigText(RandomSource& random) {
  static constexpr const char* kSpecials[] = {"0",     "-0",     "1E-400", "-1E-400", "1E400",
                                              "1E308", "-1E308", "1",      "-1",      "x"};
  return kSpecials[random.below(std::size(kSpecials))];
}

std::int32_t sampleSize(RandomSource& random, std::int32_t usual) {
  switch (random.below(8)) {
    case 0:
      // Keeps the low 32 bits, so negative and extreme sizes occur as well.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(random.bits()));
    case 1:
    case 2:
      // Covers the widths where width / 10 - 1 is -1 (0 to 9) or 0 (10 to 19).
      return random.between(0, 19);
    case 3:
    case 4:
      return random.between(0, 4000);
    default:
      return usual;
  }
}

// A value v for the scale s of `width`: a few units, or s * v near +-2^31 (where the offset or the
// point leaves the 32-bit range), near a multiple of 2^32 or near +-2^63 (where the truncation
// leaves the 64-bit range).
double drawValue(RandomSource& random, std::int32_t width) {
  const double scale = std::fabs(static_cast<double>(width / 10 - 1));
  // Widths 10 to 19 have scale 0, and the divisions below need a divisor. The usual width 321
  // gives 32 - 1 = 31.
  const double unit = scale == 0 ? 1 : scale;
  switch (random.below(6)) {
    case 0:
      return sampleDouble(random);
    case 1:
      return withRandomSign(random, stepUlps(random, kTwoTo63 / unit, 4));
    case 2: {
      // One draw per statement: the order of the draws fixes the sample on every compiler.
      const double wraps = random.between(1, 1 << 20);
      const double beside = between(random, -3, 3);
      // For width 321 and 3 wraps this is about 415641996.4, which times 31 is back at 3 * 2^32,
      // plus the small offset.
      return withRandomSign(random, wraps * kTwoTo32 / unit + beside);
    }
    case 3: {
      const double pixelsAway = random.between(-40000, 40000);
      // pixelsAway is a double, so dividing by 16 keeps sixteenths of a pixel, up to 2500 pixels
      // either side of 2^31.
      return withRandomSign(random, (kTwoTo31 + pixelsAway / 16) / unit);
    }
    default:
      return between(random, -3, 3);
  }
}

}  // namespace

TrigRequest sampleTrigRequest(RandomSource& random) {
  TrigRequest request{{}, sampleSeparator(random)};
  // Both parts are drawn even if a text below replaces them.
  const std::array<double, 2> parts = trigParts(random);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (random.oneIn(40)) {
      request.texts[i] = sampleNumberText(random, request.separator);
    } else if (random.oneIn(12)) {
      request.texts[i] = specialTrigText(random);
    } else {
      request.texts[i] = writeDouble(random, parts[i], request.separator);
    }
  }
  return request;
}

DrawRequest sampleDrawRequest(RandomSource& random) {
  // Braces evaluate left to right, so the width is drawn before the height; the '.' is overwritten
  // on the next line.
  DrawRequest request{sampleSize(random, 321), sampleSize(random, 273), {}, '.'};
  request.separator = sampleSeparator(random);
  for (std::string& text : request.texts) {
    if (random.oneIn(60)) {
      text = sampleNumberText(random, request.separator);
    } else {
      text = writeDouble(random, drawValue(random, request.width), request.separator);
    }
  }
  return request;
}

long double sampleQuotient(RandomSource& random) {
  const double re = random.oneIn(2) ? sampleDouble(random) : between(random, -5, 5);
  const double im = random.oneIn(2) ? sampleDouble(random) : between(random, -5, 5);
  // Also catches -0 and keeps infinities and NaN from a zero divisor out of the sample.
  if (re == 0) return 1.0L;
  // Dividing as long double keeps 64 significant bits and quotients beyond the double range;
  // volatile makes the result pass through memory in that format.
  volatile long double quotient = static_cast<long double>(im) / static_cast<long double>(re);
  return quotient;
}

}  // namespace quorvane::reference
