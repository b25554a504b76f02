// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plot_listing.h"

namespace quorvane::cli {

// Turns a drawing operation into a line of text, its kind's name and then its coordinates.
std::string_view plotOpName(PlotOp::Kind kind) {
  switch (kind) {
    case PlotOp::Kind::Rectangle:
      return "Rectangle";
    case PlotOp::Kind::MoveToEx:
      return "MoveToEx";
    case PlotOp::Kind::LineTo:
      return "LineTo";
  }
  // Reached for a value that no case names.
  return "?";
}

std::string plotOpLine(const PlotOp& op) {
  std::string line =
      std::string(plotOpName(op.kind)) + " " + std::to_string(op.x1) + " " + std::to_string(op.y1);
  // Only a rectangle's line has a second point; the other kinds end after x1 and y1.
  if (op.kind == PlotOp::Kind::Rectangle) {
    line += " " + std::to_string(op.x2) + " " + std::to_string(op.y2);
  }
  return line;
}

}  // namespace quorvane::cli
