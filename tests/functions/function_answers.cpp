// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's side of the reference check of the functions: reads lines
//   NAME RE IM            a function of the language at RE + i IM, or one in degrees: sind,
//                         cosd, tand, cisd (the angle in degrees), asind, acosd, atand, argd (the
//                         result in degrees), cis, deg, rad
//   NAME RE IM WRE WIM    of two arguments: ^ (the power), logb (log to the base w), root (w
//                         its degree), polar and polard (modulus, angle in radians or degrees)
// with each double as its 16 hex digits, and writes for each a line "RE IM" of the result's
// doubles, or the class name of the error.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/errors.h"
#include "engine/expression/expression_names.h"
#include "engine/functions/angle_functions.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/logarithm_and_root.h"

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

using quorvane::AngleUnit;
using quorvane::ComplexFunction;
using quorvane::ComplexValue;

std::optional<ComplexValue> twoArgumentAnswer(const std::string& name, ComplexValue z,
                                              std::istream& in) {
  const std::map<std::string, ComplexValue (*)(ComplexValue, ComplexValue)> functions = {
      {"^", quorvane::complexPower},
      {"logb", quorvane::logarithmToBase},
      {"root", [](ComplexValue a, ComplexValue n) { return quorvane::principalRoot(a, n.re); }},
      {"polar",
       [](ComplexValue r, ComplexValue t) { return quorvane::phasor(r, t, AngleUnit::Radians); }},
      {"polard",
       [](ComplexValue r, ComplexValue t) { return quorvane::phasor(r, t, AngleUnit::Degrees); }},
  };
  const auto found = functions.find(name);
  if (found == functions.end()) return std::nullopt;
  const ComplexValue w{readDouble(in), readDouble(in)};
  return found->second(z, w);
}

std::optional<ComplexValue> angleAnswer(const std::string& name, ComplexValue z) {
  const std::map<std::string, ComplexFunction> inDegrees = {
      {"sind", ComplexFunction::Sin},
      {"cosd", ComplexFunction::Cos},
      {"tand", ComplexFunction::Tan},
  };
  const std::map<std::string, ComplexFunction> toDegrees = {
      {"asind", ComplexFunction::Asin},
      {"acosd", ComplexFunction::Acos},
      {"atand", ComplexFunction::Atan},
      {"argd", ComplexFunction::Arg},
  };
  if (const auto f = inDegrees.find(name); f != inDegrees.end()) {
    return quorvane::trigInDegrees(f->second, z);
  }
  if (const auto f = toDegrees.find(name); f != toDegrees.end()) {
    return quorvane::inverseInDegrees(f->second, z);
  }
  if (name == "cis") return quorvane::phasor({1.0, 0.0}, z, AngleUnit::Radians);
  if (name == "cisd") return quorvane::phasor({1.0, 0.0}, z, AngleUnit::Degrees);
  if (name == "deg") return quorvane::degreesFromRadians(z);
  if (name == "rad") return quorvane::radiansFromDegrees(z);
  return std::nullopt;
}

ComplexValue answer(const std::string& name, std::istream& in) {
  const ComplexValue z{readDouble(in), readDouble(in)};
  if (const auto value = twoArgumentAnswer(name, z, in)) return *value;
  if (const auto value = angleAnswer(name, z)) return *value;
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
