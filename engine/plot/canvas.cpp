// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/canvas.h"

#include <algorithm>

#include "engine/plot/line_raster.h"

namespace quorvane {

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
