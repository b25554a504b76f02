// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole "Draw" click without a window, for an area of width x height pixels:
//   1. the operations of plotAxes go to the sink;
//   2. the four operand texts are converted and stored into state in the order re1, im1, re2, im2;
//   3. the operations of plotSegment go to the sink.
// On an error (EConvertError or EOverflow from an operand, EInvalidOp from an offset) the
// operations already applied stay applied, the fields already stored stay stored, and the error
// propagates. resRe and resIm are not touched.

#include <cstdint>

#include "engine/complex/calc_state.h"
#include "engine/complex/operand_texts.h"
#include "engine/plot/plot_op.h"

namespace quorvane {

void drawClick(CalcState& state, PlotSink& sink, std::int32_t width, std::int32_t height,
               const OperandTexts& texts);

}  // namespace quorvane
