// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/expression_options.h"

namespace quorvane {

// Turns the names of settings into their values by exact, case-sensitive comparison, so "Deg"
// gives nothing, just as an unknown word does.
std::optional<AngleUnit> angleUnitNamed(std::string_view name) {
  if (name == "rad") return AngleUnit::Radians;
  if (name == "deg") return AngleUnit::Degrees;
  return std::nullopt;
}

std::optional<AnswerForm> answerFormNamed(std::string_view name) {
  if (name == "rect") return AnswerForm::Rect;
  if (name == "polar") return AnswerForm::Polar;
  if (name == "exp") return AnswerForm::Exp;
  return std::nullopt;
}

std::optional<char> imaginaryUnitNamed(std::string_view name) {
  // Either match is one character long, so name[0] is the whole name.
  if (name == "i" || name == "j") return name[0];
  return std::nullopt;
}

}  // namespace quorvane
