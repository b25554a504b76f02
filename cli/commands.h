// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain commands, `quorvane-calc NAME OPERAND...`: the functions that run each one (their
// rows are in command_table.h, the phase portrait's plot in portrait.h), and runCommand, which
// runs one and reports how it went.

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_table.h"
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/errors.h"
#include "engine/expression/expression_options.h"
#include "engine/number_text/number_format.h"
#include "engine/plot/plot_op.h"

namespace quorvane::cli {

// add, sub, mul, div RE1 IM1 RE2 IM2: the two result texts, real part first, one space between.
template <ArithmeticOperator op>
void runArithmetic(std::span<const std::string> operands, const CommandOptions& /*options*/,
                   NumberFormat format, std::ostream& out) {
  const ArithmeticResult result =
      calculateFromTexts({operands[0], operands[1], operands[2], operands[3]}, op, format);
  out << result.re << ' ' << result.im << '\n';
}

// trig RE IM: the first number in trigonometric form.
void runTrig(std::span<const std::string> operands, const CommandOptions& options,
             NumberFormat format, std::ostream& out);

// draw RE1 IM1 RE2 IM2 [--size WxH] [--output FILE.png|-]: the operations of the "Draw" click, one
// per line as they are applied, and with --output the picture they leave, as a PNG file, or with
// "--output -" as PNG data on standard output in place of the listing. A failed click prints the
// operations applied before the error and writes no picture: no new file, an existing one as it
// was.
void runDraw(std::span<const std::string> operands, const CommandOptions& options,
             NumberFormat format, std::ostream& out);
inline constexpr std::string_view kDrawSizeOption = "--size";
inline constexpr std::string_view kDrawOutputOption = "--output";
// What is wrong with the value of --size or --output, or an empty text.
std::string drawSizeProblem(std::string_view text);
std::string drawOutputProblem(std::string_view value);

// eval EXPRESSION... [--angle deg|rad] [--form rect|polar|exp] [--imaginary i|j]: one answer
// line per expression, in order, "ans" carried from each to the next, in the settings given. The
// first expression that fails ends the command; the answers before it stay written.
void runEval(std::span<const std::string> operands, const CommandOptions& options,
             NumberFormat format, std::ostream& out);
// eval's options, which the command line also takes before the command for every mode of the
// tool (command_line.h), and what is wrong with a value of each, or an empty text.
inline constexpr std::string_view kAngleOption = "--angle";
inline constexpr std::string_view kFormOption = "--form";
inline constexpr std::string_view kImaginaryOption = "--imaginary";
std::string angleProblem(std::string_view value);
std::string formProblem(std::string_view value);
std::string imaginaryProblem(std::string_view value);
// The expressions' settings of eval's options; the defaults for those not given.
ExpressionOptions expressionOptionsOf(const CommandOptions& options);

// A command's operand that its row cannot check, found wrong when the command reads it: a usage
// error, as a bad option value is, and not an error of the computation.
class UsageError : public Exception {
 public:
  using Exception::Exception;
  std::string_view className() const noexcept override { return "UsageError"; }
};

// Runs one command: its output on `out` and exit code 0, or the error's message with the
// full-stop rule on `err` (as terminal text, streams.h) and exit code 1, or 2 for a UsageError;
// running out of memory is the message "Out of memory." and exit code 1. This is the one place of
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
