#include "number_text/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>

namespace quorvane {
namespace {

std::atomic<char> currentSeparator{'.'};

}  // namespace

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
  const char separator = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : '.';
  freelocale(userLocale);
  return separator;
}

void refreshDecimalSeparator() {
  setDecimalSeparator(decimalSeparatorFromLocale());
}

}  // namespace quorvane
