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
#include "cli/command_suggestion.h"
#include "cli/commands.h"
#include "cli/expression_lines.h"
#include "cli/streams.h"
#include "engine/expression/expression_names.h"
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
  return takesValue(word) || takesValue(word.substr(0, word.find('='))) || word == "--batch" ||
         word == "--version";
}

// A word that may begin an expression although it begins with "-", as -1+2 or -.5 or -(1+i).
bool isNegativeExpression(std::string_view word) {
  return word.size() > 1 && word[0] == '-' &&
         (isAsciiDigit(word[1]) || word[1] == '.' || word[1] == '(');
}

bool isOptionWord(std::string_view word) {
  return word != "--" && word.starts_with("-") && !isNegativeExpression(word);
}

// Where the command stands: the first word that is neither an option nor an option's value (a
// "--" included), or the end.
std::size_t commandPosition(const std::vector<std::string>& args) {
  std::size_t i = 0;
  while (i < args.size() && isOptionWord(args[i])) i += takesValue(args[i]) ? 2 : 1;
  return std::min(i, args.size());
}

// Words that do not begin with a command are expressions, as after "eval": the first word that is
// neither an option nor an option's value, when it names no command, begins them, and so does a
// "--" before any command. They are handed on as the operands of eval behind its "--" marker.
void markExpressions(std::vector<std::string>& args) {
  const std::size_t i = commandPosition(args);
  if (i == args.size()) return;
  if (args[i] == "--") {
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), "eval");
  } else if (findCommand(args[i]) == nullptr) {
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), {"eval", "--"});
  }
}

std::string commandList() {
  std::string list = "Commands:\n";
  for (const CommandSpec& command : commandTable()) {
    if (command.run == nullptr) continue;  // the batch's alone
    constexpr std::size_t kNameColumns = 6;
    const std::size_t padding =
        command.name.size() < kNameColumns ? kNameColumns - command.name.size() : 1;
    list += "  " + std::string(command.name) + std::string(padding, ' ') +
            std::string(command.summary) + "\n";
  }
  return list;
}

// What is wrong with the words before and at the command's place, where CLI11 or the expression
// would say less: an unknown option such as -pi that may have been meant as an expression, or a
// lone name that is no command and no expression but looks like a command. An empty text when
// there is nothing to say. "help" there asks for the help.
std::string commandPositionProblem(std::vector<std::string>& args) {
  const std::size_t position = commandPosition(args);
  for (std::size_t i = 0; i < position; i += takesValue(args[i]) ? 2 : 1) {
    const std::string& word = args[i];
    const bool dashLetter = word.size() > 1 && word[0] == '-' && isNameStart(word[1]);
    if (dashLetter && word != "-h" && word != "-v") {
      return "\"" + terminalText(word) +
             "\" is no option; an expression that begins with \"-\" "
             "goes after \"--\", as in quorvane-calc -- " +
             terminalText(word) + "\n";
    }
  }
  if (position == args.size()) return {};
  std::string& word = args[position];
  if (word == "help") {
    word = "--help";
    return {};
  }
  if (findCommand(word) != nullptr || !isVariableName(word)) return {};
  const std::optional<std::string_view> meant = commandMeant(word);
  if (!meant) return {};
  return "\"" + word + "\" is no command; did you mean \"" + std::string(*meant) + "\"?\n" +
         commandList() + "Run with --help for more information.\n";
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

// "--name=value", GNU's other form of "--name value", as the two words.
void splitJoinedOptions(const CommandSpec& command, std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    if (!words[i].starts_with("--") || equals == std::string::npos) continue;
    const std::string name = words[i].substr(0, equals);
    if (std::ranges::find(command.options, name, &CommandOption::name) == command.options.end()) {
      continue;
    }
    words[i] = words[i].substr(equals + 1);
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(i), name);
    ++i;
  }
}

// Takes the command's options and their values out of the words after it. Throws CLI11's errors.
CommandOptions takeOptions(const CommandSpec& command, std::vector<std::string>& words) {
  splitJoinedOptions(command, words);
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
  if (const std::string problem = commandPositionProblem(args); !problem.empty()) {
    std::cerr << problem;
    invocation.finishedWith = kUsageErrorExitCode;
    return invocation;
  }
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
