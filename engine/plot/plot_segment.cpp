// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_op.h"

namespace quorvane {
namespace {

// A point that a 32-bit surface cannot hold is an invalid operation, as a product beyond 64 bits
// already is: the segment would otherwise wrap around and run off in the opposite direction.
std::int32_t checkedPixel(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw EInvalidOp();
  }
  return static_cast<std::int32_t>(value);
}

// T(v): S * v in extended precision (S loads exactly), truncated toward zero to 64 bits. The
// product is not rounded to double first: for v just below 1/S it stays just below 1 and truncates
// to 0.
std::int32_t scaledOffset(std::int32_t scale, double value) {
  const Extended product =
      x87_emulation::multiply(extendedFromInt64(scale), x87_emulation::load(value));
  return checkedPixel(x87_emulation::truncateToInt64(product));
}

// The point of re + i*im: the offsets in the order im, re, then both coordinates checked. Each
// sum or difference of two 32-bit values is exact in 64 bits.
PlotOp pointOf(PlotOp::Kind kind, const PlotGeometry& g, double re, double im) {
  const std::int32_t up = scaledOffset(g.scale, im);
  const std::int32_t right = scaledOffset(g.scale, re);
  return {kind, checkedPixel(std::int64_t{g.centreX} + right),
          checkedPixel(std::int64_t{g.centreY} - up)};
}

}  // namespace

void plotSegment(std::int32_t width, std::int32_t height, double num1Re, double num1Im,
                 double num2Re, double num2Im, PlotSink& sink) {
  const PlotGeometry g = PlotGeometry::of(width, height);
  sink.apply(pointOf(PlotOp::Kind::MoveToEx, g, num1Re, num1Im));
  sink.apply(pointOf(PlotOp::Kind::LineTo, g, num2Re, num2Im));
}

}  // namespace quorvane
