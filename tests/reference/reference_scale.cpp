// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_scale.h"

#include <array>
#include <cstdlib>
#include <string>

namespace quorvane::reference {

namespace {

// Multiplies or divides by a power of ten with at most three factors, taken from tables that are
// built once on first use. The three counts cover exponents up to 31 + 32 * 15 + 512 * 9 = 5119,
// so k has to stay below 5120.
constexpr int kSmallCount = 32;
constexpr int kMediumCount = 16;
constexpr int kLargeCount = 10;
constexpr int kLastExactPower = 27;  // 5^27 < 2^64: 10^27 still fits the 64-bit significand

long double nearestPowerOfTen(int exponent) {
  const std::string text = "1e" + std::to_string(exponent);
  return std::strtold(text.c_str(), nullptr);
}

// Slot 0 of medium and large stays zero; the scaling skips those factors when their index is 0,
// since using them would wipe out the value.
struct PowerTables {
  std::array<long double, kSmallCount> small{};
  std::array<long double, kMediumCount> medium{};
  std::array<long double, kLargeCount> large{};

  PowerTables() {
    volatile long double power = 1;
    for (int i = 0; i < kSmallCount; ++i) {
      small[i] = i <= kLastExactPower ? power : nearestPowerOfTen(i);
      power = power * 10;
    }
    for (int i = 1; i < kMediumCount; ++i) medium[i] = nearestPowerOfTen(32 * i);
    for (int i = 1; i < kLargeCount; ++i) large[i] = nearestPowerOfTen(512 * i);
  }
};

const PowerTables& tables() {
  // The first call may come while numberFromText is collecting flags. The largest entry, 10^4608,
  // is within extended range, so building the tables does not add an overflow.
  static const PowerTables instance;
  return instance;
}

long double applyFactor(long double x, long double factor, bool divide) {
  volatile long double result = divide ? x / factor : x * factor;
  return result;
}

}  // namespace

long double scaleByPowerOfTen(long double x, int k) {
  // The zero is positive whatever the sign of x; numberFromText applies its sign afterwards and so
  // still gets -0.
  if (k <= -5120) return 0.0L;
  const bool divide = k < 0;
  const int n = divide ? -k : k;
  const PowerTables& t = tables();
  // For k = -700 the value is divided by 10^28, then 10^160, then 10^512.
  long double result = applyFactor(x, t.small[n % 32], divide);
  if ((n / 32) % 16 != 0) result = applyFactor(result, t.medium[(n / 32) % 16], divide);
  if (n / 512 != 0) result = applyFactor(result, t.large[n / 512], divide);
  return result;
}

}  // namespace quorvane::reference
