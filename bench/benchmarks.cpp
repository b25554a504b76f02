// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/reference_evaluation.h"
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane::bench {
namespace {

// Runs `call` on one element after the other, once per iteration.
template <typename Element, typename Call>
void cycleThrough(benchmark::State& state, const std::vector<Element>& elements, Call call) {
  // Without elements the first call would read past the end of the vector, which can happen when
  // divisionsWithoutError keeps nothing. The benchmark is then reported as an error and has no
  // time.
  if (elements.empty()) {
    state.SkipWithError("no inputs");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    call(elements[next]);
    // Wrapping by a comparison keeps an integer division out of the timed loop.
    if (++next == elements.size()) next = 0;
  }
}

void printNumbers(benchmark::State& state, const InputSet* inputs) {
  cycleThrough(state, inputs->values,
               [](double value) { benchmark::DoNotOptimize(numberToText(value, {})); });
}

void snprintf15g(benchmark::State& state, const InputSet* inputs) {
  cycleThrough(state, inputs->values, [](double value) {
    char buffer[32];
    // The longest output, such as -1.23456789012345e-308, has 22 characters and a terminating
    // null, so it fits in the 32 bytes.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    // Nothing else reads the text, so these two calls make the compiler treat the buffer as used
    // and keep the writes to it.
    benchmark::DoNotOptimize(buffer);
    benchmark::ClobberMemory();
  });
}

void readNumbers(benchmark::State& state, const InputSet* inputs) {
  cycleThrough(state, inputs->texts, [](const std::string& text) {
    // The store is timed too, so that this ends in a double as strtod does.
    benchmark::DoNotOptimize(x87_emulation::store(numberFromText(text, {})));
  });
}

void strtodBenchmark(benchmark::State& state, const InputSet* inputs) {
  cycleThrough(state, inputs->texts, [](const std::string& text) {
    benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  });
}

void complexDivideText(benchmark::State& state,
                       const std::vector<std::array<std::string, 4>>& divisions) {
  // Nothing here catches an engine error, so the divisions have to be those that
  // divisionsWithoutError kept.
  cycleThrough(state, divisions, [](const std::array<std::string, 4>& texts) {
    benchmark::DoNotOptimize(calculateFromTexts({texts[0], texts[1], texts[2], texts[3]},
                                                ArithmeticOperator::Divide, {}));
  });
}

// Errors are rare for a user and would time the exception machinery instead of the arithmetic.
std::vector<std::array<std::string, 4>> divisionsWithoutError(const InputSet& inputs) {
  std::vector<std::array<std::string, 4>> kept;
  for (const auto& texts : inputs.divisions) {
    // The reference decides here, not the engine: an empty error text means that the division
    // succeeded.
    if (referenceDivideTexts(texts).error.empty()) kept.push_back(texts);
  }
  return kept;
}

}  // namespace

void registerBenchmarks(const InputSet& inputs) {
  const auto named = [&inputs](const char* benchmarkName) {
    return std::string(benchmarkName) + "/" + inputs.name;
  };
  // Only the pointer to inputs is kept, and it is read later, when the benchmarks run.
  benchmark::RegisterBenchmark(named("numberToText").c_str(), printNumbers, &inputs);
  benchmark::RegisterBenchmark(named("snprintf_15g").c_str(), snprintf15g, &inputs);
  benchmark::RegisterBenchmark(named("numberFromText").c_str(), readNumbers, &inputs);
  benchmark::RegisterBenchmark(named("strtod").c_str(), strtodBenchmark, &inputs);
  // The filter runs once, at registration, and the callback owns its result, so none of the
  // reference's work is timed.
  benchmark::RegisterBenchmark(
      named("ComplexDivideText").c_str(),
      [divisions = divisionsWithoutError(inputs)](benchmark::State& state) {
        complexDivideText(state, divisions);
      });
}

}  // namespace quorvane::bench
