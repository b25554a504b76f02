// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The full-stop rule of the error messages, on texts the engine never produces: its own
// messages all end in a letter.

#include <gtest/gtest.h>

#include <string>

#include "engine/errors.h"

namespace quorvane {
namespace {

struct FullStopCase {
  std::string message;
  std::string shown;
};

TEST(WithFullStop, AppendsOnlyAfterABytePastTheFullStop) {
  const FullStopCase cases[] = {
      {"", ""},  // nothing to end
      {"Floating point overflow", "Floating point overflow."},
      {"done.", "done."},          // "." itself
      {"(x)", "(x)"},              // ")" is 41
      {"'x'", "'x'"},              // "'" is 39
      {"trailing ", "trailing "},  // the space is 32
      {"minus-", "minus-"},        // "-" is 45, just below "."
      {"slash/", "slash/."},       // "/" is 47, just above "."
      {"digit 0", "digit 0."},
      {"caf\xc3\xa9", "caf\xc3\xa9."},  // a UTF-8 continuation byte, 0xA9 > 46
      {"byte \xff", "byte \xff."},      // as unsigned, never a negative char
      {std::string("nul\0", 4), std::string("nul\0", 4)},
  };
  for (const FullStopCase& c : cases) {
    EXPECT_EQ(withFullStop(c.message), c.shown) << "message: " << c.message;
  }
}

}  // namespace
}  // namespace quorvane
