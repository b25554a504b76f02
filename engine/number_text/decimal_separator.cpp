#include "number_text/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>

namespace quorvane {
namespace {

std::atomic<char> currentSeparator{'.'};

// The byte as a message shows it: itself when visible, else as \xHH.
std::string shownByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code > 0x20 && code < 0x7F) return std::string(1, byte);
  constexpr std::string_view kHex = "0123456789abcdef";
  return {'\\', 'x', kHex[code >> 4], kHex[code & 0xF]};
}

}  // namespace

bool isUsableDecimalSeparator(char separator) {
  const auto code = static_cast<unsigned char>(separator);
  const bool visibleAscii = code > 0x20 && code < 0x7F;
  const bool meaningful = (separator >= '0' && separator <= '9') || separator == '+' ||
                          separator == '-' || separator == 'E' || separator == 'e';
  return visibleAscii && !meaningful;
}

std::string decimalSeparatorProblem(std::string_view text) {
  if (text.size() != 1) return "must be exactly one byte";
  if (isUsableDecimalSeparator(text[0])) return {};
  // Appended piece by piece: GCC 12 takes "\"" + std::string for an overlapping copy.
  std::string problem(1, '"');
  problem.append(shownByte(text[0]))
      .append(
          "\" cannot be the decimal separator: it must be a visible ASCII character other "
          "than a digit, \"+\", \"-\", \"E\" and \"e\"");
  return problem;
}

char decimalSeparator() {
  return currentSeparator.load(std::memory_order_relaxed);
}

void setDecimalSeparator(char separator) {
  currentSeparator.store(separator, std::memory_order_relaxed);
}

char decimalSeparatorFromLocale() {
  // A locale object of our own, so that the process-wide C locale (and with it printf and
  // strtod everywhere else) stays untouched.
  const locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (userLocale == static_cast<locale_t>(nullptr)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
  const char separator =
      radix != nullptr && std::strlen(radix) == 1 && isUsableDecimalSeparator(radix[0]) ? radix[0]
                                                                                        : '.';
  freelocale(userLocale);
  return separator;
}

void refreshDecimalSeparator() {
  setDecimalSeparator(decimalSeparatorFromLocale());
}

}  // namespace quorvane
