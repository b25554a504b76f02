// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last step of every run of the tool: what it wrote must have arrived. A full disk or a
// closed file descriptor turns a finished computation into a failure that is reported, never an
// exit code of 0 with the output lost. (A reader that has gone away, as `| head -1`, ends the
// process by SIGPIPE before this check, quietly, as other Unix tools end.)

#include <ostream>

namespace quorvane::cli {

// Flushes `out`. When anything written to it was lost, writes "Cannot write the output: REASON."
// to `err` and returns true.
bool reportLostOutput(std::ostream& out, std::ostream& err);

// Puts back the default action of SIGPIPE, which a parent process may have set to "ignore", so
// that writing to a closed pipe ends the tool without a word.
void endQuietlyOnClosedPipe();

}  // namespace quorvane::cli
