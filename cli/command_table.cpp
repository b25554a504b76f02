// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "cli/named_table.h"

namespace quorvane::cli {

// Defined in the commands_<topic>.cpp files.
std::vector<CommandSpec> arithmeticCommands();
std::vector<CommandSpec> plotCommands();
std::vector<CommandSpec> expressionCommands();
std::vector<CommandSpec> portraitCommands();

const std::vector<CommandSpec>& commandTable() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The group functions are passed uncalled, which makes the table independent of the order
  // in which globals are initialised.
  static const std::vector<CommandSpec> table =
      joinGroups({arithmeticCommands, plotCommands, expressionCommands, portraitCommands});
  return table;
}

const CommandSpec* findCommand(std::string_view name) {
  return findByName(commandTable(), name);
}

}  // namespace quorvane::cli
