// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the arithmetic operations, shared by the commands and the batch requests.

#include "cli/arithmetic_operators.h"

#include <gtest/gtest.h>

#include "engine/errors.h"

namespace quorvane::cli {
namespace {

TEST(ArithmeticOperators, EachNameGivesItsOperation) {
  EXPECT_EQ(arithmeticOperatorNamed("add"), ArithmeticOperator::Add);
  EXPECT_EQ(arithmeticOperatorNamed("sub"), ArithmeticOperator::Subtract);
  EXPECT_EQ(arithmeticOperatorNamed("mul"), ArithmeticOperator::Multiply);
  EXPECT_EQ(arithmeticOperatorNamed("div"), ArithmeticOperator::Divide);
}

TEST(ArithmeticOperators, AnyOtherNameIsAnErrorNotARead) {
  for (const char* name : {"", "pow", "Add", "add "}) {
    EXPECT_THROW(arithmeticOperatorNamed(name), Exception) << name;
  }
}

}  // namespace
}  // namespace quorvane::cli
