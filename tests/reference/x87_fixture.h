// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests of this folder run only where `long double` is the x87 80-bit format, and only with
// the unit in the reference's mode: 64-bit precision, round to nearest, every condition masked.

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "tests/reference/x87_unit.h"

namespace quorvane::reference {

class X87Fixture : public ::testing::Test {
 protected:
  static constexpr std::uint16_t kReferenceControlWord = 0x037F;

  void SetUp() override {
    if (!hostHasX87Extended()) {
      GTEST_SKIP() << "long double is not the x87 80-bit format on this host; "
                      "the x87 reference cannot run here";
    }
    const std::uint16_t found = x87ControlWord();
    if (found != kReferenceControlWord) {
      std::cout << "x87 control word was 0x" << std::hex << found << std::dec
                << "; loading 0x037F\n";
      enterReferenceMode();
    }
    ASSERT_EQ(x87ControlWord(), kReferenceControlWord);
  }
};

}  // namespace quorvane::reference
