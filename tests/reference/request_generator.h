// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requests of the differential sample, one kind at a time. Each separator is "." or ",".

#include <array>
#include <string>

#include "tests/reference/random_source.h"

namespace quorvane::reference {

struct ParseRequest {
  std::string text;
  char separator;
};

struct FormatRequest {
  double value;
  char separator;
};

struct ArithmeticRequest {
  std::array<std::string, 4> texts;  // num1Re, num1Im, num2Re, num2Im
  char op;                           // '+', '-', '*' or '/'
  char separator;
};

ParseRequest sampleParseRequest(RandomSource& random);
FormatRequest sampleFormatRequest(RandomSource& random);
// Operands of every magnitude, of moderate size, near the ends of the double range, zeros and
// overflowing texts, junk, and pairs built to cancel, so that the extra bits of the extended
// products decide the result.
ArithmeticRequest sampleArithmeticRequest(RandomSource& random);

}  // namespace quorvane::reference
