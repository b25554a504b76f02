// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names that the expression language gives a meaning: its functions, its constants and the
// reserved words. The tokenizer, the help and the prompt's completion all read them from here.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/functions/complex_functions.h"

namespace quorvane {

struct FunctionName {
  std::string_view name;
  ComplexFunction function;
  int arguments = 1;
};

struct ConstantName {
  std::string_view name;
  double value;  // the double nearest to the constant
};

// Every function, in the order the help lists them; a name that takes more than one count of
// arguments has a row for each ("log" of one argument is ln, of two the logarithm to a base).
std::span<const FunctionName> functionNames();
// pi, its letter, and e.
std::span<const ConstantName> constantNames();
// Names that are neither functions nor constants and hold no variable: i, j, ans, trig.
std::span<const std::string_view> reservedNames();

// The first row of the name, whatever its count of arguments.
std::optional<ComplexFunction> findFunction(std::string_view name);
// The function of that name with that many arguments.
std::optional<ComplexFunction> findFunction(std::string_view name, int arguments);
// How many arguments the name takes, as a syntax error says it: "2 arguments", "1 or 2 arguments".
std::string argumentCountsText(std::string_view name);
std::optional<double> findConstant(std::string_view name);

// A name a variable may take: a letter followed by letters, digits or "_", and none of the
// names above.
bool isVariableName(std::string_view name);

}  // namespace quorvane
