// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_op.h"

namespace quorvane {
namespace {

using Kind = PlotOp::Kind;

// The tick marks run four pixels: from two before the axis up to, but not including, two after.
constexpr std::int32_t kTickReach = 2;
constexpr std::int32_t kTicksEachSide = 5;

void addLine(std::vector<PlotOp>& ops, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2) {
  ops.push_back({Kind::MoveToEx, x1, y1});
  ops.push_back({Kind::LineTo, x2, y2});
}

}  // namespace

std::vector<PlotOp> plotAxes(std::int32_t width, std::int32_t height) {
  const PlotGeometry g = PlotGeometry::of(width, height);
  std::vector<PlotOp> ops;
  // One rectangle, two axes and 22 ticks, with two operations per line: 1 + 2 * 2 + 22 * 2 = 49.
  // The count depends on kTicksEachSide.
  ops.reserve(49);
  ops.push_back({Kind::Rectangle, 0, 0, width, height});
  // LineTo leaves out its end point, so ending at width still reaches the last column, width - 1.
  addLine(ops, 0, g.centreY, width, g.centreY);
  addLine(ops, g.centreX, 0, g.centreX, height);
  for (std::int32_t i = -kTicksEachSide; i <= kTicksEachSide; ++i) {
    // Width 500 gives scale 49, so tickX runs from 5 to 495 around 250; widths 10 to 19 give scale
    // 0 and put every tick at the centre.
    const std::int32_t d = pixel_arithmetic::multiply(i, g.scale);
    const std::int32_t tickX = pixel_arithmetic::add(g.centreX, d);
    // Subtracted because y grows downwards.
    const std::int32_t tickY = pixel_arithmetic::subtract(g.centreY, d);
    addLine(ops, tickX, pixel_arithmetic::subtract(g.centreY, kTickReach), tickX,
            pixel_arithmetic::add(g.centreY, kTickReach));
    addLine(ops, pixel_arithmetic::subtract(g.centreX, kTickReach), tickY,
            pixel_arithmetic::add(g.centreX, kTickReach), tickY);
  }
  return ops;
}

}  // namespace quorvane
