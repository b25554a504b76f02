// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_ops.h"
#include "cli/named_table.h"

namespace quorvane::cli {

// Defined in the batch_ops_<topic>.cpp files.
std::vector<BatchOp> arithmeticBatchOps();
std::vector<BatchOp> numberBatchOps();
std::vector<BatchOp> plotBatchOps();
std::vector<BatchOp> expressionBatchOps();

const std::vector<BatchOp>& batchOpTable() {
  static const std::vector<BatchOp> table =
      joinGroups({arithmeticBatchOps, numberBatchOps, plotBatchOps, expressionBatchOps});
  return table;
}

const BatchOp* findBatchOp(std::string_view name) {
  return findByName(batchOpTable(), name);
}

}  // namespace quorvane::cli
