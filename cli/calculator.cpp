// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculator.h"

#include <unistd.h>

#include <iostream>

#include "cli/expression_lines.h"
#include "cli/interactive_prompt.h"

namespace quorvane::cli {

int runCalculator() {
  if (isatty(STDIN_FILENO) == 1) return runInteractivePrompt();
  return runExpressionLines(std::cin, std::cout, std::cerr);
}

}  // namespace quorvane::cli
