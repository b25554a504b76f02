// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/answer_text.h"

#include <bit>
#include <cstdio>

namespace quorvane::reference {

namespace {

constexpr std::size_t kShownEnds = 160;

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 would reach the format as a negative int and print
    // as FFFFFFE9; going through unsigned char keeps it at two digits, \xE9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
    }
  }
  return out;
}

}  // namespace

// Both numbers are padded to full width, so equal values give equal texts: 1.0 is "extended
// 3FFF:8000000000000000" followed by the printed text.
std::string extendedAnswer(std::uint16_t signExponent, std::uint64_t significand,
                           std::string_view printed) {
  char bits[40];
  std::snprintf(bits, sizeof bits, "%04X:%016llX", static_cast<unsigned>(signExponent),
                static_cast<unsigned long long>(significand));
  return std::string("extended ") + bits + " " + quoted(printed);
}

// Working from the bit pattern keeps apart values that == would merge: 0.0 gives sixteen zeros,
// while -0.0 begins with 8.
std::string doubleAnswer(double value, std::string_view printed) {
  char bits[24];
  std::snprintf(bits, sizeof bits, "%016llX",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return std::string("double ") + bits + " " + quoted(printed);
}

std::string errorAnswer(std::string_view errorClass, std::string_view message) {
  return std::string(errorClass) + ": " + std::string(message);
}

std::string resultsAnswer(std::string_view re, std::string_view im) {
  return quoted(re) + " " + quoted(im);
}

std::string readingAnswer(std::string_view value, std::string_view stored) {
  return std::string(value) + ", stored as " + std::string(stored);
}

std::string printingAnswer(std::string_view printed, std::string_view readBack) {
  return quoted(printed) + ", read back as " + std::string(readBack);
}

std::string readable(std::string_view text) {
  // The limit is 400 characters. A text of 401 keeps 160 at each end and reports 81 left out, so a
  // cut never drops fewer than 81. The cut comes before the escaping, so it can't split a \xNN
  // sequence, but the escaped result may be longer than 400.
  if (text.size() <= 2 * kShownEnds + 80) return escaped(text);
  const std::size_t omitted = text.size() - 2 * kShownEnds;
  return escaped(text.substr(0, kShownEnds)) + "...<" + std::to_string(omitted) +
         " characters>..." + escaped(text.substr(text.size() - kShownEnds));
}

}  // namespace quorvane::reference
