// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole "Draw" click without a window, for an area of width x height pixels:
//   1. the operations of plotAxes go to the sink;
//   2. the four operand texts are read in the order num1Re, num1Im, num2Re, num2Im (operands.h);
//   3. the operations of plotSegment go to the sink.
// Returns the two numbers drawn. On an error (EConvertError or EOverflow from an operand,
// EInvalidOp from an offset) the operations already applied stay applied and the error
// propagates.

#include <cstdint>

#include "engine/complex/operands.h"
#include "engine/number_text/number_format.h"
#include "engine/plot/plot_op.h"

namespace quorvane {

Operands drawClick(PlotSink& sink, std::int32_t width, std::int32_t height,
                   const OperandTexts& texts, NumberFormat format);

}  // namespace quorvane
