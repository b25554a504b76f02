// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's side of the reference check of the functions: reads lines
//   NAME RE IM            a function of the language at RE + i IM
//   ^ RE IM WRE WIM       the power (RE + i IM)^(WRE + i WIM)
// with each double as its 16 hex digits, and writes for each a line "RE IM" of the result's
// doubles, or the class name of the error.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/errors.h"
#include "engine/expression/expression_names.h"
#include "engine/functions/complex_functions.h"

namespace {

double readDouble(std::istream& in) {
  std::uint64_t bits = 0;
  in >> std::hex >> bits;
  return std::bit_cast<double>(bits);
}

std::string hexOf(double x) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
  return text;
}

quorvane::ComplexValue answer(const std::string& name, std::istream& in) {
  const quorvane::ComplexValue z{readDouble(in), readDouble(in)};
  if (name == "^") {
    const quorvane::ComplexValue w{readDouble(in), readDouble(in)};
    return quorvane::complexPower(z, w);
  }
  const auto function = quorvane::findFunction(name);
  if (!function) throw std::runtime_error("unknown function " + name);
  return quorvane::applyFunction(*function, z);
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    try {
      const quorvane::ComplexValue value = answer(name, fields);
      std::cout << hexOf(value.re) << ' ' << hexOf(value.im) << '\n';
    } catch (const quorvane::Exception& error) {
      std::cout << error.className() << '\n';
    }
  }
  return 0;
}
