#include "cli/error_text.h"

namespace quorvane::cli {

std::string withFullStop(std::string_view message) {
  std::string shown(message);
  // Compared as unsigned: a byte of a non-ASCII character (0x80 and above) sorts after ".".
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace quorvane::cli
