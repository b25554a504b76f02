// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole or not at all. The bytes go into a new file beside the target, which is
// renamed over the target only once everything is written and closed without an error; a failure
// before that removes the new file and leaves an existing target as it was. A target that exists
// but is no regular file (a device, a pipe) is written in place, as renaming would replace it.

#include <cstdio>
#include <functional>
#include <string>

namespace quorvane::cli {

// `write` puts the contents into the stream it is given and throws quorvane::Exception when it
// fails. Throws quorvane::Exception "Cannot write PATH: REASON" when the file cannot be made,
// written, closed or renamed.
void writeWholeFile(const std::string& path, const std::function<void(std::FILE*)>& write);

}  // namespace quorvane::cli
