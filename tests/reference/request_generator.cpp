// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/request_generator.h"

#include <iterator>

#include "tests/reference/double_sampler.h"
#include "tests/reference/text_sampler.h"

namespace quorvane::reference {

namespace {

using Operands = std::array<double, 4>;

// Turns a stream of random draws into parse, format and arithmetic requests. The first two come
// almost straight from the samplers. An arithmetic request takes two stages: four doubles are
// picked, some to suit the operator, then each is written as text unless a special or freely
// sampled text takes its place. The only shared state is the RandomSource passed by reference, so
// adding, dropping or reordering a draw shifts what later requests get from the same seed.
char sampleSeparator(RandomSource& random) {
  return random.oneIn(4) ? ',' : '.';
}

double withRandomSign(RandomSource& random, double value) {
  return random.oneIn(2) ? -value : value;
}

double moderate(RandomSource& random) {
  return withRandomSign(random, sampleDoubleBetween(random, -20, 20));
}

double nearRangeLimit(RandomSource& random) {
  // Products of two such values can leave the double range and still fit the extended one: 1E200
  // times 1E200 is 1E400. The low branch reaches down into the subnormals.
  const double value = random.oneIn(2) ? sampleDoubleBetween(random, 150, 308)
                                       : sampleDoubleBetween(random, -323, -150);
  return withRandomSign(random, value);
}

// The second operand chosen so that the real part of the result nearly cancels.
Operands cancelling(RandomSource& random, char op) {
  Operands z{moderate(random), moderate(random), moderate(random), moderate(random)};
  switch (op) {
    case '+':
      z[2] = stepUlps(random, -z[0], 2);
      z[3] = stepUlps(random, -z[1], 2);
      break;
    case '-':
      z[2] = stepUlps(random, z[0], 2);
      z[3] = stepUlps(random, z[1], 2);
      break;
    case '*':  // num1Re num2Re - num1Im num2Im
      // Solves z0 z2 - z1 z3 = 0 for z3, so the other three must be set first: 6, 3 and 2 give 6 *
      // 2 / 3 = 4, and 12 - 12 cancels but for the nudge.
      z[3] = stepUlps(random, z[0] * z[2] / z[1], 2);
      break;
    default:  // num1Re num2Re + num1Im num2Im in the numerator of the quotient
      z[3] = stepUlps(random, -z[0] * z[2] / z[1], 2);
      break;
  }
  return z;
}

std::string specialOperand(RandomSource& random, char separator) {
  // 1E154 squared still fits a double, 1E155 squared does not, and 1E-162 squared is under half
  // the smallest subnormal. No entry has a decimal point, so the list serves both separators.
  static constexpr const char* kSpecials[] = {"0",      "-0",    "1",      "-1",     "1E308",
                                              "-1E308", "1E400", "1E-400", "1E-200", "1E-300",
                                              "1E-320", "1E154", "1E155",  "1E-162", "1E-170"};
  if (random.oneIn(4)) return writeDouble(random, moderate(random), separator);
  return kSpecials[random.below(std::size(kSpecials))];
}

Operands sampleOperands(RandomSource& random, char op) {
  Operands z{};
  switch (random.below(4)) {
    case 0:
      for (double& x : z) x = sampleDouble(random);
      break;
    case 1:
      for (double& x : z) x = moderate(random);
      break;
    case 2:
      for (double& x : z) x = random.oneIn(2) ? nearRangeLimit(random) : moderate(random);
      break;
    default:
      z = cancelling(random, op);
      break;
  }
  return z;
}

}  // namespace

ParseRequest sampleParseRequest(RandomSource& random) {
  const char separator = sampleSeparator(random);
  return {sampleNumberText(random, separator), separator};
}

FormatRequest sampleFormatRequest(RandomSource& random) {
  return {sampleDouble(random), sampleSeparator(random)};
}

ArithmeticRequest sampleArithmeticRequest(RandomSource& random) {
  ArithmeticRequest request{{}, random.charOf("+-*/"), sampleSeparator(random)};
  const Operands z = sampleOperands(random, request.op);
  // Drawn once per request, not per operand, so that specials meet each other, such as a zero with
  // an overflowing text.
  const bool specials = random.oneIn(6);
  for (std::size_t i = 0; i < z.size(); ++i) {
    std::string& text = request.texts[i];
    if (random.oneIn(40)) {
      text = sampleNumberText(random, request.separator);
    } else if (specials && random.oneIn(2)) {
      text = specialOperand(random, request.separator);
    } else {
      text = writeDouble(random, z[i], request.separator);
    }
  }
  return request;
}

}  // namespace quorvane::reference
