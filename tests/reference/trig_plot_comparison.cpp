// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/trig_plot_comparison.h"

#include <cstdio>
#include <optional>

#include "engine/complex/trig_form.h"
#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_format.h"
#include "engine/plot/draw_click.h"
#include "engine/plot/plot_recorder.h"
#include "tests/reference/answer_text.h"
#include "tests/reference/correctly_rounded_arc_tangent.h"
#include "tests/reference/reference_trig_plot.h"
#include "tests/reference/trig_plot_requests.h"
#include "tests/reference/x87_unit.h"

namespace quorvane::reference {

namespace {

// Limits only the settled descriptions kept for display; record() goes on counting settled cases
// past it, and mismatch descriptions have no such limit.
constexpr std::size_t kShownSettled = 5;

// One request with both answers as text, so equality of the strings is the whole comparison. An
// empty `settled` means that no second reference answer was needed or allowed, and a disagreement
// then counts as a mismatch.
struct Comparison {
  std::string request;
  std::string engine;
  std::string reference;
  // The reference's answer with the correctly rounded arc tangent, where FPATAN was not.
  std::optional<std::string> settled;
};

std::string quotedReadable(const std::string& text) {
  return "\"" + readable(text) + "\"";
}

std::string separatorNote(char separator) {
  return std::string(" with separator '") + separator + "'";
}

// Writes the bit pattern, so values that compare equal but differ in bits, such as +0 and -0, stay
// distinct. 1.0 gives 3FFF:8000000000000000.
std::string hexOf(long double value) {
  const ExtendedBits bits = bitsOf(value);
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(bits.signExponent),
                static_cast<unsigned long long>(bits.significand));
  return text;
}

bool fpatanIsOff(long double quotient) {
  return hexOf(x87ArcTangent(quotient)) != hexOf(correctlyRoundedArcTangent(quotient));
}

// The engine's side: errors are caught here only to be compared.
std::string engineTrigAnswer(const TrigRequest& request) {
  try {
    return trigTextAnswer(
        trigFormFromTexts(request.texts[0], request.texts[1], {request.separator}));
  } catch (const Exception& error) {
    // Another exception type is not caught and ends the run instead of becoming an answer.
    return errorAnswer(error.className(), error.message());
  }
}

// MoveToEx and LineTo carry their point in x1 and y1 alone; x2 and y2 matter only for the
// rectangle.
std::string operationText(const PlotOp& op) {
  switch (op.kind) {
    case PlotOp::Kind::Rectangle:
      return rectangleAnswer(op.x1, op.y1, op.x2, op.y2);
    case PlotOp::Kind::MoveToEx:
      return operationAnswer("MoveToEx", op.x1, op.y1);
    default:
      return operationAnswer("LineTo", op.x1, op.y1);
  }
}

std::string engineDrawAnswer(const DrawRequest& request) {
  // Declared outside the try so that the operations recorded before an exception survive it: a
  // failing click is compared by what it had already applied as well as by its error.
  PlotRecorder recorder;
  std::string outcome = "ok";
  const auto& t = request.texts;
  try {
    drawClick(recorder, request.width, request.height, {t[0], t[1], t[2], t[3]},
              {request.separator});
  } catch (const Exception& error) {
    outcome = errorAnswer(error.className(), error.message());
  }
  std::string list;
  for (const PlotOp& op : recorder.ops()) {
    if (!list.empty()) list += "; ";
    list += operationText(op);
  }
  return drawAnswer(list, outcome);
}

Comparison compareTrig(const TrigRequest& r) {
  const std::array<std::string_view, 2> texts = {r.texts[0], r.texts[1]};
  const TrigReference reference = referenceTrigForm(texts, r.separator, x87ArcTangent);
  Comparison c{"trig (" + quotedReadable(r.texts[0]) + ", " + quotedReadable(r.texts[1]) + ")" +
                   separatorNote(r.separator),
               engineTrigAnswer(r), reference.answer, std::nullopt};
  // The quotient means something only when an arc tangent was taken, hence the order of the tests.
  // If FPATAN was right on it, `settled` stays empty and the arc tangent cannot excuse the
  // disagreement.
  if (c.engine != c.reference && reference.usedArcTangent && fpatanIsOff(reference.quotient)) {
    c.settled = referenceTrigForm(texts, r.separator, correctlyRoundedArcTangent).answer;
  }
  return c;
}

Comparison compareDraw(RandomSource& random) {
  const DrawRequest r = sampleDrawRequest(random);
  const auto& t = r.texts;
  return {"draw " + std::to_string(r.width) + "x" + std::to_string(r.height) + " (" +
              quotedReadable(t[0]) + ", " + quotedReadable(t[1]) + ", " + quotedReadable(t[2]) +
              ", " + quotedReadable(t[3]) + ")" + separatorNote(r.separator),
          engineDrawAnswer(r),
          referenceDrawClick(r.width, r.height, {t[0], t[1], t[2], t[3]}, r.separator),
          std::nullopt};
}

Comparison compareArcTangent(RandomSource& random) {
  const long double q = sampleQuotient(random);
  const ExtendedBits bits = bitsOf(q);
  const Extended engine = x87_emulation::arcTangent(Extended{bits.signExponent, bits.significand});
  char engineText[40];
  // Must keep the same format as hexOf(), since the two texts are compared as strings.
  std::snprintf(engineText, sizeof engineText, "%04X:%016llX",
                static_cast<unsigned>(engine.signExponent),
                static_cast<unsigned long long>(engine.significand));
  Comparison c{"arctan " + hexOf(q), engineText, hexOf(x87ArcTangent(q)), std::nullopt};
  // No fpatanIsOff() test is needed here: where FPATAN is correctly rounded, this text equals the
  // reference's, so it differs from the engine's and record() still counts a mismatch.
  if (c.engine != c.reference) c.settled = hexOf(correctlyRoundedArcTangent(q));
  return c;
}

// Draws one request from the shared random stream, so what a given index yields depends on the
// kind and on every draw before it.
Comparison compareNext(TrigPlotKind kind, RandomSource& random) {
  switch (kind) {
    case TrigPlotKind::trigForm:
      return compareTrig(sampleTrigRequest(random));
    case TrigPlotKind::drawClick:
      return compareDraw(random);
    default:
      return compareArcTangent(random);
  }
}

std::string describeAnswers(const Comparison& c) {
  std::string text = c.request + "\n  engine:    " + readable(c.engine) +
                     "\n  reference: " + readable(c.reference);
  if (c.settled) text += "\n  with the correctly rounded arc tangent: " + readable(*c.settled);
  return text;
}

// The index counts from 0. To meet the request again, rerun the same kind from the same seed up to
// that index.
std::string describe(std::uint64_t seed, std::size_t index, const Comparison& c) {
  char where[64];
  std::snprintf(where, sizeof where,
                "seed 0x%016llX, request #%zu: ", static_cast<unsigned long long>(seed), index);
  return where + describeAnswers(c);
}

// A case is settled only if the engine equals the second reference answer exactly; having one that
// differs is still a mismatch. Each call adds one to `compared`, so plain matches are what remains
// after subtracting the other two counts.
void record(TrigPlotReport& report, const Comparison& c, const std::string& description) {
  if (c.engine != c.reference && c.settled && *c.settled == c.engine) {
    ++report.settledByMpfr;
    if (report.shownSettled.size() < kShownSettled) report.shownSettled.push_back(description);
  } else if (c.engine != c.reference) {
    ++report.mismatched;
    report.shownMismatches.push_back(description);
  }
  ++report.compared;
}

}  // namespace

TrigPlotReport compareTrigPlotSample(TrigPlotKind kind, std::uint64_t seed, std::size_t count,
                                     std::size_t stopAfter) {
  RandomSource random(seed);
  TrigPlotReport report;
  // Settled cases do not count towards `stopAfter`. With 5, the run ends right after the fifth
  // mismatch, usually leaving `compared` below `count`; with 0, nothing is compared.
  while (report.compared < count && report.mismatched < stopAfter) {
    const Comparison c = compareNext(kind, random);
    // The description is built before record() advances `compared`, which therefore still holds
    // this request's own index.
    record(report, c, describe(seed, report.compared, c));
  }
  return report;
}

// Runs every request however many mismatch, and describes them without seed or index because they
// come from the caller.
TrigPlotReport compareTrigRequests(std::span<const TrigRequest> requests) {
  TrigPlotReport report;
  for (const TrigRequest& request : requests) {
    const Comparison c = compareTrig(request);
    record(report, c, describeAnswers(c));
  }
  return report;
}

}  // namespace quorvane::reference
