#include "trig/trig_form.h"

#include "complex/operand.h"
#include "float_model/numeric_unit.h"
#include "number_text/number_to_text.h"

namespace quorvane {
namespace {

double modulus(double re, double im) {
  const Extended x = fpu::load(re);
  const Extended y = fpu::load(im);
  const Extended sumOfSquares = fpu::add(fpu::multiply(x, x), fpu::multiply(y, y));
  return fpu::store(fpu::squareRoot(sumOfSquares));
}

// The one-argument arc tangent of the quotient on purpose: the form shows a number with a negative
// real part by the angle of its opposite, never an angle beyond +-pi/2.
double angle(double re, double im) {
  return fpu::store(fpu::arcTangent(fpu::divide(fpu::load(im), fpu::load(re))));
}

}  // namespace

std::optional<std::string> TrigForm(double re1, double im1) {
  if (re1 == 0.0) return std::nullopt;
  const double r = modulus(re1, im1);
  const double phi = angle(re1, im1);
  const std::string angleText = NumberToText(phi);
  return NumberToText(r) + "(cos(" + angleText + ") + i*sin(" + angleText + "))";
}

std::optional<std::string> TrigFormFromTexts(TCalcState& state, std::string_view num1Re,
                                             std::string_view num1Im) {
  state.Re1 = ReadOperand(num1Re);
  state.Im1 = ReadOperand(num1Im);
  return TrigForm(state.Re1, state.Im1);
}

}  // namespace quorvane
