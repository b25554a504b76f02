// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain commands, `quorvane-calc NAME OPERAND...`. Each is an entry of one table; a command
// lives in a file of its own (commands_<topic>.cpp) that hands its entries to the table, so a new
// command is a new file and one line in command_table.cpp.

#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number_text/number_format.h"

namespace quorvane::cli {

// An option that takes one value ("--size 321x273"), given at most once, anywhere among the
// operands but not after a "--".
struct CommandOption {
  std::string_view name;
  std::string_view help;
  // What is wrong with a value, or an empty text when it is fine.
  std::string (*check)(std::string_view value) = nullptr;
  // The command cannot go without it.
  bool required = false;
};

// The options given, by name.
using CommandOptions = std::map<std::string, std::string, std::less<>>;

struct CommandSpec {
  std::string_view name;
  std::string_view summary;
  // One name per operand, in order, for the help text; the command takes exactly this many.
  std::vector<std::string_view> operandNames;
  // Computes the command's output line (without its line end). Throws the engine's errors.
  std::string (*run)(std::string_view name, std::span<const std::string> operands,
                     NumberFormat format);
  std::vector<CommandOption> options = {};
  // In place of `run`, for a command whose output is not exactly one line: writes its output
  // itself, as it goes, so that what it wrote before an error stays written.
  void (*write)(std::span<const std::string> operands, const CommandOptions& options,
                NumberFormat format, std::ostream& out) = nullptr;
  // Takes one or more operands, each named by the one entry of `operandNames`.
  bool repeatsOperand = false;
};

// Every plain command, in the order the help lists them.
const std::vector<CommandSpec>& commandTable();

// The entry of that name, or nullptr.
const CommandSpec* findCommand(std::string_view name);

}  // namespace quorvane::cli
