// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Characters as the messages name them: the syntax error for a character that looks like another
// or like nothing.

#include "engine/expression/character_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"

namespace quorvane {
namespace {

std::string syntaxMessage(const std::string& text) {
  try {
    evaluateExpression(text, {}, {});
  } catch (const Exception& error) {
    return std::string(error.message());
  }
  return "answered";
}

TEST(LookAlikeCharacter, SyntaxErrorNamesItsCodePoint) {
  EXPECT_EQ(syntaxMessage("1\xC2\xA0"
                          "2"),
            "Syntax error at column 2: found U+00A0 (no-break space) where an operator was "
            "expected");
  EXPECT_EQ(syntaxMessage("\xE2\x80\x8B"
                          "1"),
            "Syntax error at column 1: found U+200B (zero width space) where an operand was "
            "expected");
  EXPECT_EQ(syntaxMessage("3\xE2\x80\x93"
                          "1"),
            "Syntax error at column 2: found U+2013 (en dash) where an operator was expected");
  EXPECT_EQ(syntaxMessage("2\xEF\xBC\x8B"
                          "2"),
            "Syntax error at column 2: found U+FF0B (fullwidth plus sign) where an operator was "
            "expected");
  // A character that looks like itself is shown as it is.
  EXPECT_EQ(syntaxMessage("\xC3\xA9"),
            "Syntax error at column 1: found \"\xC3\xA9\" where an operand was expected");
}

}  // namespace
}  // namespace quorvane
