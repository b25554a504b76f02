// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-function-bench: each function of the expression language (correctly rounded, through
// GNU MPC) beside the C library's function of the same name (<complex.h>, through
// std::complex: fast, not correctly rounded) on the same random arguments over the function's
// useful range, and pipe mode's lines per second on a mix of expressions with functions. Before
// timing, every engine result is checked to lie within a few units in the last place of the C
// library's, so that a benchmark of wrong results cannot pass unnoticed. Ends with the ratios.

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/median_times.h"
#include "cli/expression_lines.h"
#include "engine/expression/expression_names.h"
#include "engine/functions/ball_functions.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_arithmetic.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/fast_power.h"

namespace {

using quorvane::ComplexFunction;
using quorvane::ComplexValue;
using Complex = std::complex<double>;

constexpr std::uint64_t kSeed = 0x5eed2026;
constexpr std::size_t kArguments = 1024;

struct FunctionCase {
  const char* name;
  ComplexFunction function;
  Complex (*library)(const Complex&);
  double range;  // both parts uniform in [-range, range], or for a magnitude range 2^+-range
  bool magnitudes;
};

Complex libraryAbs(const Complex& z) {
  return std::abs(z);
}
Complex libraryArg(const Complex& z) {
  return std::arg(z);
}

// Useful ranges: where the results are neither overflows nor (mostly) underflows.
const std::vector<FunctionCase>& functionCases() {
  using enum ComplexFunction;
  static const std::vector<FunctionCase> cases = {
      {"sqrt", Sqrt, std::sqrt, 200, true},   {"exp", Exp, std::exp, 20, false},
      {"ln", Ln, std::log, 200, true},        {"log10", Log10, std::log10, 200, true},
      {"sin", Sin, std::sin, 20, false},      {"cos", Cos, std::cos, 20, false},
      {"tan", Tan, std::tan, 20, false},      {"sinh", Sinh, std::sinh, 20, false},
      {"cosh", Cosh, std::cosh, 20, false},   {"tanh", Tanh, std::tanh, 20, false},
      {"asin", Asin, std::asin, 4, false},    {"acos", Acos, std::acos, 4, false},
      {"atan", Atan, std::atan, 4, false},    {"asinh", Asinh, std::asinh, 4, false},
      {"acosh", Acosh, std::acosh, 4, false}, {"atanh", Atanh, std::atanh, 4, false},
      {"abs", Abs, libraryAbs, 200, true},    {"arg", Arg, libraryArg, 200, true},
  };
  return cases;
}

std::vector<Complex> arguments(const FunctionCase& c) {
  std::mt19937_64 random(kSeed);
  std::uniform_real_distribution<double> uniform(-c.range, c.range);
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  std::vector<Complex> values;
  for (std::size_t i = 0; i < kArguments; ++i) {
    if (c.magnitudes) {
      const auto part = [&] {
        const double sign = random() % 2 == 0 ? 1.0 : -1.0;
        return sign * std::ldexp(unit(random), static_cast<int>(uniform(random)));
      };
      values.emplace_back(part(), part());
    } else {
      values.emplace_back(uniform(random), uniform(random));
    }
  }
  return values;
}

Complex engine(const FunctionCase& c, Complex z) {
  const ComplexValue value = quorvane::applyFunction(c.function, {z.real(), z.imag()});
  return {value.re, value.im};
}

// Within 8 units in the last place of the larger part, the C library's own error allowance.
bool close(Complex a, Complex b) {
  const double scale = std::max(std::abs(b.real()), std::abs(b.imag()));
  const double allowed = 8 * std::ldexp(1.0, std::ilogb(scale) - 52) + 1e-300;
  return std::abs(a.real() - b.real()) <= allowed && std::abs(a.imag() - b.imag()) <= allowed;
}

void engineFunction(benchmark::State& state, const FunctionCase* c) {
  const std::vector<Complex> values = arguments(*c);
  for (const Complex z : values) {
    if (!close(engine(*c, z), c->library(z))) {
      state.SkipWithError("the engine and the C library disagree");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine(*c, values[next]));
    next = (next + 1) % values.size();
  }
}

void libraryFunction(benchmark::State& state, const FunctionCase* c) {
  const std::vector<Complex> values = arguments(*c);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c->library(values[next]));
    next = (next + 1) % values.size();
  }
}

