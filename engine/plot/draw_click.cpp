// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/draw_click.h"

namespace quorvane {

// Draws axes and segment from one width and height, so both share the same centre and scale.
Operands drawClick(PlotSink& sink, std::int32_t width, std::int32_t height,
                   const OperandTexts& texts, NumberFormat format) {
  for (const PlotOp& op : plotAxes(width, height)) sink.apply(op);
  // A throw here leaves the sink with all 49 axis operations and no segment.
  const Operands operands = readOperands(texts, format);
  plotSegment(width, height, operands.num1.re, operands.num1.im, operands.num2.re, operands.num2.im,
              sink);
  return operands;
}

}  // namespace quorvane
