// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing a phase portrait at the terminal: on every core, with a progress bar on standard error
// when that is a terminal and the drawing has taken longer than a second, and stopped by Ctrl+C.

#include <cstdint>
#include <vector>

#include "engine/expression/parsed_expression.h"
#include "engine/expression/phase_portrait.h"

namespace quorvane::cli {

// The picture as drawPhasePortrait gives it. When Ctrl+C (SIGINT) comes during the drawing, the
// process ends by that signal once the threads have stopped, before anything is written.
std::vector<std::uint8_t> drawPortraitAtTerminal(const ParsedExpression& function,
                                                 const PortraitArea& area);

}  // namespace quorvane::cli
