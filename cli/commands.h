// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain commands, `quorvane-calc NAME OPERAND...`: one table of every command (commands.cpp,
// the phase portrait's `plot` in portrait.h), and runCommand, which runs one and reports how it
// went. A new command is a row of that table and the function the row names.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression/expression_options.h"
#include "engine/number_text/number_format.h"
#include "engine/plot/plot_op.h"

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
  std::vector<CommandOption> options = {};
  // Takes one or more operands, each named by the one entry of `operandNames`.
  bool repeatsOperand = false;
  // Writes the command's output as it goes, so that what it wrote before an error stays written.
  // The operands and options have been checked against the row. Throws the engine's errors.
  void (*run)(std::span<const std::string> operands, const CommandOptions& options,
              NumberFormat format, std::ostream& out) = nullptr;
};

// The expressions' settings that the command line hands to eval as its options "--angle",
// "--form" and "--imaginary" (command_line.h); the defaults for those not given.
ExpressionOptions expressionOptionsOf(const CommandOptions& options);

// Every plain command, in the order the help lists them.
const std::vector<CommandSpec>& commandTable();

// The entry of that name, or nullptr.
const CommandSpec* findCommand(std::string_view name);

// Runs one command: its output on `out` and exit code 0, or the error's message with the
// full-stop rule on `err` (as terminal text, streams.h) and exit code 1. This is the one place of
// the plain mode that catches the engine's errors. Output that cannot be written is a failure
// too: a message on `err` and exit code 1.
int runCommand(const CommandSpec& command, std::span<const std::string> operands,
               const CommandOptions& options, NumberFormat format, std::ostream& out,
               std::ostream& err);

// A picture's size as the draw and plot commands take it: "WxH", two decimal numbers of 0 to
// kMaxAreaSide pixels (a picture of at most 256 MiB); each command narrows it further.
struct AreaSize {
  std::int32_t width;
  std::int32_t height;
};
inline constexpr std::int32_t kMaxAreaSide = 16384;
std::optional<AreaSize> parseAreaSize(std::string_view text);

// The name of a drawing operation's kind, as the draw command lists it and the batch's draw op
// answers it: "Rectangle", "MoveToEx", "LineTo".
std::string_view plotOpName(PlotOp::Kind kind);

}  // namespace quorvane::cli