// The shares of the arguments that the fast stage leaves to the middle stage (1 for a function
// without a fast stage), and that both leave to the exact path.
struct Fallbacks {
  double fast = 0;
  double middle = 0;
};

Fallbacks fallbackRates(const FunctionCase& c) {
  std::size_t fastDeclined = 0;
  std::size_t bothDeclined = 0;
  const std::vector<Complex> values = arguments(c);
  for (const Complex z : values) {
    const ComplexValue v = {z.real(), z.imag()};
    if (quorvane::fastComplexFunction(c.function, v)) continue;
    ++fastDeclined;
    if (!quorvane::ballComplexFunction(c.function, v)) ++bothDeclined;
  }
  const auto n = static_cast<double>(values.size());
  return {static_cast<double>(fastDeclined) / n, static_cast<double>(bothDeclined) / n};
}

// z^w with both parts of z in +-4: a complex w with both parts in +-2 (mpc_pow's path), or a
// whole w in -8 .. 8 (mpc_pow_si's), beside std::pow.
struct PowerCase {
  const char* name;
  bool whole;
};

constexpr PowerCase kPowerCases[] = {{"z^w", false}, {"z^n", true}};

std::vector<std::pair<Complex, Complex>> powerArguments(const PowerCase& c) {
  std::mt19937_64 random(kSeed);
  std::uniform_real_distribution<double> base(-4, 4);
  std::uniform_real_distribution<double> exponent(-2, 2);
  std::vector<std::pair<Complex, Complex>> values;
  for (std::size_t i = 0; i < kArguments; ++i) {
    const Complex z(base(random), base(random));
    const Complex w = c.whole ? Complex(static_cast<double>(random() % 17) - 8, 0)
                              : Complex(exponent(random), exponent(random));
    values.emplace_back(z, w);
  }
  return values;
}

ComplexValue enginePower(std::pair<Complex, Complex> zw) {
  return quorvane::complexPower({zw.first.real(), zw.first.imag()},
                                {zw.second.real(), zw.second.imag()});
}

// The C library's pow is exp(w log z) in doubles, whose error grows with |w log z| to dozens of
// units in the last place here: a relative 2^-40 of the larger part still catches a wrong branch.
bool closePower(ComplexValue a, Complex b) {
  const double allowed = 0x1p-40 * std::max(std::abs(b.real()), std::abs(b.imag())) + 1e-300;
  return std::abs(a.re - b.real()) <= allowed && std::abs(a.im - b.imag()) <= allowed;
}

void enginePowers(benchmark::State& state, const PowerCase* c) {
  const auto values = powerArguments(*c);
  for (const auto& zw : values) {
    if (!closePower(enginePower(zw), std::pow(zw.first, zw.second))) {
      state.SkipWithError("the engine and the C library disagree");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(enginePower(values[next]));
    next = (next + 1) % values.size();
  }
}

void libraryPowers(benchmark::State& state, const PowerCase* c) {
  const auto values = powerArguments(*c);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::pow(values[next].first, values[next].second));
    next = (next + 1) % values.size();
  }
}

