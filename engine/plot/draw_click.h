// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole "Draw" click without a window, for an area of width x height pixels:
//   1. the operations of PlotAxes go to the sink;
//   2. the four operand texts are converted and stored into state in the order Re1, Im1, Re2, Im2;
//   3. the operations of PlotSegment go to the sink.
// On an error (EConvertError or EOverflow from an operand, EInvalidOp from an offset) the
// operations already applied stay applied, the fields already stored stay stored, and the error
// propagates. ResRe and ResIm are not touched.

#include <cstdint>

#include "complex/calc_state.h"
#include "operands/operand_texts.h"
#include "plot/plot_op.h"

namespace quorvane {

void DrawClick(TCalcState& state, PlotSink& sink, std::int32_t width, std::int32_t height,
               const OperandTexts& texts);

}  // namespace quorvane
