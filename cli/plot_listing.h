// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the tool writes the plot's drawing operations: by the kind's name and its arguments.

#include <string>
#include <string_view>

#include "engine/plot/plot_op.h"

namespace quorvane::cli {

std::string_view plotOpName(PlotOp::Kind kind);

// "Rectangle 0 0 321 273", "MoveToEx 0 136", "LineTo 321 136".
std::string plotOpLine(const PlotOp& op);

}  // namespace quorvane::cli
