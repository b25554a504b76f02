// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_command.h"

#include "cli/output_check.h"
#include "cli/terminal_text.h"
#include "engine/errors.h"

namespace quorvane::cli {

int runCommand(const CommandSpec& command, std::span<const std::string> operands,
               const CommandOptions& options, NumberFormat format, std::ostream& out,
               std::ostream& err) {
  int exitCode = 0;
  try {
    if (command.write != nullptr) {
      command.write(operands, options, format, out);
    } else {
      out << command.run(command.name, operands, format) << '\n';
    }
  } catch (const quorvane::Exception& error) {
    err << terminalMessage(error) << '\n';
    exitCode = 1;
  }
  // Also after an error: what was written before it must have arrived, or the user is told.
  if (reportLostOutput(out, err)) exitCode = 1;
  return exitCode;
}

}  // namespace quorvane::cli
