// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Trigonometric" and "Draw" buttons on the x87 unit, for the differential test. Operands are
// read and stored into doubles one at a time, as the buttons read them; the first failing step
// decides the answer. Answers are texts that the engine's side writes the same way:
//   trigonometric form  the quoted text, or "<class>: <message>"
//   draw click          the applied operations, "Rectangle 0 0 321 273; MoveToEx 0 136; ...",
//                       then " => ok" or " => <class>: <message>"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::reference {

// The arc tangent that the trigonometric form uses, on an extended quotient.
using ArcTangent = long double (*)(long double);

// The unit's own FPATAN of q over 1.
long double x87ArcTangent(long double q);

struct TrigReference {
  std::string answer;
  bool usedArcTangent = false;  // a quotient was formed and its arc tangent taken
  long double quotient = 0;     // num1Im / num1Re in extended precision, when used
};

// r = sqrt(num1Re^2 + num1Im^2) and phi, each stored into a double, printed as r(cos(phi) +
// i*sin(phi)). phi is arctan(num1Im / num1Re) for num1Re > 0; for num1Re < 0 that plus FLDPI's pi
// (num1Im >= 0, either zero) or minus it (num1Im < 0), the sum rounded to extended; for num1Re = 0,
// 0 or +-pi/2 by the sign of num1Im.
TrigReference referenceTrigForm(const std::array<std::string_view, 2>& texts, char separator,
                                ArcTangent arcTangent);

// The 49 operations of the axes, the four operands read, then the segment's two operations, with
// T(v) = the truncation of S * v to a 64-bit integer; an offset or point outside 32 bits fails.
std::string referenceDrawClick(std::int32_t width, std::int32_t height,
                               const std::array<std::string_view, 4>& texts, char separator);

// The ways the two sides write their answers.
std::string trigTextAnswer(std::string_view text);
std::string operationAnswer(std::string_view kind, std::int64_t x, std::int64_t y);
std::string rectangleAnswer(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
std::string drawAnswer(std::string_view operations, std::string_view outcome);

}  // namespace quorvane::reference
