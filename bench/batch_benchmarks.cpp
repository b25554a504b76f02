// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-batch-bench: the batch protocol's cost per request. The same mixed requests (the four
// operations, parse and format, on the "ordinary" bench inputs) are answered once through the
// batch path, from request line to answer line, and once through the engine called directly,
// which is the limit the batch can approach. Google Benchmark reports items_per_second, the
// requests per second of each; the ratio is the share of the time that the JSON handling takes.
// Then single lines at the batch's limits, in bytes per second.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "cli/batch.h"
#include "cli/batch_protocol.h"
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane::bench {
namespace {

constexpr std::array<const char*, 4> kOperations = {"add", "sub", "mul", "div"};

// One request both ways: its line, and what the engine is asked directly.
struct MixedRequest {
  std::string line;
  int kind;  // 0..3 an arithmetic operation, 4 parse, 5 format
  std::array<std::string, 4> texts;
  double value;
};

std::string hex16(double value) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return digits;
}

std::vector<MixedRequest> mixedRequests(const InputSet& inputs) {
  std::vector<MixedRequest> requests;
  for (std::size_t i = 0; i < inputs.divisions.size(); ++i) {
    const auto& texts = inputs.divisions[i];
    const int kind = static_cast<int>(i % 6);
    MixedRequest request{"", kind, texts, inputs.values[i % inputs.values.size()]};
    if (kind < 4) {
      request.line = std::string(R"({"op":")") + kOperations[kind] + R"(","texts":[")" + texts[0] +
                     R"(",")" + texts[1] + R"(",")" + texts[2] + R"(",")" + texts[3] + R"("]})";
    } else if (kind == 4) {
      request.line = R"({"op":"parse","text":")" + texts[0] + R"("})";
    } else {
      request.line = R"({"op":"format","double":")" + hex16(request.value) + R"("})";
    }
    requests.push_back(std::move(request));
  }
  return requests;
}

const std::vector<MixedRequest>& requests() {
  static const std::vector<MixedRequest> all = mixedRequests(ordinaryInputs());
  return all;
}

template <typename Answer>
void answerEach(benchmark::State& state, Answer answer) {
  const std::vector<MixedRequest>& all = requests();
  std::size_t next = 0;
  for (auto _ : state) {
    answer(all[next]);
    if (++next == all.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void throughTheBatch(benchmark::State& state) {
  cli::LineAnswerer answerer(NumberFormat{});
  answerEach(state, [&answerer](const MixedRequest& request) {
    benchmark::DoNotOptimize(answerer.answer(request.line));
  });
}

constexpr std::array<ArithmeticOperator, 4> kOperators = {
    ArithmeticOperator::Add, ArithmeticOperator::Subtract, ArithmeticOperator::Multiply,
    ArithmeticOperator::Divide};

void engineDirectly(benchmark::State& state) {
  answerEach(state, [](const MixedRequest& request) {
    try {
      if (request.kind < 4) {
        const auto& t = request.texts;
        benchmark::DoNotOptimize(
            calculateFromTexts({t[0], t[1], t[2], t[3]}, kOperators[request.kind], {}));
      } else if (request.kind == 4) {
        benchmark::DoNotOptimize(x87_emulation::store(numberFromText(request.texts[0], {})));
      } else {
        benchmark::DoNotOptimize(numberToText(request.value, {}));
      }
    } catch (const Exception& error) {
      // The batch answers these too; both sides pay for the same errors.
      benchmark::DoNotOptimize(error.message());
    }
  });
}

// Lines at and beyond the batch's limits, which once took time quadratic in their members or
// memory many times their length: each must cost time in proportion to its bytes, or less.
std::string hundredThousandMembers() {
  std::string line = R"({"op":"add")";
  for (int i = 0; i < 100000; ++i) line += ",\"m" + std::to_string(i) + "\":\"\"";
  return line + "}";
}

// Just below the longest line: objects of 64 members each, every member read.
std::string objectsOfSixtyFourMembers() {
  std::string object = "{";
  for (int i = 0; i < 64; ++i) object += (i == 0 ? "\"m" : ",\"m") + std::to_string(i) + "\":1";
  object += "}";
  std::string line = R"({"op":"add","x":[)" + object;
  while (line.size() + object.size() + 3 < cli::kLongestRequestLine) line += "," + object;
  return line + "]}";
}

// Just below the longest line: 1.4 million strings in one array, each kept.
std::string millionStrings() {
  std::string line = R"({"op":"add","texts":[)";
  while (line.size() + 10 < cli::kLongestRequestLine) line += R"("",)";
  return line + R"("\u0041"]})";
}

void answerLine(benchmark::State& state, const std::string& line) {
  cli::LineAnswerer answerer(NumberFormat{});
  for (auto _ : state) benchmark::DoNotOptimize(answerer.answer(line));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}

void lineOfHundredThousandMembers(benchmark::State& state) {
  answerLine(state, hundredThousandMembers());
}

void lineOfObjectsOfSixtyFourMembers(benchmark::State& state) {
  answerLine(state, objectsOfSixtyFourMembers());
}

void lineOfStrings(benchmark::State& state) {
  answerLine(state, millionStrings());
}

void deepLine(benchmark::State& state) {
  answerLine(state, std::string(cli::kLongestRequestLine, '['));
}

}  // namespace
}  // namespace quorvane::bench

BENCHMARK(quorvane::bench::lineOfHundredThousandMembers)
    ->Name("BatchLine/100000Members")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quorvane::bench::lineOfObjectsOfSixtyFourMembers)
    ->Name("BatchLine/4MiBOfObjectsOf64Members")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quorvane::bench::lineOfStrings)
    ->Name("BatchLine/4MiBOfStrings")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quorvane::bench::deepLine)->Name("BatchLine/4MiBDeep")->Unit(benchmark::kMillisecond);
BENCHMARK(quorvane::bench::throughTheBatch)->Name("BatchRequest/mixed");
BENCHMARK(quorvane::bench::engineDirectly)->Name("EngineDirect/mixed");
BENCHMARK_MAIN();
