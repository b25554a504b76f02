// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-calc: the calculator's arithmetic and number texts from the command line, one
// computation per call (command_line.h, commands.h), a stream of JSON requests (batch.h), or
// expressions at a prompt (prompt.h) or from a pipe (expression_lines.h).

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/expression_lines.h"
#include "cli/prompt.h"
#include "cli/streams.h"
#include "engine/number_text/number_format.h"

namespace {

// The decimal symbol of the environment's locale (LC_NUMERIC) when it is one usable byte, else
// ".". A locale object of its own, so that the process-wide C locale (and with it printf and
// strtod everywhere) stays untouched; a locale that cannot be loaded also gives ".".
char decimalSeparatorFromEnvironment() {
  const locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (userLocale == static_cast<locale_t>(nullptr)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
  const bool usable =
      radix != nullptr && std::strlen(radix) == 1 && quorvane::isUsableDecimalSeparator(radix[0]);
  const char separator = usable ? radix[0] : '.';
  freelocale(userLocale);
  return separator;
}

// Without a command: the interactive prompt when standard input is a terminal, else the
// expressions of standard input, one per line. Returns the exit code.
int runCalculator(quorvane::NumberFormat format, const quorvane::ExpressionOptions& options) {
  if (isatty(STDIN_FILENO) == 1) return quorvane::cli::runInteractivePrompt(format, options);
  // The C++ streams on their own buffers: a failed read then throws in the buffer (where stdio's
  // would read as the end of the input), and the answers need no locking against stdio.
  std::ios::sync_with_stdio(false);
  return quorvane::cli::runExpressionLines(std::cin, std::cout, std::cerr, format, options);
}

}  // namespace

int main(int argc, char** argv) {
  quorvane::cli::endQuietlyOnClosedPipe();
  const quorvane::cli::Invocation invocation = quorvane::cli::parseCommandLine(argc, argv);
  const int failure = quorvane::cli::outputFailure(std::cout);
  if (invocation.finishedWith) {
    // Help and version texts are output like any other.
    const bool lost = quorvane::cli::reportLostOutput(std::cout, std::cerr, failure);
    return lost && *invocation.finishedWith == 0 ? 1 : *invocation.finishedWith;
  }
  // The locale's separator, unless the command line gives one.
  const quorvane::NumberFormat format{
      invocation.separator.value_or(decimalSeparatorFromEnvironment())};
  if (invocation.batch) {
    std::ios::sync_with_stdio(false);
    return quorvane::cli::runBatch(std::cin, std::cout, std::cerr, format, invocation.expression);
  }
  if (invocation.command == nullptr) return runCalculator(format, invocation.expression);
  return quorvane::cli::runCommand(*invocation.command, invocation.operands, invocation.options,
                                   format, std::cout, std::cerr);
}
