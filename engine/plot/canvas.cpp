// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace quorvane {
namespace {

std::int64_t sign(std::int64_t v) {
  return (v > 0) - (v < 0);
}

// One axis of the line: the pixel k lies at origin + step * (offset of k).
struct Axis {
  std::int64_t origin;
  std::int64_t step;
  std::int64_t extent;  // the bitmap's size along this axis
};

// The steps k in [0, count) whose major coordinate origin + step * k lies in [0, extent); empty
// when first >= last.
struct StepRange {
  std::int64_t first;
  std::int64_t last;
};

StepRange stepsInside(const Axis& major, std::int64_t count) {
  std::int64_t first = 0;
  std::int64_t last = count;
  if (major.step > 0) {
    first = std::max(first, -major.origin);
    last = std::min(last, major.extent - major.origin);
  } else {
    first = std::max(first, major.origin - major.extent + 1);
    last = std::min(last, major.origin + 1);
  }
  return {first, last};
}

void plot(Bitmap& bitmap, bool xMajor, std::int64_t majorPos, std::int64_t minorPos,
          std::uint8_t colour) {
  const std::int64_t x = xMajor ? majorPos : minorPos;
  const std::int64_t y = xMajor ? minorPos : majorPos;
  if (bitmap.contains(x, y)) {
    bitmap.setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), colour);
  }
}

// The line from P to Q, P included and Q excluded, in the closed form the header gives: only the
// pixels inside the bitmap are set.
void rasterizeLine(Bitmap& bitmap, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                   std::int32_t y1, std::uint8_t colour) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t b = xMajor ? std::llabs(dx) : std::llabs(dy);  // pixels drawn
  const std::int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (b == 0) return;  // P == Q: the only pixel is the excluded end
  const Axis major{xMajor ? x0 : y0, sign(xMajor ? dx : dy),
                   xMajor ? bitmap.width() : bitmap.height()};
  const Axis minor{xMajor ? y0 : x0, sign(xMajor ? dy : dx), 0};
  const StepRange steps = stepsInside(major, b);
  if (steps.first >= steps.last) return;

  // Offset of step k along the minor axis: floor((2ka + b) / 2b); the incremental loop below keeps
  // its quotient and remainder. 2ka + b can pass 2^64 (k, a, b up to 2^32 - 1), and 32-bit targets
  // have no 128-bit integer: with ka = qb + r, 2ka + b = 2bq + (2r + b) and 2r + b < 3b, so the
  // quotient is q or q + 1.
  const std::int64_t twoB = 2 * b;
  const std::uint64_t product =
      static_cast<std::uint64_t>(steps.first) * static_cast<std::uint64_t>(a);
  auto offset = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(b));
  auto remainder = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(b)) * 2 + b;
  if (remainder >= twoB) {
    remainder -= twoB;
    ++offset;
  }
  for (std::int64_t k = steps.first; k < steps.last; ++k) {
    plot(bitmap, xMajor, major.origin + major.step * k, minor.origin + minor.step * offset, colour);
    remainder += 2 * a;
    if (remainder >= twoB) {
      remainder -= twoB;
      ++offset;
    }
  }
}

}  // namespace

Bitmap::Bitmap(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite) {}

void Canvas::apply(const PlotOp& op) {
  switch (op.kind) {
    case PlotOp::Kind::Rectangle:
      rectangle(op.x1, op.y1, op.x2, op.y2);
      break;
    case PlotOp::Kind::MoveToEx:
      moveTo(op.x1, op.y1);
      break;
    case PlotOp::Kind::LineTo:
      lineTo(op.x1, op.y1);
      break;
  }
}

void Canvas::rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // In 64 bits, so that x2 - 1 and the clipping below cannot overflow.
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t right = std::max(x1, x2);  // exclusive
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t bottom = std::max(y1, y2);  // exclusive
  const auto columnBegin = static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
  const auto columnEnd = static_cast<std::int32_t>(std::min<std::int64_t>(right, bitmap_.width()));
  const std::int64_t rowEnd = std::min<std::int64_t>(bottom, bitmap_.height());
  if (columnBegin >= columnEnd) return;
  for (std::int64_t y = std::max<std::int64_t>(top, 0); y < rowEnd; ++y) {
    const auto row = static_cast<std::int32_t>(y);
    if (y == top || y == bottom - 1) {
      bitmap_.fillRow(row, columnBegin, columnEnd, kBlack);
      continue;
    }
    bitmap_.fillRow(row, columnBegin, columnEnd, kWhite);
    if (left >= 0) bitmap_.setPixel(columnBegin, row, kBlack);
    if (right <= bitmap_.width()) bitmap_.setPixel(columnEnd - 1, row, kBlack);
  }
}

void Canvas::lineTo(std::int32_t x, std::int32_t y) {
  rasterizeLine(bitmap_, position_.x, position_.y, x, y, kBlack);
  position_ = {x, y};
}

}  // namespace quorvane
