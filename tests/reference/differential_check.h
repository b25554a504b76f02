// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The differential test: a fixed-seed sample of each kind of request must get the same answer,
// to the bit and to the character, from the engine and from the x87 reference. The test itself
// is in differential_check.cpp; each test program instantiates it with its seed and size.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reference/differential_sample.h"
#include "tests/reference/x87_fixture.h"

namespace quorvane::reference {

struct DifferentialSample {
  RequestKind kind;
  std::uint64_t seed;
  std::size_t count;
};

// How gtest names a sample in its messages.
void PrintTo(const DifferentialSample& sample, std::ostream* out);

class DifferentialTest : public X87Fixture,
                         public ::testing::WithParamInterface<DifferentialSample> {};

// One sample per kind of request, each of `count` requests from `seed`.
std::vector<DifferentialSample> samplesOfEveryKind(std::uint64_t seed, std::size_t count);
std::string sampleName(const ::testing::TestParamInfo<DifferentialSample>& info);

}  // namespace quorvane::reference
