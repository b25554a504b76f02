// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one plain command and reports its outcome: the output line on standard output and exit
// code 0, or the error's message with the full-stop rule on standard error (as terminal_text.h
// shows it) and exit code 1. This
// is the one place of the plain mode that catches the engine's errors. Output that cannot be
// written is a failure too: a message on standard error and exit code 1.

#include <ostream>
#include <span>
#include <string>

#include "cli/commands.h"

namespace quorvane::cli {

int runCommand(const CommandSpec& command, std::span<const std::string> operands,
               const CommandOptions& options, NumberFormat format, std::ostream& out,
               std::ostream& err);

}  // namespace quorvane::cli
