// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Over random operand texts from a fixed seed: the one-operator expression (a + bi) OP (c + di)
// gives exactly what the button gives for the texts a, b, c and d, the same two texts or the same
// error; and every answer, read back as an expression, gives the two numbers it prints.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/complex/arithmetic_from_texts.h"
#include "engine/complex/complex_text.h"
#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kSeed = 20261216;
constexpr int kCases = 20000;

struct Outcome {
  std::string re;
  std::string im;
  std::string error;
  bool operator==(const Outcome&) const = default;
};

// Any finite double, the largest binade left out: its 15-digit text can lie beyond the largest
// double and then fails when it is read back and stored.
double finiteDouble(std::mt19937_64& random) {
  const double magnitude = std::bit_cast<double>(random() % 0x7FE0000000000000u);
  return random() % 2 == 0 ? magnitude : -magnitude;
}

// A double of any exponent, or a short decimal, as texts that the field reader accepts in its
// various shapes.
std::string randomOperand(std::mt19937_64& random) {
  switch (random() % 5) {
    case 0:
      return numberToText(finiteDouble(random), {});
    case 1:
      return std::to_string(static_cast<int>(random() % 2001) - 1000);
    case 2:
      return "." + std::to_string(random() % 1000) + "E" + std::to_string(random() % 40);
    case 3:
      return std::to_string(random() % 10) + "e-" + std::to_string(random() % 330);
    default:
      return numberToText(std::ldexp(static_cast<double>(random() % 1000) - 500.0,
                                     static_cast<int>(random() % 200) - 100),
                          {});
  }
}

Outcome byButton(const std::array<std::string, 4>& t, ArithmeticOperator op) {
  try {
    const ArithmeticResult result = calculateFromTexts({t[0], t[1], t[2], t[3]}, op, {});
    return {result.re, result.im, {}};
  } catch (const Exception& error) {
    return {{}, {}, std::string(error.className()) + ": " + std::string(error.message())};
  }
}

Outcome byExpression(const std::string& text) {
  try {
    const ComplexValue value = evaluateExpression(text, {}, {}).value;
    return {numberToText(value.re, {}), numberToText(value.im, {}), {}};
  } catch (const Exception& error) {
    return {{}, {}, std::string(error.className()) + ": " + std::string(error.message())};
  }
}

TEST(ExpressionProperty, OneOperatorEqualsTheButton) {
  constexpr std::array<std::pair<char, ArithmeticOperator>, 4> kOperators{{
      {'+', ArithmeticOperator::Add},
      {'-', ArithmeticOperator::Subtract},
      {'*', ArithmeticOperator::Multiply},
      {'/', ArithmeticOperator::Divide},
  }};
  std::mt19937_64 random(kSeed);
  int failures = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::array<std::string, 4> t = {randomOperand(random), randomOperand(random),
                                          randomOperand(random), randomOperand(random)};
    const auto [symbol, op] = kOperators[random() % 4];
    const std::string text =
        "(" + t[0] + " + " + t[1] + "i) " + symbol + " (" + t[2] + " + " + t[3] + "i)";
    const Outcome expected = byButton(t, op);
    const Outcome got = byExpression(text);
    if (got == expected) continue;
    ADD_FAILURE() << "seed " << kSeed << ", case " << i << ": " << text
                  << "\n  expression: " << got.re << " " << got.im << got.error
                  << "\n  button:     " << expected.re << " " << expected.im << expected.error;
    if (++failures == 10) break;
  }
}

TEST(ExpressionProperty, AnswersReadBack) {
  std::mt19937_64 random(kSeed);
  for (int i = 0; i < kCases; ++i) {
    // Finite doubles only: an answer never holds an infinity or a NaN.
    const double re = random() % 4 == 0 ? 0.0 : finiteDouble(random);
    const double im = random() % 4 == 0 ? 0.0 : finiteDouble(random);
    const std::string answer = complexToText({re, im}, {});
    ComplexValue back;
    ASSERT_NO_THROW(back = evaluateExpression(answer, {}, {}).value) << answer;
    EXPECT_EQ(numberToText(back.re, {}), numberToText(re, {})) << answer;
    EXPECT_EQ(numberToText(back.im, {}), numberToText(im, {})) << answer;
  }
}

}  // namespace
}  // namespace quorvane
