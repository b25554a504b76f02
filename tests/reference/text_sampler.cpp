// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/text_sampler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "tests/reference/double_sampler.h"

namespace quorvane::reference {

namespace {

// Builds number texts, well formed and broken, for a parser to read. sampleNumberText picks a
// recipe (random digits, a printed double, the midpoint of two doubles, a jumble, or rarely a very
// long number), and all but the jumble and the long number then pass through optional spaces, one
// junk edit and a separator swap. writeDouble is also an entry point of its own for callers that
// already have a value. Formatted numbers are made with '.' and converted afterwards, whereas the
// digit recipes insert the requested separator directly.
constexpr int kMaxDigits = 40;

char otherSeparator(char separator) {
  return separator == '.' ? ',' : '.';
}

std::string spaces(RandomSource& random) {
  return random.oneIn(6) ? std::string(random.between(1, 3), ' ') : "";
}

std::string sign(RandomSource& random) {
  switch (random.below(4)) {
    case 0:
      return "-";
    case 1:
      return "+";
    default:
      return "";
  }
}

void useSeparator(std::string& text, char separator) {
  std::replace(text.begin(), text.end(), '.', separator);
}

// The decimal exponent a text needs so that its value lies near 10^target, given how many
// integer digits stand before it; or one of the exponent reader's limits; or a plain small one.
int pickExponent(RandomSource& random, int integerDigits) {
  static constexpr int kTargets[] = {307,   308,   309,   310,   -307,  -308, -309,  -323,
                                     -324,  -325,  -326,  4931,  4932,  4933, -4931, -4932,
                                     -4940, -4950, -4951, -4952, -4953, 18,   -18,   0};
  static constexpr int kReaderLimits[] = {49, 50, 499, 500, 501, 4998, 4999, 5000, 5001, 10000};
  switch (random.below(3)) {
    case 0: {
      const int target = kTargets[random.below(std::size(kTargets))];
      // Integer digits already scale the value, so they are taken off: target 308 with 3 digits
      // and no shift gives 305, and 123.4E305 is 1.234E307, just under 10^308.
      return target + random.between(-2, 2) - integerDigits;
    }
    case 1: {
      // Not corrected for the integer digits, because here the exponent as written has to hit the
      // limit, whatever the value becomes.
      const int limit = random.oneIn(2) ? kReaderLimits[random.below(std::size(kReaderLimits))]
                                        : random.between(4931, 4951);
      return random.oneIn(2) ? -limit : limit;
    }
    default:
      return random.between(-30, 30);
  }
}

std::string exponentPart(RandomSource& random, int integerDigits) {
  if (random.oneIn(3)) return "";
  std::string text(1, random.charOf("Ee"));
  if (random.oneIn(12)) return text + sign(random);  // a letter with no digits behind it
  const int exponent = pickExponent(random, integerDigits);
  // The digits are printed from the absolute value, so a negative exponent gets its '-' here; '+'
  // stays optional.
  text += exponent < 0 ? "-" : (random.oneIn(3) ? "+" : "");
  if (random.oneIn(6)) text += std::string(random.between(1, 2), '0');
  return text + std::to_string(std::abs(exponent));
}

std::string randomNumber(RandomSource& random, char separator) {
  const int total = random.between(0, kMaxDigits);
  const int integerDigits = random.between(0, total);
  std::string text = random.digits(integerDigits);
  // A whole number gets a trailing separator one time in four. With a total of 0 the mantissa is
  // empty or a lone separator, so even a bare exponent can come out.
  if (integerDigits < total || random.oneIn(4)) {
    text += separator + random.digits(total - integerDigits);
  }
  text += exponentPart(random, integerDigits);
  return sign(random) + text;
}

// Beside the exact midpoint of a double and its upper neighbour, printed to 16..40 digits.
// The midpoint needs 54 bits, so the extended format holds it exactly.
std::string nearMidpoint(RandomSource& random, char separator) {
  const double low = std::fabs(sampleDouble(random));
  const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
  // The largest double has no finite upper neighbour and so no midpoint; it is written as it is.
  if (std::isinf(high)) return writeDouble(random, low, separator);
  const long double midpoint = (static_cast<long double>(low) + high) / 2;
  char buffer[64];
  // Rounding the print puts the text just beside the midpoint. Between 1 and its neighbour, 40
  // digits end in ...042363 where the exact expansion goes on with 1668, so the text lies slightly
  // below and must read as 1.
  std::snprintf(buffer, sizeof buffer, "%.*Le", random.between(15, kMaxDigits - 1), midpoint);
  std::string text = buffer;
  useSeparator(text, separator);
  return sign(random) + text;
}

// A few characters from the syntax's own alphabet, in any order.
std::string jumble(RandomSource& random, char separator) {
  const std::string alphabet = std::string("0123456789+-Ee ") + separator;
  std::string text;
  for (int length = random.between(0, 7); length > 0; --length) text += random.charOf(alphabet);
  return text;
}

std::string longNumber(RandomSource& random, char separator) {
  std::string text;
  switch (random.below(4)) {
    case 0:  // underflows the scaling: k <= -5120
      text = "0" + std::string(1, separator) + std::string(random.between(4990, 5200), '0');
      return text + random.nonzeroDigit();
    case 1:  // the accumulator alone reaches the top of the extended range
      text = random.significantDigits(1) + std::string(random.between(4925, 4935), '0');
      return random.oneIn(2) ? text + separator : text;
    case 2:  // many significant digits, pulled back down by the exponent
      // The digits alone can pass the extended maximum near 1.19E4932, yet the exponent brings the
      // value back to between about 1E-100 and 1E135, well inside the double range.
      text = random.significantDigits(random.between(4900, 4935));
      return text + "E-" + std::to_string(random.between(4800, 4999));
    default:
      text = separator + random.digits(random.between(300, 1000));
      return text + "e" + std::to_string(random.between(-400, 400));
  }
}

void addJunk(RandomSource& random, std::string& text, char separator) {
  // The space after \xB7 also ends the hex escape; a 0 placed directly behind it would be read as
  // part of the escape. The NUL is appended separately because construction from a literal stops
  // at the first NUL.
  std::string junk = std::string("\txaE+-i/_()\xB7 09") + otherSeparator(separator) + separator;
  junk += '\0';
  const char c = random.charOf(junk);
  // May equal the size: an insertion then appends, while replacing and erasing leave the text
  // alone. An empty text can therefore only grow.
  const std::size_t at = random.below(text.size() + 1);
  switch (random.below(3)) {
    case 0:
      text.insert(at, 1, c);
      break;
    case 1:
      if (at < text.size()) text[at] = c;
      break;
    default:
      if (at < text.size()) text.erase(at, 1);
      break;
  }
}

}  // namespace

std::string writeDouble(RandomSource& random, double value, char separator) {
  char buffer[64];
  // The precision drawn below counts significant digits in general format but digits after the
  // point in scientific: 1234.5 with precision 2 becomes 1.2e+03 or 1.23e+03. Even 25 digits with
  // sign and exponent fit the buffer.
  const auto format = random.oneIn(2) ? std::chars_format::general : std::chars_format::scientific;
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format,
                                 random.between(1, random.oneIn(4) ? 25 : 17))
                       .ptr;
  std::string text(buffer, end);
  useSeparator(text, separator);
  return text;
}

std::string sampleNumberText(RandomSource& random, char separator) {
  if (random.oneIn(1000)) return longNumber(random, separator);
  std::string text;
  switch (random.below(8)) {
    case 0:
      return jumble(random, separator);
    case 1:
      text = nearMidpoint(random, separator);
      break;
    case 2:
      text = writeDouble(random, sampleDouble(random), separator);
      break;
    default:
      text = randomNumber(random, separator);
      break;
  }
  // Two statements, since the operands of one long + could be evaluated in either order and the
  // draws would then differ between compilers.
  text = spaces(random) + text;
  text += spaces(random);
  if (random.oneIn(10)) addJunk(random, text, separator);
  if (random.oneIn(50))
    std::replace(text.begin(), text.end(), separator, otherSeparator(separator));
  return text;
}

}  // namespace quorvane::reference
