#include "cli/run_command.h"

#include "float_model/errors.h"

namespace quorvane::cli {

int runCommand(const CommandSpec& command, std::span<const std::string> operands,
               const CommandOptions& options, std::ostream& out, std::ostream& err) {
  try {
    if (command.write != nullptr) {
      command.write(operands, options, out);
    } else {
      out << command.run(command.name, operands) << '\n';
    }
    return 0;
  } catch (const quorvane::Exception& error) {
    err << withFullStop(error.message()) << '\n';
    return 1;
  }
}

}  // namespace quorvane::cli
