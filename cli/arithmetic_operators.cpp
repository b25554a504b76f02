#include "cli/arithmetic_operators.h"

#include <algorithm>

namespace quorvane::cli {

const std::array<NamedArithmeticOperator, 4> kArithmeticOperators{{
    {"add", "z1 + z2, as the \"+\" button", ArithmeticOperator::Add},
    {"sub", "z1 - z2, as the \"-\" button", ArithmeticOperator::Subtract},
    {"mul", "z1 * z2, as the \"*\" button", ArithmeticOperator::Multiply},
    {"div", "z1 / z2, as the \"/\" button", ArithmeticOperator::Divide},
}};

ArithmeticOperator arithmeticOperatorNamed(std::string_view name) {
  return std::ranges::find(kArithmeticOperators, name, &NamedArithmeticOperator::name)->op;
}

}  // namespace quorvane::cli
