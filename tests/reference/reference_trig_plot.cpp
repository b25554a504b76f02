// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_trig_plot.h"

#include <cfenv>
#include <cstdlib>
#include <optional>

#include "tests/reference/answer_text.h"
#include "tests/reference/reference_messages.h"
#include "tests/reference/reference_number_from_text.h"
#include "tests/reference/reference_number_to_text.h"
#include "tests/reference/x87_unit.h"

namespace quorvane::reference {

namespace {

using L = long double;

// Carries the first failing step out to the public functions below, which turn it into answer
// text; it does not leave this file.
struct StepFailure {
  std::string_view errorClass;
  std::string message;
};

// Reads and stores in one step, so an operand that overflows is reported before a later one is
// looked at.
double readOperand(std::string_view text, char separator) {
  const std::optional<long double> value = numberFromText(text, separator);
  if (!value) throw StepFailure{"EConvertError", refusalMessage(text)};
  const StoredDouble stored = storeIntoDouble(*value);
  if (stored.overflow) throw StepFailure{"EOverflow", std::string(kOverflowMessage)};
  return stored.value;
}

double store(long double value) {
  const StoredDouble stored = storeIntoDouble(value);
  if (stored.overflow) throw StepFailure{"EOverflow", std::string(kOverflowMessage)};
  return stored.value;
}

// The x87 instructions exist only on x86 hosts; elsewhere the fixtures skip every test that would
// reach them (hostHasX87Extended), and the build for that host must still compile.
#if defined(__i386__) || defined(__x86_64__)
#define QUORVANE_X87(instructions) instructions
#else
// The instruction is passed as one macro argument: the parentheses of asm protect the commas
// inside it. Where the macro drops it, its inputs would go unused, which is why some are marked
// maybe_unused.
#define QUORVANE_X87(instructions) std::abort()
#endif

long double x87SquareRoot(long double x) {
  QUORVANE_X87(asm("fsqrt" : "+t"(x)));
  return x;
}

// FISTTP truncates toward zero whatever the rounding control says, and answers an out-of-range
// value with the invalid flag.
std::int64_t x87TruncToInt64(long double x) {
  // The volatile copy makes the operand a finished long double in memory before the flags are
  // cleared, so the flag tested below belongs to the conversion.
  [[maybe_unused]] volatile long double source = x;
  long long result = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  // FISTTP pops its operand, so st is listed as clobbered to keep the compiler's picture of the
  // register stack right.
  QUORVANE_X87(asm volatile("fisttpll %0" : "=m"(result) : "t"(source) : "st"));
  if (std::fetestexcept(FE_INVALID) != 0) {
    throw StepFailure{"EInvalidOp", std::string(kInvalidOpMessage)};
  }
  return result;
}

// Keeps the low 32 bits and reads them as signed: 2147483648 becomes -2147483648.
std::int64_t wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
}

// The segment's offsets and points never wrap: a value a 32-bit surface cannot hold is refused.
std::int64_t within32(std::int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) {
    throw StepFailure{"EInvalidOp", std::string(kInvalidOpMessage)};
  }
  return value;
}

// The product is rounded to extended and then cut toward zero, so with scale 31 the values 1.5 and
// -1.5 give 46 and -46. It can fail twice over, outside 64 bits in the conversion or outside 32
// bits afterwards.
std::int64_t scaledOffset(std::int64_t scale, double value) {
  volatile long double product = L(scale) * L(value);
  return within32(x87TruncToInt64(product));
}

// FLDPI under the rounding control to nearest.
long double x87Pi() {
  long double pi = 0;
  QUORVANE_X87(asm("fldpi" : "=t"(pi)));
  return pi;
}

// The angle of re + i*im in (-pi, pi], built on the arc tangent of the extended quotient.
long double angleOf(double re, double im, ArcTangent arcTangent, TrigReference& result) {
  // Catches both zeros before the division, so no quotient is formed and usedArcTangent stays
  // false.
  if (re == 0) {
    if (im == 0) return 0;
    return im > 0 ? x87Pi() / 2 : -x87Pi() / 2;
  }
  volatile long double quotient = L(im) / L(re);
  // Hands the caller the very quotient the arc tangent was given, beside the finished answer.
  result.usedArcTangent = true;
  result.quotient = quotient;
  volatile long double angle = arcTangent(quotient);
  if (re > 0) return angle;
  // The quotient loses the quadrant, and the sign of im restores it: -1 + i gives -pi/4 + pi =
  // 3pi/4, and -1 - i gives pi/4 - pi = -3pi/4. An im of -0 is not below zero, so it takes the
  // plus branch.
  volatile long double turned = im < 0 ? angle - x87Pi() : angle + x87Pi();
  return turned;
}

std::string failureAnswer(const StepFailure& failure) {
  return errorAnswer(failure.errorClass, failure.message);
}

void appendOperation(std::string& list, const std::string& operation) {
  if (!list.empty()) list += "; ";
  list += operation;
}

