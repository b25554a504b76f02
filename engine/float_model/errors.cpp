#include "float_model/errors.h"

namespace quorvane {

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}
EUnderflow::EUnderflow() : EMathError("Floating point underflow") {}

}  // namespace quorvane
