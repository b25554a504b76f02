// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sink that keeps every operation it receives, in order, and passes each on to another sink
// when given one (to list a click's operations while it is drawn).

#include <vector>

#include "engine/plot/plot_op.h"

namespace quorvane {

class PlotRecorder : public PlotSink {
 public:
  PlotRecorder() = default;
  explicit PlotRecorder(PlotSink& forwardTo) : forwardTo_(&forwardTo) {}

  void apply(const PlotOp& op) override {
    ops_.push_back(op);
    if (forwardTo_ != nullptr) forwardTo_->apply(op);
  }
  const std::vector<PlotOp>& ops() const { return ops_; }

 private:
  PlotSink* forwardTo_ = nullptr;
  std::vector<PlotOp> ops_;
};

}  // namespace quorvane