// Coordinates of the axes wrap to 32 bits, unlike those of the segment, which are refused when
// they do not fit.
void appendLine(std::string& list, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2) {
  appendOperation(list, operationAnswer("MoveToEx", wrap32(x1), wrap32(y1)));
  appendOperation(list, operationAnswer("LineTo", wrap32(x2), wrap32(y2)));
}

std::string axesOperations(std::int64_t width, std::int64_t height) {
  // All three are integer divisions, and the width alone sets the scale of both axes: 321 by 273
  // gives a centre of 160, 136 and a unit of 31. The 64-bit type leaves room for the sums below
  // before they are wrapped.
  const std::int64_t mx = width / 2, my = height / 2, s = width / 10 - 1;
  std::string list = rectangleAnswer(0, 0, width, height);
  appendLine(list, 0, my, width, my);
  appendLine(list, mx, 0, mx, height);
  // Eleven ticks on each axis, the one at the centre included. With the rectangle and the two axis
  // lines that makes 1 + 4 + 44 = 49 operations.
  for (std::int64_t i = -5; i <= 5; ++i) {
    appendLine(list, mx + i * s, my - 2, mx + i * s, my + 2);
    appendLine(list, mx - 2, my - i * s, mx + 2, my - i * s);
  }
  return list;
}

}  // namespace

long double x87ArcTangent([[maybe_unused]] long double q) {
  // FPATAN takes arctan(st(1) / st(0)) and pops both.
  long double angle = 0;
  // The constraints load 1 into st(0) and q into st(1). The instruction pops one of them, so st(1)
  // is declared clobbered and the angle is taken from st(0).
  QUORVANE_X87(asm("fpatan" : "=t"(angle) : "0"(1.0L), "u"(q) : "st(1)"));
  return angle;
}

TrigReference referenceTrigForm(const std::array<std::string_view, 2>& texts, char separator,
                                ArcTangent arcTangent) {
  TrigReference result;
  try {
    const double re = readOperand(texts[0], separator);
    const double im = readOperand(texts[1], separator);
    // The squares are summed in extended precision, so operands of 1E200 still give a finite
    // radius. The radius is stored before the angle is worked out, so an overflow here leaves
    // usedArcTangent false.
    const double r = store(x87SquareRoot(L(re) * L(re) + L(im) * L(im)));
    const double phi = store(angleOf(re, im, arcTangent, result));
    const std::string angle = numberToText(phi, separator);
    result.answer =
        trigTextAnswer(numberToText(r, separator) + "(cos(" + angle + ") + i*sin(" + angle + "))");
  } catch (const StepFailure& failure) {
    result.answer = failureAnswer(failure);
  }
  return result;
}

std::string referenceDrawClick(std::int32_t width, std::int32_t height,
                               const std::array<std::string_view, 4>& texts, char separator) {
  // The axes are listed before any operand is read and outside the try block, so a failed click
  // still reports them.
  std::string list = axesOperations(width, height);
  try {
    // All four operands are read before the first point is formed; a refused num2Im therefore
    // leaves no MoveToEx in the list.
    const double num1Re = readOperand(texts[0], separator);
    const double num1Im = readOperand(texts[1], separator);
    const double num2Re = readOperand(texts[2], separator);
    const double num2Im = readOperand(texts[3], separator);
    const std::int64_t mx = width / 2, my = height / 2, s = width / 10 - 1;
    const std::int64_t up1 = scaledOffset(s, num1Im);
    const std::int64_t right1 = scaledOffset(s, num1Re);
    // An offset that fits 32 bits can still push the point out once the centre is added, hence the
    // second check. The vertical offset is subtracted because y grows downward.
    const std::int64_t x1 = within32(mx + right1), y1 = within32(my - up1);
    // Added before the second point is computed, so a failure there answers with the axes and this
    // move but no LineTo.
    appendOperation(list, operationAnswer("MoveToEx", x1, y1));
    const std::int64_t up2 = scaledOffset(s, num2Im);
    const std::int64_t right2 = scaledOffset(s, num2Re);
    const std::int64_t x2 = within32(mx + right2), y2 = within32(my - up2);
    appendOperation(list, operationAnswer("LineTo", x2, y2));
  } catch (const StepFailure& failure) {
    return drawAnswer(list, failureAnswer(failure));
  }
  return drawAnswer(list, "ok");
}

// The quotes set a successful text apart from an error answer, which has none around it.
std::string trigTextAnswer(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Used for both the axes and the segment, giving texts such as "LineTo 321 136".
std::string operationAnswer(std::string_view kind, std::int64_t x, std::int64_t y) {
  return std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string rectangleAnswer(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return "Rectangle " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
         " " + std::to_string(y2);
}

std::string drawAnswer(std::string_view operations, std::string_view outcome) {
  return std::string(operations) + " => " + std::string(outcome);
}

}  // namespace quorvane::reference
