// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of expressions that fail, each with the class and message of its error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"

namespace quorvane {

struct ErrorCase {
  const char* rule;
  std::string text;
  std::string className;
  std::string message;
};

inline void expectErrors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    try {
      evaluateExpression(c.text, {}, {});
      ADD_FAILURE() << c.rule << ": no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.className(), c.className) << c.rule;
      EXPECT_EQ(error.message(), c.message) << c.rule;
    }
  }
}

}  // namespace quorvane