// The shares of the powers the fast stage leaves to the middle one, and the middle stage to the
// exact path.
Fallbacks powerFallbackRates(const PowerCase& c) {
  std::size_t pastFast = 0;
  std::size_t declined = 0;
  const auto values = powerArguments(c);
  for (const auto& [z, w] : values) {
    const ComplexValue base = {z.real(), z.imag()};
    const auto n = static_cast<int>(w.real());
    const auto fast = c.whole ? quorvane::fastWholePower(base, n)
                              : quorvane::fastPower(base, {w.real(), w.imag()});
    if (fast) continue;
    ++pastFast;
    const auto ball = c.whole ? quorvane::ballWholePower(base, n)
                              : quorvane::ballPower(base, {w.real(), w.imag()});
    if (!ball) ++declined;
  }
  const auto share = [&](std::size_t n) {
    return static_cast<double>(n) / static_cast<double>(values.size());
  };
  return {share(pastFast), share(declined)};
}

// A mix as a user types it: arithmetic, functions, powers, constants, a variable.
std::string pipeInput(std::size_t lines) {
  std::mt19937_64 random(kSeed);
  std::uniform_int_distribution<int> small(1, 99);
  const auto number = [&] {
    return std::to_string(small(random)) + "." + std::to_string(small(random));
  };
  std::string text = "x = 1.5-0.5i\n";
  const auto names = quorvane::functionNames();
  for (std::size_t i = 1; i < lines; ++i) {
    switch (i % 4) {
      case 0:
        text += "(" + number() + "+" + number() + "i)/(" + number() + "-" + number() + "i)\n";
        break;
      case 1:
        text += std::string(names[random() % names.size()].name) + "(" + number() + "-" + number() +
                "i/" + number() + ")\n";
        break;
      case 2:
        text += "2pi x^2 + " + number() + "\n";
        break;
      default:
        text += "sqrt(ans)*e^(i " + number() + ")\n";
        break;
    }
  }
  return text;
}

void pipeLines(benchmark::State& state) {
  constexpr std::size_t kLines = 10000;
  const std::string input = pipeInput(kLines);
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(quorvane::cli::runExpressionLines(in, out, err, {}));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
}

// The console report, then each function's time over the C library's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // CPU time, since the machine may be shared.
    quorvane::bench::recordTimes(runs, quorvane::bench::Clock::Cpu, nanoseconds_);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf(
        "\nfunction       engine   C library    ratio   past the fast stage   to the exact path\n");
    for (const FunctionCase& c : functionCases()) {
      const double mine = nanoseconds_[std::string("Engine/") + c.name];
      const double theirs = nanoseconds_[std::string("CLibrary/") + c.name];
      if (mine == 0 || theirs == 0) continue;
      const Fallbacks rates = fallbackRates(c);
      std::printf("%-8s %11.0f ns %9.0f ns %7.1fx %20.2f%% %18.2f%%\n", c.name, mine, theirs,
                  mine / theirs, 100 * rates.fast, 100 * rates.middle);
    }
    for (const PowerCase& c : kPowerCases) {
      const double mine = nanoseconds_[std::string("Engine/") + c.name];
      const double theirs = nanoseconds_[std::string("CLibrary/") + c.name];
      if (mine == 0 || theirs == 0) continue;
      const Fallbacks rates = powerFallbackRates(c);
      std::printf("%-8s %11.0f ns %9.0f ns %7.1fx %20.2f%% %18.2f%%\n", c.name, mine, theirs,
                  mine / theirs, 100 * rates.fast, 100 * rates.middle);
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const FunctionCase& c : functionCases()) {
    benchmark::RegisterBenchmark((std::string("Engine/") + c.name).c_str(), engineFunction, &c);
    benchmark::RegisterBenchmark((std::string("CLibrary/") + c.name).c_str(), libraryFunction, &c);
  }
  for (const PowerCase& c : kPowerCases) {
    benchmark::RegisterBenchmark((std::string("Engine/") + c.name).c_str(), enginePowers, &c);
    benchmark::RegisterBenchmark((std::string("CLibrary/") + c.name).c_str(), libraryPowers, &c);
  }
  benchmark::RegisterBenchmark("PipeLines/mix", pipeLines)->Unit(benchmark::kMillisecond);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
