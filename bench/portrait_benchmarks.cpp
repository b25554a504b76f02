// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-portrait-bench: whole phase portraits as the plot command draws them, 1024x1024 over
// -2..2 by -2..2i, on every core and on one, beside the same work in plain C library doubles
// (std::complex's function, then the same colour rule from std::abs and std::arg: fast, not
// exact) on one core. `z` alone times the colouring. Ends with the ratios and with the share of
// pixels whose colour the fast test leaves to the exact abs and arg. Wall-clock times.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "bench/median_times.h"
#include "engine/errors.h"
#include "engine/expression/parsed_expression.h"
#include "engine/functions/phase_coordinates.h"
#include "engine/plot/phase_portrait.h"

namespace {

using Complex = std::complex<double>;

constexpr std::int32_t kSize = 1024;

// The text and the library function have to compute the same thing, since the report divides their
// times. The name becomes part of the benchmark names and of the keys the report looks up.
struct PortraitCase {
  const char* name;
  const char* text;
  Complex (*library)(Complex);
};

const std::vector<PortraitCase>& portraitCases() {
  // Static, because the registered benchmarks hold pointers to these elements until they run.
  static const std::vector<PortraitCase> cases = {
      {"z", "z", [](Complex z) { return z; }},
      {"exp", "exp(z)", [](Complex z) { return std::exp(z); }},
      {"ln", "ln(z)", [](Complex z) { return std::log(z); }},
      {"sqrt", "sqrt(z)", [](Complex z) { return std::sqrt(z); }},
      {"sin", "sin(z)", [](Complex z) { return std::sin(z); }},
      {"cos", "cos(z)", [](Complex z) { return std::cos(z); }},
      {"sinh", "sinh(z)", [](Complex z) { return std::sinh(z); }},
      {"cosh", "cosh(z)", [](Complex z) { return std::cosh(z); }},
      {"tan", "tan(z)", [](Complex z) { return std::tan(z); }},
      {"asin", "asin(z)", [](Complex z) { return std::asin(z); }},
      {"atanh", "atanh(z)", [](Complex z) { return std::atanh(z); }},
      {"rational", "(z^2-1)/(z^2+1)", [](Complex z) { return (z * z - 1.0) / (z * z + 1.0); }},
      {"power", "z^(0.3+1.1i)", [](Complex z) { return std::pow(z, Complex(0.3, 1.1)); }},
  };
  return cases;
}

quorvane::PortraitArea area() {
  // Only the size is set, so the bounds are the defaults of PortraitArea. plainPortrait and
  // colourFallbackRate spell out -2 and 2, which have to match them for the comparison to hold.
  quorvane::PortraitArea a;
  a.width = kSize;
  a.height = kSize;
  return a;
}

void portrait(benchmark::State& state, const PortraitCase* c, bool allCores) {
  // Parsed once, outside the timed loop: only the drawing is measured.
  const quorvane::ParsedExpression function(c->text, {{"z", {}}}, {});
  // hardware_concurrency may return 0 when the number of cores is unknown; one thread is then
  // used.
  const quorvane::PortraitRun run{allCores ? std::max(std::thread::hardware_concurrency(), 1u)
                                           : 1u};
  for (auto _ : state) {
    const std::vector<std::uint8_t> pixels = quorvane::drawPhasePortrait(function, area(), run);
    // Every byte is read, so that no pixel can be left uncomputed unnoticed.
    benchmark::DoNotOptimize(std::accumulate(pixels.begin(), pixels.end(), std::uint64_t{0}));
  }
}

// The yardstick: the same pixels' values and the same colour rule in plain doubles.
std::uint8_t plainByte(double channel) {
  // Adding 0.5 makes the cast round to nearest: 0.5 gives 128. The clamp comes before the cast,
  // because converting a double outside the byte's range is undefined; a channel of 1 gives 255.5
  // and is cut to 255.
  return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5, 0.0, 255.0));
}

