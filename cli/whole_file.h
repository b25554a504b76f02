// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole or not at all, for the pictures of draw and plot and the history file's
// rewrite. The bytes go into a new file in the target's directory, which takes the target's place
// only once everything is written, synced to the disk and closed without an error; a failure
// before that leaves an existing target as it was. The new file has no name while it is
// written (O_TMPFILE), so that a process killed at any moment leaves nothing behind; where the
// file system cannot make such a file, it gets a short hidden name, which a handler of the
// signals that end the process removes. Either way the name used fits wherever the target's does.
//
// A symbolic link is followed, as a shell's redirection follows it: the file it points to is
// replaced and the link kept. A target that the user may not write is refused, as cp refuses it,
// although its directory would let it be replaced. A target that exists but is no regular file
// (a device, a pipe) is written in place, as renaming would replace it.

#include <cstdio>
#include <functional>
#include <string>

namespace quorvane::cli {

// How the new file is made: Unnamed falls back to Named where the file system or the kernel
// cannot make an unnamed file; Named is that fallback on its own, for tests.
enum class NewFileWay { Unnamed, Named };

// `write` puts the contents into the stream it is given and throws quorvane::Exception when it
// fails. Throws quorvane::Exception "Cannot write PATH: REASON" when the file cannot be made,
// written, closed or put in place; "Cannot write PATH: REASON in its directory DIR" when it is the
// directory that refuses the new file (a writable file in a directory that is not).
void writeWholeFile(const std::string& path, const std::function<void(std::FILE*)>& write,
                    NewFileWay way = NewFileWay::Unnamed);

// Throws the caller's exception for a failure's reason, an errno value.
using WriteFailure = std::function<void(int reason)>;

// The same, with each failure thrown by `fail` in place of "Cannot write", for a caller whose
// messages name the file in its own words.
void writeWholeFile(const std::string& path, const std::function<void(std::FILE*)>& write,
                    const WriteFailure& fail, NewFileWay way = NewFileWay::Unnamed);

}  // namespace quorvane::cli
