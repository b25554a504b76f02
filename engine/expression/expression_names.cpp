// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/expression_names.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "engine/number_text/character_class.h"

namespace quorvane {
namespace {

using enum ComplexFunction;

// Decides what a word in an expression means by linear search over fixed tables of functions,
// constants and reserved words; a well-formed word that none of them claims may name a variable. A
// lookup by name alone stops at the first matching row, while one by name and count of arguments
// can tell the rows of "log" apart, so the order of rows that share a name matters. A row without
// a third value takes one argument.
constexpr std::array kFunctions = {
    FunctionName{"sqrt", Sqrt},   FunctionName{"root", Root, 2}, FunctionName{"exp", Exp},
    FunctionName{"ln", Ln},       FunctionName{"log", Ln},       FunctionName{"log", LogBase, 2},
    FunctionName{"log10", Log10}, FunctionName{"sin", Sin},      FunctionName{"cos", Cos},
    FunctionName{"tan", Tan},     FunctionName{"cis", Cis},      FunctionName{"sinh", Sinh},
    FunctionName{"cosh", Cosh},   FunctionName{"tanh", Tanh},    FunctionName{"asin", Asin},
    FunctionName{"acos", Acos},   FunctionName{"atan", Atan},    FunctionName{"atan2", Atan2, 2},
    FunctionName{"asinh", Asinh}, FunctionName{"acosh", Acosh},  FunctionName{"atanh", Atanh},
    FunctionName{"abs", Abs},     FunctionName{"arg", Arg},      FunctionName{"polar", Polar, 2},
    FunctionName{"deg", Deg},     FunctionName{"rad", Rad},      FunctionName{"conj", Conj},
    FunctionName{"re", Re},       FunctionName{"im", Im},
};

// std::numbers gives the doubles nearest to the constants.
constexpr std::array kConstants = {
    ConstantName{"pi", std::numbers::pi},
    ConstantName{"\xCF\x80", std::numbers::pi},  // the Greek letter pi
    ConstantName{"e", std::numbers::e},
};

// The element type is spelled out because deduction from bare literals would give an array of
// const char*, not of string_view.
constexpr std::array<std::string_view, 4> kReserved = {"i", "j", "ans", "trig"};

// Tests plain ASCII ranges, so the result does not depend on the locale and no byte of a
// multi-byte character such as "π" counts as a letter.
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::span<const FunctionName> functionNames() {
  return kFunctions;
}

std::span<const ConstantName> constantNames() {
  return kConstants;
}

std::span<const std::string_view> reservedNames() {
  return kReserved;
}

// For "log" this gives Ln, the earlier of its two rows, so use it to ask whether a name is a
// function, not to choose the one to call.
std::optional<ComplexFunction> findFunction(std::string_view name) {
  const auto* found = std::find_if(kFunctions.begin(), kFunctions.end(),
                                   [name](const FunctionName& f) { return f.name == name; });
  if (found == kFunctions.end()) return std::nullopt;
  return found->function;
}

std::optional<double> findConstant(std::string_view name) {
  const auto* found = std::find_if(kConstants.begin(), kConstants.end(),
                                   [name](const ConstantName& c) { return c.name == name; });
  if (found == kConstants.end()) return std::nullopt;
  return found->value;
}

// Both must match: "log" with 2 gives LogBase, with 3 nothing, which the parser reports as a wrong
// count of arguments.
std::optional<ComplexFunction> findFunction(std::string_view name, int arguments) {
  const auto* found = std::find_if(
      kFunctions.begin(), kFunctions.end(),
      [&](const FunctionName& f) { return f.name == name && f.arguments == arguments; });
  if (found == kFunctions.end()) return std::nullopt;
  return found->function;
}

// Joins the counts in table order: "log" builds "1", then "1 or 2". The name must be a function's,
// since one without a row leaves no number before " arguments".
std::string argumentCountsText(std::string_view name) {
  std::string counts;
  for (const FunctionName& f : kFunctions) {
    if (f.name != name) continue;
    counts += (counts.empty() ? "" : " or ") + std::to_string(f.arguments);
  }
  // Only the exact text "1" is singular; "1 or 2" takes the plural.
  return counts + (counts == "1" ? " argument" : " arguments");
}

bool isVariableName(std::string_view name) {
  // The test for empty must come first, since name[0] needs a character.
  if (name.empty() || !isLetter(name[0])) return false;
  const bool wellFormed = std::all_of(name.begin(), name.end(), isNameCharacter);
  return wellFormed && !findFunction(name) && !findConstant(name) &&
         std::find(kReserved.begin(), kReserved.end(), name) == kReserved.end();
}

}  // namespace quorvane
