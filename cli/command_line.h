// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of quorvane-calc:
//
//   quorvane-calc [--decimal-separator C] COMMAND OPERAND...
//   quorvane-calc [--decimal-separator C] EXPRESSION...   (as eval EXPRESSION...)
//   quorvane-calc [--decimal-separator C] --batch
//   quorvane-calc [--decimal-separator C]            (expressions, at a prompt or from a pipe)
//   quorvane-calc --help | -v | --version
//
// A first word that names no command begins the expressions, also one such as -1+2 that begins
// with "-" and then a digit, "." or "("; a "--" before any command does too, and is dropped.
//
// Every word after the command is an operand, also one that begins with "-" (negative numbers
// such as -1 or -.5, and texts such as -abc that the engine then refuses); a "--" right after the
// command is the conventional end of options and is dropped. Only -h and --help directly after
// the command, with no "--" before them, ask for the command's help instead.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace quorvane::cli {

inline constexpr int kUsageErrorExitCode = 2;

struct Invocation {
  // Set when the command line has been dealt with already (help, version or a usage error, each
  // printed): the process ends with this code.
  std::optional<int> finishedWith;
  std::optional<char> separator;
  bool batch = false;
  // nullptr when neither a command nor --batch was given: the calculator reads expressions.
  const CommandSpec* command = nullptr;
  std::vector<std::string> operands;
  CommandOptions options;
};

Invocation parseCommandLine(int argc, const char* const* argv);

}  // namespace quorvane::cli
