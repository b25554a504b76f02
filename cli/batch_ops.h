// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations of the batch protocol, {"op":NAME,...}. Each is an entry of one table; an
// operation lives in a file of its own (batch_ops_<topic>.cpp) that hands its entries to the
// table, so a new operation is a new file and one line in batch_op_table.cpp.

#include <string_view>
#include <vector>

#include "cli/batch_answer.h"
#include "cli/batch_request.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {

struct BatchOp {
  std::string_view name;
  // The members the operation reads, besides "op" and "separator"; any other is refused.
  std::vector<std::string_view> members;
  // The request and its answer in short, for the help text.
  std::string_view synopsis;
  // Adds the members of a successful answer, which follow "ok":true. Throws the engine's errors
  // and RequestError; the members added before a throw are part of the error answer too, after
  // "ok", "error" and "message".
  // `format` is the request's own or the tool's.
  void (*handle)(const Request& request, NumberFormat format, AnswerMembers& answer);
};

// Every batch operation, in the order the help lists them.
const std::vector<BatchOp>& batchOpTable();

// The entry of that name, or nullptr.
const BatchOp* findBatchOp(std::string_view name);

}  // namespace quorvane::cli
