// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/expression_lines.h"
#include "cli/streams.h"
#include "engine/number_text/character_class.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {
namespace {

constexpr std::string_view kSeparatorOption = "--decimal-separator";

// The options of the tool that take a value as the next word.
bool takesValue(std::string_view word) {
  return word == kSeparatorOption || word == kAngleOption || word == kFormOption ||
         word == kImaginaryOption;
}

std::string joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::string_view word : words) text += std::string(text.empty() ? "" : " ") += word;
  return text;
}

// The plain commands' answers, errors and exit codes.
constexpr std::string_view kCommandOutputHelp =
    "The arithmetic commands print the two result texts, real part first, one space\n"
    "between, and exit 0; see each command's --help for the others.\n"
    "An error prints its message, with a full stop appended when it ends in a character\n"
    "after \".\", on standard error and exits 1. A usage error exits 2. Every word after the\n"
    "command is an operand, also one beginning with \"-\"; a \"--\" right after the command\n"
    "is skipped.\n";

// CLI11 hands a "--" that follows a subcommand back to the main parser, which then rejects the
// operands behind it; so the operands behind such a marker are taken out before CLI11 parses.
std::optional<std::vector<std::string>> takeMarkedOperands(std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool isSeparatorValue = i > 0 && takesValue(args[i - 1]);
    if (isSeparatorValue || findCommand(args[i]) == nullptr) continue;
    if (i + 1 >= args.size() || args[i + 1] != "--") return std::nullopt;
    std::vector<std::string> operands(args.begin() + static_cast<std::ptrdiff_t>(i + 2),
                                      args.end());
    args.resize(i + 1);
    return operands;
  }
  return std::nullopt;
}

// How the help writes an option's value, between spaces.
std::string valuePlaceholder(std::string_view option) {
  if (option == kSeparatorOption) return " C ";
  if (option == kAngleOption) return " UNIT ";
  if (option == kFormOption) return " FORM ";
  if (option == kImaginaryOption) return " LETTER ";
  return " ";
}

// The options of the tool itself, which go before the command.
bool isToolOption(std::string_view word) {
  return takesValue(word) || word == "--batch" || word == "--version";
}

// A word that may begin an expression although it begins with "-", as -1+2 or -.5 or -(1+i).
bool isNegativeExpression(std::string_view word) {
  return word.size() > 1 && word[0] == '-' &&
         (isAsciiDigit(word[1]) || word[1] == '.' || word[1] == '(');
}

// Words that do not begin with a command are expressions, as after "eval": the first word that is
// neither an option nor an option's value, when it names no command, begins them, and so does a
// "--" before any command. They are handed on as the operands of eval behind its "--" marker.
void markExpressions(std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (takesValue(args[i])) {
      ++i;
      continue;
    }
    if (args[i] == "--") {
      args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), "eval");
      return;
    }
    if (args[i].starts_with("-") && !isNegativeExpression(args[i])) continue;
    if (findCommand(args[i]) == nullptr) {
      args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), {"eval", "--"});
    }
    return;
  }
}

// Every word after the command is an operand; one that names an option of the tool was most
// likely meant as that option.
void refuseToolOptionsAfterCommand(const CommandSpec& command,
                                   const std::vector<std::string>& operands) {
  const auto option = std::ranges::find_if(operands, isToolOption);
  if (option == operands.end()) return;
  throw CLI::ValidationError(std::string(command.name),
                             "\"" + *option + "\" after the command is taken as an operand; " +
                                 "options go before the command, as in quorvane-calc " + *option +
                                 valuePlaceholder(*option) + std::string(command.name) + " ...");
}

void addCommands(CLI::App& app) {
  for (const CommandSpec& command : commandTable()) {
    if (command.run == nullptr) continue;  // the batch's alone
    CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.summary));
    // Everything from the first operand on is left to us unparsed, negative numbers included.
    sub->prefix_command();
    sub->group("Commands");
    std::string footer = "Operands: " + joined(command.operandNames) +
                         "\nEvery word after the command is an operand";
    footer += command.options.empty() ? "." : ", but for these options and their values:";
    for (const CommandOption& option : command.options) {
      footer += "\n  " + std::string(option.name) + " " + std::string(option.help);
    }
    sub->footer(footer);
  }
}

// Takes the command's options and their values out of the words after it. Throws CLI11's errors.
CommandOptions takeOptions(const CommandSpec& command, std::vector<std::string>& words) {
  CommandOptions options;
  std::vector<std::string> operands;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto option = std::ranges::find(command.options, words[i], &CommandOption::name);
    if (option == command.options.end()) {
      operands.push_back(words[i]);
      continue;
    }
    if (i + 1 == words.size()) throw CLI::ValidationError(words[i], "needs a value");
    const std::string problem = option->check ? option->check(words[i + 1]) : std::string();
    if (!problem.empty()) throw CLI::ValidationError(words[i], problem);
    if (!options.emplace(words[i], words[i + 1]).second) {
      throw CLI::ValidationError(words[i], "given twice");
    }
    ++i;
  }
  for (const CommandOption& option : command.options) {
    if (option.required && !options.contains(option.name)) {
      throw CLI::ValidationError(std::string(option.name), "is required");
    }
  }
  words = std::move(operands);
  return options;
}

