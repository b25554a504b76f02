/*
 * Supplies the fixed message texts of the arithmetic errors and the full-stop rule for displayed
 * messages.
 */
#include "float_model/errors.h"

namespace quorvane {

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}
EUnderflow::EUnderflow() : EMathError("Floating point underflow") {}

std::string withFullStop(std::string_view message) {
  std::string shown(message);
  constexpr unsigned char kFullStop = '.';
  // Compared unsigned, a final UTF-8 byte such as 0xA9 is 169, not negative, and gets the stop.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > kFullStop) shown += '.';
  return shown;
}

}  // namespace quorvane
