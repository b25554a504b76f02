// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the middle stage and of the fast power share: the bitwise comparison of two
// complex values, the message of a power that differs, and the random arguments of every kind.

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "engine/complex/complex_value.h"

namespace quorvane {

inline bool sameBits(ComplexValue a, ComplexValue b) {
  return std::bit_cast<std::uint64_t>(a.re) == std::bit_cast<std::uint64_t>(b.re) &&
         std::bit_cast<std::uint64_t>(a.im) == std::bit_cast<std::uint64_t>(b.im);
}

// "(z)^(w) gave ..., MPC ..." in hexadecimal.
inline std::string powerMismatch(ComplexValue z, ComplexValue w, ComplexValue got,
                                 ComplexValue exact) {
  std::ostringstream text;
  text << std::hexfloat << "(" << z.re << ", " << z.im << ")^(" << w.re << ", " << w.im << ") gave "
       << got.re << " " << got.im << ", MPC " << exact.re << " " << exact.im;
  return text.str();
}

// Arguments of every kind: ordinary ones, magnitudes over many binades, points next to the real
// and imaginary axes (the cuts) and next to the branch points +-1, +-i.
inline ComplexValue randomArgument(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> binade(-60, 12);
  switch (random() % 4) {
    case 0:
      return {4 * unit(random), 4 * unit(random)};
    case 1:
      return {std::ldexp(unit(random), binade(random)), std::ldexp(unit(random), binade(random))};
    case 2: {
      const double tiny = std::ldexp(unit(random), -static_cast<int>(random() % 60));
      const double across = 3 * unit(random);
      return random() % 2 ? ComplexValue{across, tiny} : ComplexValue{tiny, across};
    }
    default: {
      const double point = random() % 2 ? 1.0 : -1.0;
      const double near = point + std::ldexp(unit(random), -static_cast<int>(random() % 50));
      const double off = std::ldexp(unit(random), -static_cast<int>(random() % 50));
      return random() % 2 ? ComplexValue{near, off} : ComplexValue{off, near};
    }
  }
}

}  // namespace quorvane