// After a successful parse: which mode, and the operands of a command. Throws CLI11's errors.
void settle(CLI::App& app, Invocation& invocation,
            std::optional<std::vector<std::string>> markedOperands) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  if (invocation.batch) {
    if (!chosen.empty()) throw CLI::ValidationError("--batch", "takes no command");
    return;
  }
  // No command: the calculator reads expressions (main.cpp).
  if (chosen.empty()) return;
  invocation.command = findCommand(chosen.front()->get_name());
  if (markedOperands) {
    invocation.operands = std::move(*markedOperands);
  } else {
    invocation.operands = chosen.front()->remaining();
    invocation.options = takeOptions(*invocation.command, invocation.operands);
    refuseToolOptionsAfterCommand(*invocation.command, invocation.operands);
  }
  const std::size_t given = invocation.operands.size();
  const std::size_t expected = invocation.command->operandNames.size();
  if (invocation.command->repeatsOperand ? given == 0 : given != expected) {
    const std::string count =
        invocation.command->repeatsOperand ? "one or more" : std::to_string(expected);
    throw CLI::ValidationError(chosen.front()->get_name(),
                               "takes " + count + " operands (" +
                                   joined(invocation.command->operandNames) + "), got " +
                                   std::to_string(given));
  }
}

}  // namespace

Invocation parseCommandLine(int argc, const char* const* argv) {
  Invocation invocation;
  CLI::App app{"Computes what the Quorvane calculator's buttons compute, from texts to texts.",
               "quorvane-calc"};
  app.set_version_flag("-v,--version", "quorvane-calc " QUORVANE_VERSION);
  std::string separator;
  app.add_option(
         std::string(kSeparatorOption), separator,
         "The decimal separator: one ASCII punctuation character other than \"+\", \"-\", "
         "\"*\", \"/\", \"^\", \"(\", \")\", \"=\" and \"_\"; default: that of the locale's "
         "LC_NUMERIC when it is such a character, else \".\"")
      ->check(decimalSeparatorProblem)
      ->type_name("C");
  std::string angle;
  std::string form;
  std::string imaginary;
  app.add_option(std::string(kAngleOption), angle,
                 "The unit of the expressions' angles: deg or rad (default rad)")
      ->check(CLI::IsMember({"deg", "rad"}))
      ->type_name("UNIT");
  app.add_option(
         std::string(kFormOption), form,
         "How expressions' answers are written: rect (3+4i), polar (5, the angle sign U+2220 "
         "and 0.927295218001612) or exp (5e^(0.927295218001612i)); default rect")
      ->check(CLI::IsMember({"rect", "polar", "exp"}))
      ->type_name("FORM");
  app.add_option(std::string(kImaginaryOption), imaginary,
                 "The letter of the imaginary unit in expressions' answers: i or j (default i)")
      ->check(CLI::IsMember({"i", "j"}))
      ->type_name("LETTER");
  app.add_flag("--batch", invocation.batch, "Answer JSON requests, one per line (see below)");
  app.require_subcommand(0, 1);
  app.get_formatter()->label("SUBCOMMAND", "COMMAND");
  addCommands(app);
  app.footer(std::string(expressionHelp()) + "\n\n" + std::string(kCommandOutputHelp) + "\n" +
             batchProtocolHelp());

  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  markExpressions(args);
  std::optional<std::vector<std::string>> markedOperands = takeMarkedOperands(args);
  try {
    // CLI11 takes a vector of arguments last first.
    std::ranges::reverse(args);
    app.parse(args);
    settle(app, invocation, std::move(markedOperands));
  } catch (const CLI::ParseError& error) {
    // A usage error quotes the arguments as they came.
    std::ostringstream message;
    const int code = app.exit(error, std::cout, message);
    std::cerr << terminalLines(message.str());
    invocation.finishedWith = code == 0 ? 0 : kUsageErrorExitCode;
    return invocation;
  }
  if (!separator.empty()) invocation.separator = separator[0];
  invocation.expression = {angleUnitNamed(angle).value_or(AngleUnit::Radians),
                           answerFormNamed(form).value_or(AnswerForm::Rect),
                           imaginaryUnitNamed(imaginary).value_or('i')};
  // The settings reach eval as its own options (commands.h); those given after it win.
  for (const auto& [option, value] :
       {std::pair{kAngleOption, angle}, {kFormOption, form}, {kImaginaryOption, imaginary}}) {
    if (!value.empty()) invocation.options.emplace(option, value);
  }
  return invocation;
}

}  // namespace quorvane::cli
