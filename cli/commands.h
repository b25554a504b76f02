#pragma once
// The plain commands, `quorvane-calc NAME OPERAND...`. Each is an entry of one table; a command
// lives in a file of its own (commands_<topic>.cpp) that hands its entries to the table, so a new
// command is a new file and one line in command_table.cpp.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

struct CommandSpec {
  std::string_view name;
  std::string_view summary;
  // One name per operand, in order, for the help text; the command takes exactly this many.
  std::vector<std::string_view> operandNames;
  // Computes the command's output line (without its line end). Throws the engine's errors.
  std::string (*run)(std::string_view name, std::span<const std::string> operands);
};

// Every plain command, in the order the help lists them.
const std::vector<CommandSpec>& commandTable();

// The entry of that name, or nullptr.
const CommandSpec* findCommand(std::string_view name);

}  // namespace quorvane::cli
