// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a fuzz target reports a broken property: the property and the values involved go to stderr,
// then the process aborts, which libFuzzer treats as a crash and saves the input as an artifact.

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/float_model/extended.h"

namespace quorvane::fuzz {

[[noreturn]] inline void fail(std::string_view property, std::string_view detail) {
  std::fprintf(stderr, "\n*** fuzz property broken: %.*s\n*** %.*s\n",
               static_cast<int>(property.size()), property.data(), static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

inline void require(bool holds, std::string_view property, std::string_view detail = {}) {
  if (!holds) fail(property, detail);
}

// The values involved are built only when the property is broken: quoting whole inputs and
// results on every execution took more time than the code under test.
template <std::invocable Detail>
void require(bool holds, std::string_view property, Detail&& detail) {
  if (!holds) fail(property, std::forward<Detail>(detail)());
}

// A text with every byte outside printable ASCII written as \xNN, quoted.
inline std::string printable(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out + "\"";
}

inline std::string bitsOf(Extended x) {
  char out[32];
  std::snprintf(out, sizeof out, "%04X:%016llX", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return out;
}

}  // namespace quorvane::fuzz
