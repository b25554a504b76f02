// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculator.h"

#include <unistd.h>

#include <iostream>

#include "cli/expression_lines.h"
#include "cli/interactive_prompt.h"

namespace quorvane::cli {

int runCalculator(NumberFormat format) {
  if (isatty(STDIN_FILENO) == 1) return runInteractivePrompt(format);
  // The C++ streams on their own buffers: a failed read then throws in the buffer (where stdio's
  // would read as the end of the input), and the answers need no locking against stdio.
  std::ios::sync_with_stdio(false);
  return runExpressionLines(std::cin, std::cout, std::cerr, format);
}

}  // namespace quorvane::cli
