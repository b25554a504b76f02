// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phase portrait of f(z): a picture in which each pixel shows f at the centre of the pixel.
//
// Pixel centres. For W columns over [reMin, reMax] the centre of column x (0 .. W-1, left to
// right) is
//     re(x) = (reMin * (2W - 2x - 1) + reMax * (2x + 1)) / 2W,
// the exact value rounded once to the nearest double (ties to even, subnormals as doubles have
// them); the same for rows, row 0 at the top: im(y) = the centre of row H-1-y over [imMin, imMax].
// GNU MPFR computes it, so that no machine's own double arithmetic decides which point a pixel
// shows.
//
// Colours (phaseColour): the hue is arg f on the colour wheel, arg 0 red, 2pi/3 green, -2pi/3
// blue, linear in between (pi/3 yellow, pi cyan, -pi/3 magenta). The brightness follows
// l = log2|f| through t = l / (|l| + 4): 0 is black, |f| = 1 the pure hue, and towards infinity
// white; within each octave 2^k <= |f| < 2^(k+1) the hue is darkened by up to 1/8 just above
// 2^k, so that faint bands mark where |f| crosses a power of 2. log2 is taken piecewise linear
// between powers of 2 (exact at them). A pixel where f is a pole or overflows is white (a
// function's pole, x/0 for x other than 0, EOverflow), one where f is otherwise undefined mid
// grey (128, 128, 128), 0/0 among them.
//
// Axes: where 0 lies in [reMin, reMax], the column whose centre is nearest 0 (the right one of
// two equally near) is dotted: the pixels of it at an odd distance from the row of the other
// axis (from row 0 when that axis is out of view) are drawn half-way to white. The same for the
// row nearest im = 0 (the upper one of two). So the pixel where the axes cross, and every second
// pixel along them, shows its value unchanged.
//
// Every pixel is a function of the expression, the area and its own place only: the bytes are the
// same whatever the number of threads, and on every machine (no libm call, no rounding of the
// machine's own decides a byte: see phase_portrait.cpp).

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/complex/complex_value.h"
#include "engine/expression/parsed_expression.h"

namespace quorvane {

struct PortraitArea {
  double reMin = -2.0;
  double reMax = 2.0;
  double imMin = -2.0;
  double imMax = 2.0;
  std::int32_t width = 512;
  std::int32_t height = 512;
};

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of a value of f. Throws what abs and arg throw (EOverflow for a modulus beyond the
// double range).
Rgb phaseColour(ComplexValue f);

// The centres of `count` pixels over [min, max], from min to max; requires count > 0.
std::vector<double> pixelCentres(double min, double max, std::int32_t count);

// What the picture is drawn with, beside the area: the thread count (at least 1), a flag that
// stops the drawing at the next pixel when set, and a count of finished rows, read by whoever
// shows progress.
struct PortraitRun {
  unsigned threads = 1;
  const std::atomic<bool>* stop = nullptr;
  std::atomic<std::int32_t>* rowsDone = nullptr;
};

// The picture, 3 bytes (red, green, blue) per pixel, rows top first, no padding; f is `function`
// with its variable "z" bound to the pixel's centre and ans 0. Requires width and height > 0 and
// min < max for both ranges. When stopped, the pixels not drawn are black.
std::vector<std::uint8_t> drawPhasePortrait(const ParsedExpression& function,
                                            const PortraitArea& area, const PortraitRun& run = {});

}  // namespace quorvane
