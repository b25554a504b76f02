// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/expression_names.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/number_text/character_class.h"

namespace quorvane {
namespace {

using enum ComplexFunction;

constexpr std::array kFunctions = {
    FunctionName{"sqrt", Sqrt},   FunctionName{"exp", Exp},     FunctionName{"ln", Ln},
    FunctionName{"log", Ln},      FunctionName{"log10", Log10}, FunctionName{"sin", Sin},
    FunctionName{"cos", Cos},     FunctionName{"tan", Tan},     FunctionName{"sinh", Sinh},
    FunctionName{"cosh", Cosh},   FunctionName{"tanh", Tanh},   FunctionName{"asin", Asin},
    FunctionName{"acos", Acos},   FunctionName{"atan", Atan},   FunctionName{"asinh", Asinh},
    FunctionName{"acosh", Acosh}, FunctionName{"atanh", Atanh}, FunctionName{"abs", Abs},
    FunctionName{"arg", Arg},     FunctionName{"conj", Conj},   FunctionName{"re", Re},
    FunctionName{"im", Im},
};

// std::numbers gives the doubles nearest to the constants.
constexpr std::array kConstants = {
    ConstantName{"pi", std::numbers::pi},
    ConstantName{"\xCF\x80", std::numbers::pi},  // the Greek letter pi
    ConstantName{"e", std::numbers::e},
};

constexpr std::array<std::string_view, 3> kReserved = {"i", "ans", "trig"};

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

bool isVariableName(std::string_view name) {
  if (name.empty() || !isLetter(name[0])) return false;
  const bool wellFormed = std::all_of(name.begin(), name.end(), isNameCharacter);
  return wellFormed && !findFunction(name) && !findConstant(name) &&
         std::find(kReserved.begin(), kReserved.end(), name) == kReserved.end();
}

}  // namespace quorvane
