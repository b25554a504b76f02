// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorvane-calc without a command: the interactive prompt when standard input is a terminal,
// else the expressions of standard input, one per line (expression_lines.h).

#include "engine/number_text/number_format.h"

namespace quorvane::cli {

// Returns the exit code.
int runCalculator(NumberFormat format);

}  // namespace quorvane::cli
