// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names that the expression language gives a meaning: its functions, its constants and the
// reserved words. The tokenizer, the help and the prompt's completion all read them from here.

#include <optional>
#include <span>
#include <string_view>

#include "engine/functions/complex_functions.h"

namespace quorvane {

struct FunctionName {
  std::string_view name;
  ComplexFunction function;
};

struct ConstantName {
  std::string_view name;
  double value;  // the double nearest to the constant
};

// Every function, in the order the help lists them.
std::span<const FunctionName> functionNames();
// pi, its letter, and e.
std::span<const ConstantName> constantNames();
// Names that are neither functions nor constants and hold no variable: i, ans, trig.
std::span<const std::string_view> reservedNames();

std::optional<ComplexFunction> findFunction(std::string_view name);
std::optional<double> findConstant(std::string_view name);

// A name a variable may take: a letter followed by letters, digits or "_", and none of the
// names above.
bool isVariableName(std::string_view name);

}  // namespace quorvane
