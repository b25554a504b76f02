// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/draw_click.h"

#include "engine/complex/read_operand.h"

namespace quorvane {

void drawClick(CalcState& state, PlotSink& sink, std::int32_t width, std::int32_t height,
               const OperandTexts& texts) {
  for (const PlotOp& op : plotAxes(width, height)) sink.apply(op);
  state.re1 = readOperand(texts.num1Re);
  state.im1 = readOperand(texts.num1Im);
  state.re2 = readOperand(texts.num2Re);
  state.im2 = readOperand(texts.num2Im);
  plotSegment(width, height, state.re1, state.im1, state.re2, state.im2, sink);
}

}  // namespace quorvane
