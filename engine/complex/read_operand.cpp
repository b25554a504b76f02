// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/read_operand.h"

#include "engine/float_model/numeric_unit.h"
#include "engine/number_text/number_from_text.h"

namespace quorvane {

double readOperand(std::string_view text) {
  return fpu::store(numberFromText(text));
}

}  // namespace quorvane