void plainColour(Complex f, std::uint8_t* out) {
  // The hue circle in six sectors: arg gives -3..3, and negative values move up by 6. For f = -i,
  // -1.5 becomes 4.5, so sector 4 with within = 0.5 gives red 0.5, green 0, blue 1.
  double sixths = std::arg(f) * 3 / std::numbers::pi;
  if (sixths < 0) sixths += 6;
  const double within = sixths - std::floor(sixths);
  double red = 1;
  double green = 0;
  double blue = 0;
  switch (static_cast<int>(sixths)) {
    case 0:
      green = within;
      break;
    case 1:
      red = 1 - within, green = 1;
      break;
    case 2:
      red = 0, green = 1, blue = within;
      break;
    case 3:
      red = 0, green = 1 - within, blue = 1;
      break;
    case 4:
      red = within, blue = 1;
      break;
    default:
      blue = 1 - within;
      break;
  }
  int exponent = 0;
  const double withinOctave = 2 * std::frexp(std::abs(f), &exponent) - 1;
  const double l = exponent - 1 + withinOctave;
  // Squeezes l into -1..1, with 0 at |f| = 1: |f| = 16 has l = 4 and gives 0.5, |f| = 1/16 gives
  // -0.5.
  const double toWhite = l / (std::fabs(l) + 4);
  // Rises from 7/8 at the start of an octave towards 1 at its end, so the drop at each power of
  // two shows as a ring.
  const double band = 1 - (1 - withinOctave) / 8;
  const auto shade = [&](double channel) {
    channel *= band;
    // Negative values scale the channel towards black, positive ones blend it towards white: 0.5
    // with toWhite = 0.5 becomes 0.75.
    return toWhite < 0 ? channel * (1 + toWhite) : channel + (1 - channel) * toWhite;
  };
  out[0] = plainByte(shade(red));
  out[1] = plainByte(shade(green));
  out[2] = plainByte(shade(blue));
}

void plainPortrait(benchmark::State& state, const PortraitCase* c) {
  // One list serves both axes, because the area is a square centred on 0.
  const std::vector<double> centres = quorvane::pixelCentres(-2, 2, kSize);
  // Three bytes a pixel, 3,145,728 in all, allocated once and overwritten by each iteration.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 3);
  for (auto _ : state) {
    std::uint8_t* out = pixels.data();
    for (const double im : centres) {
      for (const double re : centres) {
        plainColour(c->library({re, im}), out);
        out += 3;
      }
    }
    // The same sum as in portrait, so that both sides pay for it.
    benchmark::DoNotOptimize(std::accumulate(pixels.begin(), pixels.end(), std::uint64_t{0}));
  }
}

// The share of a portrait's pixels whose colour the tolerance does not decide.
double colourFallbackRate(const PortraitCase& c) {
  const quorvane::ParsedExpression function(c.text, {{"z", {}}}, {});
  const std::vector<double> centres = quorvane::pixelCentres(-2, 2, kSize);
  quorvane::ExpressionVariables variables{{"z", {}}};
  std::int64_t declined = 0;
  std::int64_t total = 0;
  for (const double im : centres) {
    for (const double re : centres) {
      variables["z"] = {re, im};
      // A pixel where the function raises an error is left out of both counts, because total is
      // raised only after the value is there.
      try {
        const quorvane::ComplexValue f = function.value({}, variables);
        ++total;
        // Zero has no phase to decide, so it counts as a pixel but not as a declined one.
        if (!(f.re == 0 && f.im == 0) && !quorvane::fastPhaseCoordinates(f)) ++declined;
      } catch (const quorvane::Exception&) {
      }
    }
  }
  // Guards against 0/0 when no pixel has a value.
  return total == 0 ? 0 : static_cast<double>(declined) / static_cast<double>(total);
}

class PortraitReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Wall time, because the default CPU time covers the main thread alone and would miss the work
    // of others. The values are milliseconds because main registers the benchmarks with that unit.
    quorvane::bench::recordTimes(runs, quorvane::bench::Clock::Wall, milliseconds_);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%dx%d    one core   plain doubles   ratio   all cores   colours to exact\n",
                kSize, kSize);
    for (const PortraitCase& c : portraitCases()) {
      // These keys have to equal the names registered in main. A benchmark that was filtered out
      // or failed has no entry, and the lookup then yields 0.
      const double one = milliseconds_[std::string("Portrait/") + c.name + "/one_core"];
      const double all = milliseconds_[std::string("Portrait/") + c.name + "/all_cores"];
      const double plain = milliseconds_[std::string("PlainDoubles/") + c.name];
      // Without both times there is no ratio, so the row is dropped; a missing all-cores time is
      // merely printed as 0.
      if (one == 0 || plain == 0) continue;
      // The fallback rate evaluates the whole grid again, here after the timing and only for rows
      // that are printed.
      std::printf("%-9s %8.0f ms %11.0f ms %7.1fx %8.0f ms %14.5f%%\n", c.name, one, plain,
                  one / plain, all, 100 * colourFallbackRate(c));
    }
  }

 private:
  std::map<std::string, double> milliseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so whatever is left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const PortraitCase& c : portraitCases()) {
    const std::string name = c.name;
    // UseRealTime makes the library choose the number of iterations by wall time too, in line with
    // what the report reads.
    benchmark::RegisterBenchmark(("Portrait/" + name + "/one_core").c_str(), portrait, &c, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Portrait/" + name + "/all_cores").c_str(), portrait, &c, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("PlainDoubles/" + name).c_str(), plainPortrait, &c)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  PortraitReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
