#pragma once
// How an error's message reaches the user of a plain command: as the desktop program's error box
// shows it, with a full stop appended when the message is not empty and its last byte, read as
// an unsigned char, sorts after "." (46). A message ending in ".", ")", "'", "!", a space or any
// other byte up to 46 stays as it is.

#include <string>
#include <string_view>

namespace quorvane::cli {

std::string withFullStop(std::string_view message);

}  // namespace quorvane::cli
