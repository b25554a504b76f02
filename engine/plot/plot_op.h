// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of the complex-plane plot as drawing operations in integer pixel coordinates:
// (0, 0) is the top-left pixel of a W x H area, x grows to the right and y downwards.
//
//   MX = W div 2, MY = H div 2, S = (W div 10) - 1 pixels per unit on both axes
//   T(v) = x87_emulation::truncateToInt64(S * v), the product in extended precision
//   the number a + ib has the point (MX + T(a), MY - T(b))
//
// The axes' pixel arithmetic is 32-bit two's complement that wraps around (done in unsigned, so it
// never overflows in C++); the segment's points must fit 32 bits instead (see plotSegment). "div"
// truncates toward zero. Nothing here draws: a PlotSink does.

#include <cstdint>
#include <vector>

namespace quorvane {

struct PlotOp {
  enum class Kind : std::uint8_t { Rectangle, MoveToEx, LineTo };
  Kind kind;
  std::int32_t x1;
  std::int32_t y1;
  std::int32_t x2 = 0;  // Rectangle only: the exclusive right bound
  std::int32_t y2 = 0;  // Rectangle only: the exclusive bottom bound

  friend bool operator==(const PlotOp&, const PlotOp&) = default;
};

// Receives drawing operations one at a time, in order, as they are made.
class PlotSink {
 public:
  virtual ~PlotSink() = default;
  virtual void apply(const PlotOp& op) = 0;

 protected:
  PlotSink() = default;
  PlotSink(const PlotSink&) = default;
  PlotSink& operator=(const PlotSink&) = default;
};

// The 49 operations of the frame, the two axes and the 22 tick marks, in drawing order:
// Rectangle(0, 0, W, H); the real axis; the imaginary axis; then for i = -5 .. 5 with d = i*S the
// tick across the real axis at x = MX + d and the one across the imaginary axis at y = MY - d.
// Never fails.
std::vector<PlotOp> plotAxes(std::int32_t width, std::int32_t height);

// The segment from z1 to z2: MoveToEx(point of z1), then LineTo(point of z2). Unlike the axes,
// the segment never wraps around: an offset T(v) or a coordinate MX + T(re), MY - T(im) outside
// the signed 32-bit range throws EInvalidOp, as does S*v truncating outside the signed 64-bit
// range. The offsets are computed in the order num1Im, num1Re, num2Im, num2Re; z1 is checked whole
// before its MoveToEx goes to the sink, and z2 after it, so when the end point fails the MoveToEx
// has been applied already.
void plotSegment(std::int32_t width, std::int32_t height, double num1Re, double num1Im,
                 double num2Re, double num2Im, PlotSink& sink);

}  // namespace quorvane
