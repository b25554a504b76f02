// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A request line read into RequestFields, by one of two readers. Most lines, those that drivers
// write, are read by hand rather than by the JSON library: nlohmann's parser and the value tree
// it builds took most of each request's time. (simdjson would be the fast library to use, but
// Debian's package is not Multi-Arch: same, so the aarch64 and i686 builds could not have it, and
// every architecture must run the same code.)
//
// The hand-written reader takes only a plain subset of JSON: an object whose members are strings,
// arrays of strings and small integers; strings of printable ASCII without escapes; each member
// name once; at most kMostMembers members. Everything else, a syntax error included, it declines,
// and the line goes to the JSON library's parser, which decides it exactly as before. What it does
// take it reads into the same RequestFields as the parser would, so the answers cannot depend on
// which reader read the line.

#include <string>
#include <string_view>

#include "cli/batch_protocol.h"

namespace quorvane::cli {

// Reads the members of `line` into `fields`; false when the line is not in the plain subset.
bool readPlainRequestLine(std::string_view line, RequestFields& fields);

// Reads the members of `line` into `fields` with the JSON library's parser, the strings kept in
// `storage`, which must outlive the fields' views. Throws the library's errors for a line that
// is not JSON, and RequestError for one beyond the limits of batch_protocol.h, not a JSON object
// or with a member of the request given twice.
void readJsonRequestLine(std::string_view line, std::string& storage, RequestFields& fields);

}  // namespace quorvane::cli
