// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Phase portraits: the expression parsed once, the engine's pixel centres and colours, small
// portraits of z, 1/z, z^2-1 and exp(z) read pixel by pixel, and the same bytes whatever the
// thread count.

#include "engine/plot/phase_portrait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/expression/parsed_expression.h"
#include "engine/expression/syntax_error.h"

namespace quorvane {

// Tests the chain behind a phase portrait from the bottom up: an expression evaluated for a given
// z, the coordinates of pixel centres, the colour of one complex value, then whole images. The
// image tests take their expected colours from phaseColour, so they prove placement and error
// handling, while the PhaseColour tests pin the colours themselves. This printer makes failed
// comparisons readable, with channels as numbers rather than characters; it stands outside the
// unnamed namespace so that GoogleTest's argument-dependent lookup finds it.
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}

namespace {

// In the portraits below, white stands for a pole or an overflow, black for a zero and mid grey
// for an invalid operation such as 0/0.
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kMidGrey = {128, 128, 128};

TEST(ParsedExpression, GivesWhatEvaluateExpressionGives) {
  // Parsing needs the name z, not its value: the zero given here must not show in the results,
  // which use the z passed to value().
  const ExpressionVariables names{{"z", {}}};
  for (const char* text : {"z", "(z^2-1)/(z^2+1)", "sin(z)^z + 2.5e-3i", "-2pi z/(1-z)", "ans+z"}) {
    const ParsedExpression parsed(text, names, {});
    for (const ComplexValue z : {ComplexValue{0.5, -1.25}, {-3, 0.1}, {1e-10, 7}}) {
      const ExpressionVariables variables{{"z", z}};
      const ComplexValue expected = evaluateExpression(text, {}, {1, 2}, variables).value;
      const ComplexValue value = parsed.value({1, 2}, variables);
      // Exact equality, with no tolerance: both routes must round alike at each step.
      EXPECT_EQ(value.re, expected.re) << text;
      EXPECT_EQ(value.im, expected.im) << text;
    }
  }
  EXPECT_THROW(ParsedExpression("1+*z", names, {}), ESyntaxError);
  // The names are fixed at construction, so an unknown one fails there and not at the first
  // evaluation.
  EXPECT_THROW(ParsedExpression("w", names, {}), ESyntaxError);
  EXPECT_THROW(ParsedExpression("z+1e999", names, {}), EOverflow);  // numbers are read once, first
}

// By default 1/0 and 0/0 are both EInvalidOp. With DivisionByZero::Pole, 1/0 becomes EZeroDivide
// while 0/0 stays invalid, the distinction that lets a portrait show a pole white and 0/0 grey.
TEST(ParsedExpression, DivisionByZeroAsTheWindowOrAsAPole) {
  const ExpressionVariables atZero{{"z", {}}};
  const ParsedExpression reciprocal("1/z", atZero, {});
  const ParsedExpression quotient("z/z", atZero, {});
  EXPECT_THROW(reciprocal.value({}, atZero), EInvalidOp);
  EXPECT_THROW(reciprocal.value({}, atZero, DivisionByZero::Pole), EZeroDivide);
  EXPECT_THROW(quotient.value({}, atZero, DivisionByZero::Pole), EInvalidOp);
}

struct CentreCase {
  double min;
  double max;
  std::int32_t count;
  std::vector<double> centres;
};

// Centre i is min + (max - min)(2i + 1) / (2 count). For 0:1 with 3 pixels that gives 1/6, 3/6 and
// 5/6, and the comparison allows no error in the last bit.
TEST(PixelCentres, AreTheExactMiddlesRoundedOnce) {
  const CentreCase cases[] = {
      {-1.5, 1.5, 3, {-1.0, 0.0, 1.0}},
      {-2.0, 2.0, 4, {-1.5, -0.5, 0.5, 1.5}},
      {0.0, 1.0, 3, {1.0 / 6.0, 0.5, 5.0 / 6.0}},
      // max - min overflows as a double; the exact formula does not.
      {-1e308, 1e308, 2, {-5e307, 5e307}},
      {1.0, 1.0 + 0x1p-52, 1, {1.0}},  // the middle is a tie: to even
  };
  for (const CentreCase& c : cases) {
    EXPECT_EQ(pixelCentres(c.min, c.max, c.count), c.centres) << c.min << ":" << c.max;
  }
}

TEST(PhaseColour, HueFollowsTheArgument) {
  // The points -0.5 + si and -0.5 - si have modulus 1 and arguments of plus and minus 120 degrees,
  // where pure green and pure blue lie. As s is rounded, the other channels may be off by up to 2.
  const double s = 0.8660254037844386;  // sqrt(3)/2
  const Rgb red = phaseColour({1.0, 0.0});
  EXPECT_GT(red.red, 200);
  EXPECT_EQ(red.green, 0);
  EXPECT_EQ(red.blue, 0);
  // arg pi/2: between red and green, nearer green.
  const Rgb quarter = phaseColour({0.0, 1.0});
  EXPECT_GT(quarter.red, 0);
  EXPECT_LT(quarter.red, quarter.green);
  EXPECT_EQ(quarter.blue, 0);
  const Rgb green = phaseColour({-0.5, s});
  EXPECT_GT(green.green, 200);
  EXPECT_LE(green.red, 2);
  EXPECT_LE(green.blue, 2);
  const Rgb blue = phaseColour({-0.5, -s});
  EXPECT_GT(blue.blue, 200);
  EXPECT_LE(blue.red, 2);
  EXPECT_LE(blue.green, 2);
  // arg pi and -pi + tiny lie on either side of cyan.
  const Rgb cyan = phaseColour({-1.0, 0.0});
  EXPECT_EQ(cyan.red, 0);
  EXPECT_GT(cyan.green, 200);
  EXPECT_GT(cyan.blue, 200);
}

TEST(PhaseColour, BrightnessFollowsTheModulus) {
  EXPECT_EQ(phaseColour({0.0, 0.0}), kBlack);
  const Rgb tiny = phaseColour({1e-300, 0.0});
  EXPECT_LE(tiny.red, 5);
  // The squares of these parts would overflow a double, but the modulus, about 1.41e300, does not,
  // so a colour is due and not an error.
  const Rgb huge = phaseColour({-1e300, 1e300});
  EXPECT_GE(huge.red, 250);
  EXPECT_GE(huge.green, 250);
  EXPECT_GE(huge.blue, 250);
  // Darker and lighter, away from 1, in both directions.
  EXPECT_LT(phaseColour({0.25, 0.0}).red, phaseColour({1.0, 0.0}).red);
  // Green is 0 at modulus 1 on the positive real axis, so a rise in green shows white being mixed
  // in.
  EXPECT_GT(phaseColour({4.0, 0.0}).green, phaseColour({1.0, 0.0}).green);
  // A band: crossing 2 from below, the colour becomes darker.
  const Rgb below = phaseColour({0.0, 1.99});
  const Rgb at = phaseColour({0.0, 2.0});
  EXPECT_GT(below.green, at.green);
}

TEST(PhaseColour, OverflowingModulusThrows) {
  // Both parts are finite, but the modulus is about 2.4e308, above the largest double.
  EXPECT_THROW(phaseColour({1.7e308, 1.7e308}), EOverflow);
}

// Parses the text with z as its only variable and draws the whole image at construction; the tests
// then only read pixels.
class Portrait {
 public:
  // Over -1.25:1.25 both ways at 5x5, the centres are -1, -0.5, 0, 0.5 and 1: the pixel (x, y)
  // shows z = (x - 2) / 2 + i (2 - y) / 2, and the dotted axes spare (2, 2), (0, 2) and (4, 2).
  explicit Portrait(const std::string& text, std::int32_t size = 5, double half = 1.25,
                    unsigned threads = 1)
      : area_{-half, half, -half, half, size, size},
        pixels_(drawPhasePortrait(ParsedExpression(text, {{"z", {}}}, {}), area_, {threads})) {}
  Rgb at(std::int32_t x, std::int32_t y) const {
    // Three bytes per pixel, rows from the top. In the 5x5 image, (4, 2) starts at byte (2 * 5 +
    // 4) * 3 = 42. Both coordinates must lie inside the area.
    const std::size_t i = (static_cast<std::size_t>(y) * area_.width + x) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  // Must stay declared before pixels_, whose initializer reads it: members are initialized in
  // declaration order.
  PortraitArea area_;
  std::vector<std::uint8_t> pixels_;
};

TEST(Portraits, ShowZerosPolesAndHuesAtKnownPoints) {
  const Portrait z("z");
  EXPECT_EQ(z.at(2, 2), kBlack);
  EXPECT_EQ(z.at(4, 2), phaseColour({1.0, 0.0}));
  EXPECT_EQ(z.at(0, 2), phaseColour({-1.0, 0.0}));
  EXPECT_EQ(z.at(2, 0), phaseColour({0.0, 1.0}));
  EXPECT_EQ(z.at(4, 0), phaseColour({1.0, 1.0}));

  const Portrait reciprocal("1/z");
  EXPECT_EQ(reciprocal.at(2, 2), kWhite);
  // The pixel (4, 0) is z = 1 + i, and 1/(1 + i) = 0.5 - 0.5i.
  EXPECT_EQ(reciprocal.at(4, 0), phaseColour({0.5, -0.5}));

  const Portrait square("z^2-1");
  EXPECT_EQ(square.at(0, 2), kBlack);
  EXPECT_EQ(square.at(4, 2), kBlack);
  EXPECT_EQ(square.at(2, 2), phaseColour({-1.0, 0.0}));

  const Portrait exponential("exp(z)");
  const Rgb onRealAxis = exponential.at(4, 2);
  // e lies between 2 and 4: red, lightened.
  EXPECT_GT(onRealAxis.red, onRealAxis.green + 100);
  // Lightening a pure red raises green and blue by the same amount.
  EXPECT_EQ(onRealAxis.green, onRealAxis.blue);
  EXPECT_GT(onRealAxis.green, 0);
  EXPECT_LT(onRealAxis.green, 128);
}

TEST(Portraits, ErrorsAndConstants) {
  const Portrait quotient("z/z");  // 0/0 is an invalid operation
  EXPECT_EQ(quotient.at(2, 2), kMidGrey);
  EXPECT_EQ(quotient.at(4, 0), phaseColour({1.0, 0.0}));
  EXPECT_EQ(Portrait("ln(z)").at(2, 2), kWhite);
  // At z = 1 this is e^1000, about 10^434.
  EXPECT_EQ(Portrait("exp(1000z)").at(4, 2), kWhite);  // overflow

  const Portrait constant("2i");
  for (const auto& [x, y] : {std::pair{0, 0}, {4, 4}, {2, 2}, {3, 0}}) {
    EXPECT_EQ(constant.at(x, y), phaseColour({0.0, 2.0}));
  }
}

TEST(Portraits, AxesAreDottedHalfWayToWhite) {
  const Portrait constant("1");
  const Rgb plain = phaseColour({1.0, 0.0});
  // Each channel c becomes (c + 256) / 2 in integers: 0 gives 128, and 255 gives 255, so the
  // result still fits a byte.
  const Rgb light = {static_cast<std::uint8_t>((plain.red + 256) / 2), 128, 128};
  EXPECT_EQ(constant.at(1, 2), light);
  EXPECT_EQ(constant.at(3, 2), light);
  EXPECT_EQ(constant.at(2, 1), light);
  EXPECT_EQ(constant.at(2, 3), light);
  EXPECT_EQ(constant.at(2, 4), plain);
  EXPECT_EQ(constant.at(1, 1), plain);
  // Out of view, no axis.
  const std::vector<std::uint8_t> away =
      drawPhasePortrait(ParsedExpression("1", {{"z", {}}}, {}), {1.0, 2.0, 1.0, 2.0, 3, 3});
  for (std::size_t i = 0; i < away.size(); i += 3) EXPECT_EQ(away[i], plain.red);
}

TEST(Portraits, SameBytesWhateverTheThreads) {
  // 37 rows divide evenly among neither 3 nor 4 threads, so the uneven split is covered too.
  const Portrait once("(z^2-1)/(z^2+1)", 37, 2.0, 1);
  EXPECT_EQ(Portrait("(z^2-1)/(z^2+1)", 37, 2.0, 1).pixels(), once.pixels());
  EXPECT_EQ(Portrait("(z^2-1)/(z^2+1)", 37, 2.0, 4).pixels(), once.pixels());
  EXPECT_EQ(Portrait("(z^2-1)/(z^2+1)", 37, 2.0, 3).pixels(), once.pixels());
}

TEST(Portraits, StoppedBeforeTheFirstRowIsBlack) {
  // The flag is handed over by pointer, so it must outlive the call.
  const std::atomic<bool> stop{true};
  const std::vector<std::uint8_t> pixels =
      drawPhasePortrait(ParsedExpression("1", {{"z", {}}}, {}), {-1, 1, -1, 1, 4, 4}, {2, &stop});
  // The buffer keeps its full 48 bytes. The constant 1 would be drawn red, so zeros show that no
  // pixel was computed.
  EXPECT_EQ(pixels, std::vector<std::uint8_t>(4 * 4 * 3, 0));
}

}  // namespace
}  // namespace quorvane
