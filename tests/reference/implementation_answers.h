// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of the two implementations to each kind of request, as comparable texts
// (answer_text.h). The engine's side calls the engine; the reference's side only the x87
// reference, never the engine.

#include <string>
#include <string_view>

#include "tests/reference/request_generator.h"

namespace quorvane::reference {

std::string engineReadingAnswer(std::string_view text, char separator);
std::string enginePrintingAnswer(double value, char separator);
std::string engineArithmeticAnswer(const ArithmeticRequest& request);

std::string referenceReadingAnswer(std::string_view text, char separator);
std::string referencePrintingAnswer(double value, char separator);
std::string referenceArithmeticAnswer(const ArithmeticRequest& request);

}  // namespace quorvane::reference
