// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <algorithm>
#include <bit>
#include <new>
#include <string>

#include "cli/batch_line_reader.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/complex/trig_form.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"
#include "engine/plot/draw_click.h"

namespace quorvane::cli {
namespace {

// Bit patterns as lower-case hexadecimal text, most significant digit first, the form in which
// the batch exchanges exact values: an extended value in 20 digits, the sign and exponent (4) and
// then the significand with its explicit integer bit (16); a double in 16 digits, its 64 bits.
void appendHex(std::string& out, std::uint64_t bits, int digitCount) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  for (int shift = 4 * (digitCount - 1); shift >= 0; shift -= 4) {
    out += kDigits[(bits >> shift) & 0xF];
  }
}

std::string extendedToHex(Extended value) {
  std::string out;
  appendHex(out, value.signExponent, 4);
  appendHex(out, value.significand, 16);
  return out;
}

std::string doubleToHex(double value) {
  std::string out;
  appendHex(out, std::bit_cast<std::uint64_t>(value), 16);
  return out;
}

// What an op is answered with besides its request: the number format in force (the request's
// separator or the tool's), and the expressions of this run, whose "ans" and variables eval keeps.
struct OpContext {
  NumberFormat format;
  ExpressionSession& expressions;
  const ExpressionOptions& options;  // the tool's, which eval's members override
};

// {"op":"add"|"sub"|"mul"|"div","texts":[RE1,IM1,RE2,IM2]} -> {"ok":true,"re":TEXT,"im":TEXT}
template <ArithmeticOperator op>
void arithmetic(const Request& request, OpContext context, AnswerMembers& answer) {
  const std::span<const std::string_view> texts = request.texts("texts", 4);
  ArithmeticResult result =
      calculateFromTexts({texts[0], texts[1], texts[2], texts[3]}, op, context.format);
  answer.addText("re", std::move(result.re));
  answer.addText("im", std::move(result.im));
}

// The number texts on their own, for exact checks of the conversions:
// {"op":"parse","text":T} -> {"ok":true,"extended":X20,"double":X16}: the value the conversion
// gives and the double an operand field stores it as. A value beyond the double range fails at
// the store; the answer then still shows the converted value.
void parseNumber(const Request& request, OpContext context, AnswerMembers& answer) {
  const Extended value = numberFromText(request.text("text"), context.format);
  answer.addText("extended", extendedToHex(value));
  const double stored = x87_emulation::store(value);
  answer.addText("double", doubleToHex(stored));
}

// {"op":"format","double":X16} -> {"ok":true,"text":T}. Any 64 bits: an infinity or a NaN prints
// as the printer's INF, -INF or NAN.
void formatNumber(const Request& request, OpContext context, AnswerMembers& answer) {
  const double value = std::bit_cast<double>(request.bits64("double"));
  answer.addText("text", numberToText(value, context.format));
}

// {"op":"trig","texts":[RE,IM]} -> {"ok":true,"text":T}.
void trig(const Request& request, OpContext context, AnswerMembers& answer) {
  const std::span<const std::string_view> texts = request.texts("texts", 2);
  answer.addText("text", trigFormFromTexts(texts[0], texts[1], context.format));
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

// {"op":"draw","width":W,"height":H,"texts":[RE1,IM1,RE2,IM2]} -> {"ok":true,"ops":[OP,...]}
// with every operation of the click in order, each as ["Rectangle",X1,Y1,X2,Y2],
// ["MoveToEx",X,Y] or ["LineTo",X,Y]; a failed click's error answer carries the "ops" applied
// before the error.
void draw(const Request& request, OpContext context, AnswerMembers& answer) {
  const std::int32_t width = request.int32("width");
  const std::int32_t height = request.int32("height");
  const std::span<const std::string_view> texts = request.texts("texts", 4);
  JsonSink sink(answer);
  drawClick(sink, width, height, {texts[0], texts[1], texts[2], texts[3]}, context.format);
}

// A setting of eval's request, "angle", "form" or "imaginary", or the tool's when it is left out.
template <typename Value>
Value requestSetting(const Request& request, std::string_view member, Value setting,
                     std::optional<Value> (*named)(std::string_view), std::string_view names) {
  const std::optional<std::string_view> given = request.optionalText(member);
  if (!given) return setting;
  const std::optional<Value> value = named(*given);
  if (!value) throw RequestError("\"" + std::string(member) + "\" must be " + std::string(names));
  return *value;
}

ExpressionOptions requestOptions(const Request& request, const ExpressionOptions& tool) {
  return {requestSetting(request, "angle", tool.angle, angleUnitNamed, kAngleNames),
          requestSetting(request, "form", tool.form, answerFormNamed, kFormNames),
          requestSetting(request, "imaginary", tool.imaginaryUnit, imaginaryUnitNamed,
                         kImaginaryNames)};
}

bool isPlainRect(const ExpressionOptions& options) {
  return options.form == AnswerForm::Rect && options.imaginaryUnit == 'i';
}

// {"op":"eval","text":T} -> {"ok":true,"re":T,"im":T,"re_double":X16,"im_double":X16}, and for
// trig(...) {"ok":true,"text":T}; with "angle", "form" or "imaginary" members (or the tool's
// options) that ask for more than rect answers with i, the answer adds the form's "text". "ans" is
// the value of the last eval request of this run that succeeded, as at the prompt.
void evaluate(const Request& request, OpContext context, AnswerMembers& answer) {
  const ExpressionOptions options = requestOptions(request, context.options);
  ExpressionAnswer result =
      context.expressions.evaluate(request.text("text"), context.format, options);
  if (result.trig) {
    answer.addText("text", std::move(result.text));
    return;
  }
  answer.addText("re", numberToText(result.value.re, context.format));
  answer.addText("im", numberToText(result.value.im, context.format));
  // The texts round to 15 digits; the stored doubles are the exact value, as parse gives it.
  answer.addText("re_double", doubleToHex(result.value.re));
  answer.addText("im_double", doubleToHex(result.value.im));
  if (!isPlainRect(options)) answer.addText("text", std::move(result.text));
}

struct BatchOp {
  std::string_view name;
  // The members the operation reads, besides "op" and "separator"; any other is refused.
  std::vector<std::string_view> members;
  // The request and its answer in short, for the help text; the four arithmetic ops share one.
  std::string_view synopsis = {};
  // Adds the members of a successful answer, which follow "ok":true. Throws the engine's errors
  // and RequestError; the members added before a throw are part of the error answer too, after
  // "ok", "error" and "message".
  void (*handle)(const Request& request, OpContext context, AnswerMembers& answer);
};

// Every batch operation, in the order the help lists them.
const std::vector<BatchOp>& batchOpTable() {
  static const std::vector<BatchOp> table = {
      {.name = "add",
       .members = {"texts"},
       .synopsis = R"({"op":"add"|"sub"|"mul"|"div","texts":[RE1,IM1,RE2,IM2]}  ->  )"
                   R"({"ok":true,"re":T,"im":T})",
       .handle = arithmetic<ArithmeticOperator::Add>},
      {.name = "sub", .members = {"texts"}, .handle = arithmetic<ArithmeticOperator::Subtract>},
      {.name = "mul", .members = {"texts"}, .handle = arithmetic<ArithmeticOperator::Multiply>},
      {.name = "div", .members = {"texts"}, .handle = arithmetic<ArithmeticOperator::Divide>},
      {.name = "parse",
       .members = {"text"},
       .synopsis = R"({"op":"parse","text":T}  ->  {"ok":true,"extended":X20,"double":X16})",
       .handle = parseNumber},
      {.name = "format",
       .members = {"double"},
       .synopsis = R"({"op":"format","double":X16}  ->  {"ok":true,"text":T})",
       .handle = formatNumber},
      {.name = "trig",
       .members = {"texts"},
       .synopsis = R"({"op":"trig","texts":[RE,IM]}  ->  {"ok":true,"text":T})",
       .handle = trig},
      {.name = "draw",
       .members = {"width", "height", "texts"},
       .synopsis =
           R"({"op":"draw","width":W,"height":H,"texts":[RE1,IM1,RE2,IM2]}  ->  )"
           R"({"ok":true,"ops":[["Rectangle",0,0,W,H],["MoveToEx",X,Y],["LineTo",X,Y],...]})",
       .handle = draw},
      {.name = "eval",
       .members = {"text", "angle", "form", "imaginary"},
       .synopsis =
           R"({"op":"eval","text":T}  ->  {"ok":true,"re":T,"im":T,"re_double":X16,"im_double":X16},)"
           "\n    for trig(...) {\"ok\":true,\"text\":T}; optional \"angle\":\"deg\"|\"rad\",\n"
           "    \"form\":\"rect\"|\"polar\"|\"exp\", \"imaginary\":\"i\"|\"j\" (default: the "
           "options'),\n"
           "    the answer then adding the form's \"text\":T unless rect with i",
       .handle = evaluate},
  };
  return table;
}

const BatchOp* findBatchOp(std::string_view name) {
  const std::vector<BatchOp>& table = batchOpTable();
  const auto found = std::ranges::find(table, name, &BatchOp::name);
  return found == table.end() ? nullptr : &*found;
}

// The error class of a line whose answer did not fit in memory, named as the engine names its own.
constexpr std::string_view kOutOfMemoryClassName = "EOutOfMemory";

void answerRequest(const Request& request, NumberFormat toolFormat,
                   const ExpressionOptions& toolOptions, ExpressionSession& expressions,
                   AnswerMembers& members) {
  const BatchOp* op = findBatchOp(request.op());
  if (op == nullptr) throw RequestError("unknown op \"" + std::string(request.op()) + "\"");
  request.checkMembers(op->members);
  const NumberFormat format{request.separator().value_or(toolFormat.decimalSeparator)};
  op->handle(request, {format, expressions, toolOptions}, members);
}

// nlohmann's text without its "[json.exception.parse_error.101] " tag.
std::string syntaxErrorMessage(const Json::exception& error) {
  const std::string_view what = error.what();
  const std::size_t tagEnd = what.find("] ");
  return "invalid JSON: " +
         std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

}  // namespace

// The request's texts point into the line or, when the parser reads it, into `parsedTexts_`.
const RequestFields& LineAnswerer::read(std::string_view line, LineReader reader) {
  // The JSON parser would take a NUL byte for the end of the line and answer what came before.
  if (line.find('\0') != std::string_view::npos) {
    throw RequestError("a request line must not hold a NUL byte");
  }
  if (reader == LineReader::PlainFirst && readPlainRequestLine(line, fields_)) return fields_;
  readJsonRequestLine(line, parsedTexts_, fields_);
  return fields_;
}

std::string_view LineAnswerer::answer(std::string_view line, LineReader reader) {
  members_.clear();
  text_.clear();
  try {
    answerRequest(Request(read(line, reader)), format_, options_, expressions_, members_);
    members_.writeSuccess(text_);
  } catch (const Exception& error) {
    members_.writeError(text_, error.className(), error.message());
  } catch (const Json::exception& error) {
    // The parser's errors: bad syntax, and a number beyond the double range (1e400), which it
    // reports as out_of_range rather than parse_error.
    members_.clear();
    members_.writeError(text_, RequestError::kClassName, syntaxErrorMessage(error));
  } catch (const std::bad_alloc&) {
    // Under a memory limit one line's parse or answer may not fit; what it holds is given back
    // before its answer is written, and the lines after it are answered as ever.
    parsedTexts_ = std::string();
    fields_ = RequestFields();
    members_ = AnswerMembers();
    text_.clear();
    members_.writeError(text_, kOutOfMemoryClassName, "Out of memory");
  }
  return text_;
}

std::string_view LineAnswerer::answerOverlongLine() {
  members_.clear();
  text_.clear();
  members_.writeError(
      text_, RequestError::kClassName,
      "a request line holds at most " + std::to_string(kLongestRequestLine) + " bytes");
  return text_;
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err, NumberFormat format,
             ExpressionOptions options) {
  // Flushing is decided below; a tie would flush before every read (standard input is tied to
  // standard output), one write per answer.
  in.tie(nullptr);
  LineInput input(in, kLongestRequestLine);
  LineAnswerer answerer(format, options);
  // An answer that cannot be written ends the batch: the requests after it would be lost too.
  for (LineInput::Status status; out && (status = input.next()) != LineInput::Status::End &&
                                 status != LineInput::Status::ReadError;) {
    out << (status == LineInput::Status::TooLong ? answerer.answerOverlongLine()
                                                 : answerer.answer(input.line()))
        << '\n';
    // The answers go out whenever the input read so far is used up, before waiting for more: a
    // program that waits for each answer before it sends the next request gets it, and a stream
    // of requests is answered in large writes rather than one write per line.
    if (!input.hasWaitingInput()) out.flush();
  }
  const bool lost = reportLostOutput(out, err);
  const bool unread = input.reportReadError(err);
  return lost || unread ? 1 : 0;
}

std::string batchProtocolHelp() {
  std::string help =
      "Batch mode (--batch): one JSON request per line on standard input, one JSON answer per\n"
      "line on standard output, until the input ends.\n";
  for (const BatchOp& op : batchOpTable()) {
    if (!op.synopsis.empty()) help += "  " + std::string(op.synopsis) + "\n";
  }
  help +=
      "  T is a text: the UTF-8 bytes of a JSON string. X20 is the 80-bit extended value in\n"
      "  20 lower-case hex digits (sign and exponent, then the significand with its integer\n"
      "  bit), X16 a double's 64 bits in 16 hex digits.\n"
      "  Any request may carry \"separator\":\"C\": the decimal separator C (as for\n"
      "  --decimal-separator) for that request only.\n"
      "  Errors: {\"ok\":false,\"error\":CLASS,\"message\":M}, M without a full stop; a parse\n"
      "  whose value overflows the double adds \"extended\":X20. A line that is not a valid\n"
      "  request gets the class \"request\", and the batch goes on. Bytes of an answer that\n"
      "  are not valid UTF-8 are written as U+FFFD. A request line holds at most 4 MiB,\n"
      "  every object in it at most 64 members, nested at most 32 deep.";
  return help;
}

}  // namespace quorvane::cli
