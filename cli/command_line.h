// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of quorvane-calc:
//
//   quorvane-calc [OPTION...] COMMAND OPERAND...
//   quorvane-calc [OPTION...] EXPRESSION...   (as eval EXPRESSION...)
//   quorvane-calc [OPTION...] --batch
//   quorvane-calc [OPTION...]                 (expressions, at a prompt or from a pipe)
//   quorvane-calc --help | -v | --version
//
// A first word that names no command begins the expressions, also one such as -1+2 that begins
// with "-" and then a digit, "." or "("; a "--" before any command does too, and is dropped.
//
// Every word after the command is an operand, also one that begins with "-" (negative numbers
// such as -1 or -.5, and texts such as -abc that the engine then refuses); a "--" right after the
// command is the conventional end of options and is dropped. Only -h and --help directly after
// the command, with no "--" before them, ask for the command's help instead.
//
// The options are --decimal-separator C and the expressions' --angle deg|rad, --form
// rect|polar|exp and --imaginary i|j, each as two words or as --option=value. The expressions'
// options are eval's own too (command_table.cpp): given before the command they reach eval among
// its options, where those given after it win.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "engine/expression/expression_options.h"

namespace quorvane::cli {

inline constexpr int kUsageErrorExitCode = 2;

struct Invocation {
  // Set when the command line has been dealt with already (help, version or a usage error, each
  // printed): the process ends with this code.
  std::optional<int> finishedWith;
  std::optional<char> separator;
  ExpressionOptions expression;
  bool batch = false;
  // nullptr when neither a command nor --batch was given: the calculator reads expressions.
  const CommandSpec* command = nullptr;
  std::vector<std::string> operands;
  CommandOptions options;
};

Invocation parseCommandLine(int argc, const char* const* argv);

}  // namespace quorvane::cli
