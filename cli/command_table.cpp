// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include <algorithm>

#include "cli/batch_ops.h"
#include "cli/commands.h"
#include "cli/portrait.h"

namespace quorvane::cli {
namespace {

// Builds the one table of commands and looks rows up in it by name. A row joins its help texts and
// value checks to two function pointers, run for the command line and answer for the batch, and a
// null pointer keeps the row out of that side's lookup. Both lookups go through one search, which
// finds the row by name and then tests the pointer of the side that asks. They hand out pointers
// into the table itself, which is built on first use and constant from then on.
constexpr std::string_view kArithmeticSynopsis =
    R"({"op":"add"|"sub"|"mul"|"div","texts":[RE1,IM1,RE2,IM2]}  ->  )"
    R"({"ok":true,"re":T,"im":T})";

// The four arithmetic commands differ in their name, their button and their operator only; the
// help shows one synopsis for the four.
template <ArithmeticOperator op>
CommandSpec arithmeticRow(std::string_view name, std::string_view summary,
                          std::string_view synopsis = {}) {
  // run and answer are plain function pointers that receive no operator, so the operator has to be
  // fixed here as a template argument. The four operand names are also a precondition:
  // runArithmetic reads operands[0] to operands[3] without looking at the size. The initializers
  // must keep the order of CommandSpec's fields, and those left out, such as options, take their
  // defaults there.
  return {.name = name,
          .summary = summary,
          .operandNames = {"RE1", "IM1", "RE2", "IM2"},
          .run = runArithmetic<op>,
          .members = {"texts"},
          .synopsis = synopsis,
          .answer = answerArithmetic<op>};
}

// The name must match exactly, case included. Only the first row of that name is tested with
// serves, so a second row of the same name would never be reached, even if it served the caller's
// side.
const CommandSpec* findWith(std::string_view name, bool (*serves)(const CommandSpec&)) {
  // Bound as a reference because the result points into this vector; a local copy would leave the
  // pointer dangling on return.
  const std::vector<CommandSpec>& table = commandTable();
  const auto found = std::ranges::find(table, name, &CommandSpec::name);
  // The end test comes first, so serves is never handed a row that does not exist.
  return found == table.end() || !serves(*found) ? nullptr : &*found;
}

}  // namespace

const std::vector<CommandSpec>& commandTable() {
  // Row order matters beyond the help: commandMeant replaces its best match only by a strictly
  // closer one, so "mub", one edit from both sub and mul, goes to sub, the earlier row. The checks
  // matter to the run functions too: runDraw dereferences parseAreaSize's result untested, and
  // expressionOptionsOf silently turns a value it cannot read into the default.
  static const std::vector<CommandSpec> table = {
      arithmeticRow<ArithmeticOperator::Add>("add", "z1 + z2, as the \"+\" button",
                                             kArithmeticSynopsis),
      arithmeticRow<ArithmeticOperator::Subtract>("sub", "z1 - z2, as the \"-\" button"),
      arithmeticRow<ArithmeticOperator::Multiply>("mul", "z1 * z2, as the \"*\" button"),
      arithmeticRow<ArithmeticOperator::Divide>("div", "z1 / z2, as the \"/\" button"),
      {.name = "parse",
       .members = {"text"},
       .synopsis = R"({"op":"parse","text":T}  ->  {"ok":true,"extended":X20,"double":X16})",
       .answer = answerParse},
      {.name = "format",
       .members = {"double"},
       .synopsis = R"({"op":"format","double":X16}  ->  {"ok":true,"text":T})",
       .answer = answerFormat},
      {.name = "trig",
       .summary = "The first number in trigonometric form",
       .operandNames = {"RE", "IM"},
       .run = runTrig,
       .members = {"texts"},
       .synopsis = R"({"op":"trig","texts":[RE,IM]}  ->  {"ok":true,"text":T})",
       .answer = answerTrig},
      {.name = "draw",
       .summary = "The drawing operations of the \"Draw\" click, one per line, and its picture",
       .operandNames = {"RE1", "IM1", "RE2", "IM2"},
       .options = {{.name = kDrawSizeOption,
                    .help = "WxH: the area in pixels, each side 0 to 16384 (default 321x273)",
                    .check = drawSizeProblem},
                   {.name = kDrawOutputOption,
                    .help = "FILE.png: also write the picture, as an 8-bit grayscale PNG; \"-\" "
                            "writes it to standard output in place of the listing. A failed "
                            "click writes no picture",
                    .check = drawOutputProblem}},
       .run = runDraw,
       .members = {"width", "height", "texts"},
       .synopsis =
           R"({"op":"draw","width":W,"height":H,"texts":[RE1,IM1,RE2,IM2]}  ->  )"
           R"({"ok":true,"ops":[["Rectangle",0,0,W,H],["MoveToEx",X,Y],["LineTo",X,Y],...]})",
       .answer = answerDraw},
      {.name = "eval",
       .summary = "Complex expressions such as (1+2i)/(3+4i), one answer line each (see below)",
       .operandNames = {"EXPRESSION..."},
       .options = {{.name = kAngleOption,
                    .help = "deg|rad: the unit of the angles, of sin(30) and of asin(0.5) "
                            "(default rad)",
                    .check = angleProblem},
                   {.name = kFormOption,
                    .help = "rect|polar|exp: how answers are written: 3+4i, 5 and the angle "
                            "sign U+2220 before 0.927295218001612, or 5e^(0.927295218001612i) "
                            "(default rect)",
                    .check = formProblem},
                   {.name = kImaginaryOption,
                    .help = "i|j: the letter of the imaginary unit in answers (default i)",
                    .check = imaginaryProblem}},
       .repeatsOperand = true,
       .run = runEval,
       .members = {"text", "angle", "form", "imaginary"},
       .synopsis =
           R"({"op":"eval","text":T}  ->  {"ok":true,"re":T,"im":T,"re_double":X16,"im_double":X16},)"
           "\n    for trig(...) {\"ok\":true,\"text\":T}; optional \"angle\":\"deg\"|\"rad\",\n"
           "    \"form\":\"rect\"|\"polar\"|\"exp\", \"imaginary\":\"i\"|\"j\" (default: the "
           "options'),\n"
           "    the answer then adding the form's \"text\":T unless rect with i",
       .answer = answerEval},
      {.name = "plot",
       .summary =
           "The phase portrait of an expression in z: hue the argument, brightness the modulus",
       .operandNames = {"EXPR"},
       .options = {{.name = kPortraitOutputOption,
                    .help = "FILE.png or FILE.svg: the picture, written whole or not at all "
                            "(required)",
                    .check = portraitOutputProblem,
                    .required = true},
                   {.name = kPortraitReOption,
                    .help = "MIN:MAX: the real parts shown (default -2:2)",
                    .check = portraitRangeProblem},
                   {.name = kPortraitImOption,
                    .help = "MIN:MAX: the imaginary parts shown (default -2:2)",
                    .check = portraitRangeProblem},
                   {.name = kPortraitSizeOption,
                    .help = "WxH: the picture in pixels, each side 1 to 8192 (default 512x512)",
                    .check = portraitSizeProblem}},
       .run = plotPortrait},
  };
  // A function-local static is initialized once, even if first calls coincide, and lives until the
  // program exits. As nothing can add rows later, pointers to them stay valid that long.
  return table;
}

// "format" has a row but a null run, so it gives nullptr here just as an unknown name does.
const CommandSpec* findCommand(std::string_view name) {
  return findWith(name, [](const CommandSpec& command) { return command.run != nullptr; });
}

// The mirror case is "plot": its row sets no answer, so the result is nullptr although findCommand
// finds it.
const CommandSpec* findBatchOp(std::string_view name) {
  return findWith(name, [](const CommandSpec& command) { return command.answer != nullptr; });
}

}  // namespace quorvane::cli
