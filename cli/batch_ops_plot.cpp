// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"trig","texts":[RE,IM]} -> {"ok":true,"text":T}.
// {"op":"draw","width":W,"height":H,"texts":[RE1,IM1,RE2,IM2]} -> {"ok":true,"ops":[OP,...]}
// with every operation of the click in order, each as ["Rectangle",X1,Y1,X2,Y2],
// ["MoveToEx",X,Y] or ["LineTo",X,Y]; a failed click's error answer carries the "ops" applied
// before the error.

#include "cli/batch_ops.h"
#include "cli/plot_listing.h"
#include "engine/plot/draw_click.h"
#include "engine/trig/trig_form.h"

namespace quorvane::cli {
namespace {

void trig(const Request& request, NumberFormat format, AnswerMembers& answer) {
  const std::span<const std::string_view> texts = request.texts("texts", 2);
  answer.addText("text", trigFormFromTexts(texts[0], texts[1], format));
}

// Writes each operation into the array "ops" of an answer's members as it is applied, so the
// array holds exactly the applied operations whether the click ends or fails. The array is looked
// up for each operation: a reference into the members would dangle once another member is added.
class JsonSink : public PlotSink {
 public:
  explicit JsonSink(AnswerMembers& members) : members_(members) {
    members_.json("ops") = Json::array();
  }
  void apply(const PlotOp& op) override {
    Json entry = {std::string(plotOpName(op.kind)), op.x1, op.y1};
    if (op.kind == PlotOp::Kind::Rectangle) {
      entry.push_back(op.x2);
      entry.push_back(op.y2);
    }
    members_.json("ops").push_back(std::move(entry));
  }

 private:
  AnswerMembers& members_;
};

void draw(const Request& request, NumberFormat format, AnswerMembers& answer) {
  const std::int32_t width = request.int32("width");
  const std::int32_t height = request.int32("height");
  const std::span<const std::string_view> texts = request.texts("texts", 4);
  JsonSink sink(answer);
  drawClick(sink, width, height, {texts[0], texts[1], texts[2], texts[3]}, format);
}

}  // namespace

std::vector<BatchOp> plotBatchOps() {
  return {
      {"trig", {"texts"}, R"({"op":"trig","texts":[RE,IM]}  ->  {"ok":true,"text":T})", trig},
      {"draw",
       {"width", "height", "texts"},
       R"({"op":"draw","width":W,"height":H,"texts":[RE1,IM1,RE2,IM2]}  ->  )"
       R"({"ok":true,"ops":[["Rectangle",0,0,W,H],["MoveToEx",X,Y],["LineTo",X,Y],...]})",
       draw},
  };
}

}  // namespace quorvane::cli
