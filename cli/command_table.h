// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command of quorvane-calc in one table, each once: what the command line needs to run it
// as `quorvane-calc NAME OPERAND...` (commands.h) and what the batch needs to answer it as
// {"op":NAME,...} (batch_ops.h). Most commands are both; the phase portrait's plot is the
// command line's alone, the exact conversions parse and format the batch's alone. A new command
// is a row of this table and the functions the row names.

#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_protocol.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/expression/expression_options.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {

// An option of the command line that takes one value ("--size 321x273"), given at most once,
// anywhere among the operands but not after a "--".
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

// What a batch op is answered with besides its request: the number format in force (the
// request's separator or the tool's), the expressions of this run, whose "ans" and variables
// eval keeps, and the tool's expression settings, which eval's members override.
struct OpContext {
  NumberFormat format;
  ExpressionSession& expressions;
  const ExpressionOptions& options;
};

struct CommandSpec {
  std::string_view name;

  // The command line's side; the command line has no such command when `run` is null.
  std::string_view summary = {};
  // One name per operand, in order, for the help text; the command takes exactly this many.
  std::vector<std::string_view> operandNames = {};
  std::vector<CommandOption> options = {};
  // Takes one or more operands, each named by the one entry of `operandNames`.
  bool repeatsOperand = false;
  // Writes the command's output as it goes, so that what it wrote before an error stays written.
  // The operands and options have been checked against the row. Throws the engine's errors.
  void (*run)(std::span<const std::string> operands, const CommandOptions& options,
              NumberFormat format, std::ostream& out) = nullptr;

  // The batch's side; the batch has no such op when `answer` is null.
  // The members the op reads, besides "op" and "separator"; any other is refused.
  std::vector<std::string_view> members = {};
  // The request and its answer in short, for the help text; the four arithmetic ops share one.
  std::string_view synopsis = {};
  // Adds the members of a successful answer, which follow "ok":true. Throws the engine's errors
  // and RequestError; the members added before a throw are part of the error answer too, after
  // "ok", "error" and "message".
  void (*answer)(const Request& request, OpContext context, AnswerMembers& answer) = nullptr;
};

// Every command, in the order the help texts list them.
const std::vector<CommandSpec>& commandTable();

// The command of that name that the command line runs, or nullptr.
const CommandSpec* findCommand(std::string_view name);

// The op of that name that the batch answers, or nullptr.
const CommandSpec* findBatchOp(std::string_view name);

}  // namespace quorvane::cli
