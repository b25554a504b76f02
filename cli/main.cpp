#include <iostream>
#include <string>

#include "complex/arithmetic_from_texts.h"
#include "float_model/errors.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  quorvane::TCalcState state;
  try {
    auto r = quorvane::CalculateFromTexts(state, {argv[1], argv[2], argv[3], argv[4]},
                                          quorvane::ArithmeticOperator::Divide);
    std::cout << r.re << " " << r.im << "\n";
  } catch (const quorvane::Exception& e) {
    std::cerr << e.message() << ".\n";
    return 1;
  }
}
