// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/draw_click.h"

#include "operands/read_operand.h"

namespace quorvane {

void DrawClick(TCalcState& state, PlotSink& sink, std::int32_t width, std::int32_t height,
               const OperandTexts& texts) {
  for (const TPlotOp& op : PlotAxes(width, height)) sink.apply(op);
  state.Re1 = ReadOperand(texts.num1Re);
  state.Im1 = ReadOperand(texts.num1Im);
  state.Re2 = ReadOperand(texts.num2Re);
  state.Im2 = ReadOperand(texts.num2Im);
  PlotSegment(width, height, state.Re1, state.Im1, state.Re2, state.Im2, sink);
}

}  // namespace quorvane
