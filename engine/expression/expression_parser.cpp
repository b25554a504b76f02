// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/expression_parser.h"

#include <optional>
#include <string>

#include "engine/expression/expression_names.h"
#include "engine/expression/expression_tokens.h"
#include "engine/expression/syntax_error.h"

namespace quorvane {
namespace {

using Step = ExpressionStep::Kind;

// Operators waiting for their right operand, open parentheses and the functions whose
// parenthesis is open, as in the classic operator-precedence method: an explicit stack in place
// of recursion, so that deep nesting can never exhaust the call stack.
enum class PendingKind : unsigned char {
  // Marks how far back emitWhile may go, so operators inside a parenthesis are emitted without
  // touching those waiting outside it.
  Open,
  Call,  // below the Open of its argument
  Negate,
  ExponentNegate,  // a sign right after "^"
  AngleNegate,     // a sign right after "∠"
  Add,
  Subtract,
  Multiply,
  Divide,
  Factors,  // the implicit product of adjacent factors
  Angle,
  Power,
};

struct Pending {
  PendingKind kind;
  Token name = {};    // of a Call, the function's name
  int arguments = 1;  // of a Call, those begun so far
};

// A higher number binds tighter. These three are named because takeOperator also passes them to
// emitWhile as bounds.
constexpr int kFactorsPrecedence = 4;
constexpr int kAnglePrecedence = 5;
constexpr int kPowerPrecedence = 6;

// Ranks a waiting operator against the one that arrives. A sign after "^" shares the rank of
// Power, so in 2^-2pi the factor pi (4) first emits both the sign and the power: 2 2 Negate Power
// pi Multiply.
int precedence(PendingKind op) {
  switch (op) {
    case PendingKind::Open:
    case PendingKind::Call:
      return 0;
    case PendingKind::Add:
    case PendingKind::Subtract:
      return 1;
    case PendingKind::Multiply:
    case PendingKind::Divide:
      return 2;
    // Between "*" and the implicit product: -2*3 emits the sign before the "*" is pushed, while in
    // -2pi the sign waits until the product is done.
    case PendingKind::Negate:
      return 3;
    case PendingKind::Factors:
      return kFactorsPrecedence;
    case PendingKind::AngleNegate:
    case PendingKind::Angle:
      return kAnglePrecedence;
    case PendingKind::ExponentNegate:
    case PendingKind::Power:
      return kPowerPrecedence;
  }
  return 0;
}

// The three signs differ only in rank while they wait; once emitted they are the same step, as are
// "*" and the implicit product.
Step stepOf(PendingKind op) {
  switch (op) {
    case PendingKind::Negate:
    case PendingKind::ExponentNegate:
    case PendingKind::AngleNegate:
      return Step::Negate;
    case PendingKind::Angle:
      return Step::Angle;
    case PendingKind::Add:
      return Step::Add;
    case PendingKind::Subtract:
      return Step::Subtract;
    case PendingKind::Multiply:
    case PendingKind::Factors:
      return Step::Multiply;
    case PendingKind::Power:
      return Step::Power;
    // Divide alone comes here: emitWhile stops at an Open, and a Call lies directly below its
    // Open, so neither is turned into a step.
    default:
      return Step::Divide;
  }
}

// Expects a kind that isBinary accepts; the default then stands for Divide.
PendingKind binaryOf(TokenKind kind) {
  switch (kind) {
    case TokenKind::Plus:
      return PendingKind::Add;
    case TokenKind::Minus:
      return PendingKind::Subtract;
    case TokenKind::Times:
      return PendingKind::Multiply;
    case TokenKind::Power:
      return PendingKind::Power;
    default:
      return PendingKind::Divide;
  }
}

// "∠" is not among these, as takeOperator handles it in a branch of its own.
bool isBinary(TokenKind kind) {
  return kind == TokenKind::Plus || kind == TokenKind::Minus || kind == TokenKind::Times ||
         kind == TokenKind::Divide || kind == TokenKind::Power;
}

// A token that can begin a factor after another one: anything an operand begins with but a
// number, so that "2 3" stays two numbers side by side.
bool beginsLaterFactor(TokenKind kind) {
  switch (kind) {
    case TokenKind::ImaginaryUnit:
    case TokenKind::Ans:
    case TokenKind::Function:
    case TokenKind::Constant:
    case TokenKind::Name:
    case TokenKind::Open:
      return true;
    default:
      return false;
  }
}

// Includes names that cannot be assigned to, so that "pi = 3" is recognised as an assignment and
// gets an error that says why it fails.
bool isAnyName(TokenKind kind) {
  return kind == TokenKind::Name || kind == TokenKind::Function || kind == TokenKind::Constant ||
         kind == TokenKind::ImaginaryUnit || kind == TokenKind::Ans;
}

// Alternates between two states: expectOperand_ sends each token to takeOperand or to
// takeOperator. Operands go straight into the steps, while operators wait in pending_ until a
// later token shows that their right operand is complete, which gives postfix order: 1+2*3 becomes
// 1 2 3 Multiply Add. An instance serves for one run, since run() moves the program out.
class Parser {
 public:
  Parser(std::string_view text, char separator) : text_(text), tokens_(text, separator) {}

  ExpressionProgram run() {
    program_.text = text_;
    Token token = tokens_.next();
    if (token.kind == TokenKind::Trig) {
      program_.trig = true;
      const Token parenthesis = tokens_.next();
      if (parenthesis.kind != TokenKind::Open) expected(parenthesis, "\"(\" after \"trig\"");
      // Opened with no Call below it, so closing it emits no Function step and a comma directly
      // inside it is refused.
      open(parenthesis);
      token = tokens_.next();
    } else if (isAnyName(token.kind)) {
      token = assignmentTarget(token);
    }
    // Leaves only through takeOperator or a throw. Where an operand is still due, as after "1+",
    // the End token goes to takeOperand, which rejects it.
    for (;; token = tokens_.next()) {
      if (expectOperand_) {
        takeOperand(token);
      } else if (takeOperator(token)) {
        // A member is not moved implicitly on return, so the move is written out.
        return std::move(program_);
      }
    }
  }

 private:
  // For "name = ...", takes the name and the "=" and returns the token after them; for anything
  // else, returns `first` as it is.
  Token assignmentTarget(const Token& first) {
    // Looks ahead on a copy, so that tokens_ still stands right after `first` when no "=" follows.
    Tokenizer ahead = tokens_;
    if (ahead.next().kind != TokenKind::Assign) return first;
    if (!isVariableName(first.text)) {
      const std::string name = describeToken(first);
      // No case falls into the next, because fail never returns.
      switch (first.kind) {
        case TokenKind::Function:
          fail(first, "cannot assign to " + name + ", which is a function");
        case TokenKind::Constant:
          fail(first, "cannot assign to " + name + ", which is a constant");
        case TokenKind::Name:
          fail(first, "cannot assign to " + name + ": a variable's name begins with a letter");
        default:
          fail(first, "cannot assign to " + name + ", which is a reserved name");
      }
    }
    program_.assignTo = first.text;
    tokens_ = ahead;
    return tokens_.next();
  }

  void takeOperand(const Token& token) {
    switch (token.kind) {
      case TokenKind::Number:
        return emitOperand(Step::Real, token.text);
      case TokenKind::ImaginaryNumber:
        // Drops the unit's letter, leaving only the number text for the evaluator to read.
        return emitOperand(Step::Imaginary, token.text.substr(0, token.text.size() - 1));
      case TokenKind::ImaginaryUnit:
        return emitOperand(Step::Unit, {});
      case TokenKind::Ans:
        return emitOperand(Step::Ans, {});
      case TokenKind::Constant:
        return emitOperand(Step::Constant, token.text);
      case TokenKind::Name:
        return emitOperand(Step::Variable, token.text);
      case TokenKind::Function:
        return call(token);
      case TokenKind::Plus:
        return;  // a plus sign changes nothing
      case TokenKind::Minus:
        // Pushed without emitWhile: a sign has no left operand, and whatever waits below it still
        // lacks its right one. expectOperand_ stays true, so signs may be repeated.
        pending_.push_back({afterPower()   ? PendingKind::ExponentNegate
                            : afterAngle() ? PendingKind::AngleNegate
                                           : PendingKind::Negate});
        return;
      case TokenKind::Open:
        return open(token);
      case TokenKind::Trig:
        fail(token, "found \"trig\" inside an expression; it stands only as the whole expression");
      default:
        expected(token, "an operand");
    }
  }

  // True at the end of the expression.
  bool takeOperator(const Token& token) {
    // After the parenthesis of trig( ) only the end may follow, so "trig(1)+2" fails at the "+".
    if (trigClosed_ && token.kind != TokenKind::End) {
      expected(token, "the end of the expression");
    }
    if (isBinary(token.kind)) {
      // In 8-3-2 the second "-" has bound 1 and emits the first: 8 3 Subtract 2 Subtract. In 2^3^2
      // the bound is 7, above every rank, so both powers wait: 2 3 2 Power Power.
      const PendingKind op = binaryOf(token.kind);
      // Equal precedence goes first, which makes an operator left-associative; "^" waits for
      // the "^" after it.
      emitWhile(op == PendingKind::Power ? kPowerPrecedence + 1 : precedence(op));
      pending_.push_back({op});
      expectOperand_ = true;
      return false;
    }
    if (token.kind == TokenKind::Angle) {
      // Left-associative, as the other binary operators.
      emitWhile(kAnglePrecedence);
      pending_.push_back({PendingKind::Angle});
      expectOperand_ = true;
      return false;
    }
    if (token.kind == TokenKind::Degree) {
      // A postfix sign needs no waiting: its operand is already the last value emitted. In 2^30°
      // it thus comes before the pending Power, and it may be repeated because an operator is
      // still expected.
      program_.steps.push_back({Step::Degree, {}, {}});
      return false;
    }
    if (token.kind == TokenKind::Close) {
      close(token);
      return false;
    }
    if (token.kind == TokenKind::Comma) {
      nextArgument(token);
      return false;
    }
    if (beginsLaterFactor(token.kind)) {
      // Emits tighter operators and an earlier implicit product, but leaves "*" and "/" waiting:
      // 1/2pi becomes 1 2 pi Multiply Divide. The token is itself the next operand, so it is taken
      // here and not left to the loop in run().
      emitWhile(kFactorsPrecedence);
      pending_.push_back({PendingKind::Factors});
      takeOperand(token);
      return false;
    }
    // A number right after an operand ends up here, which is how "2 3" is refused.
    if (token.kind != TokenKind::End) expected(token, "an operator");
    if (depth_ > 0) expected(token, "\")\"");
    // With depth_ at 0 no Open is left to stop at, so this empties pending_.
    emitWhile(0);
    return true;
  }

  // Also true after a sign in the exponent, so that the second sign of 2^--3 keeps the exponent's
  // rank.
  bool afterPower() const {
    return !pending_.empty() && (pending_.back().kind == PendingKind::Power ||
                                 pending_.back().kind == PendingKind::ExponentNegate);
  }

  bool afterAngle() const {
    return !pending_.empty() && (pending_.back().kind == PendingKind::Angle ||
                                 pending_.back().kind == PendingKind::AngleNegate);
  }

  // The Call whose parenthesis is the innermost open one, or nullptr.
  Pending* innermostCall() {
    // More than a lookup: this finishes the current argument or group and so brings its Open to
    // the top, with a Call, if there is one, just below. The pointer returned holds only until
    // pending_ changes.
    emitWhile(0);
    if (pending_.size() < 2 || pending_[pending_.size() - 2].kind != PendingKind::Call) {
      return nullptr;
    }
    return &pending_[pending_.size() - 2];
  }

  // Emits no step of its own: log(8,2) leaves 8 and 2 as separate values and only the count goes
  // from 1 to 2. The Open stays for the next argument.
  void nextArgument(const Token& comma) {
    Pending* call = innermostCall();
    if (call == nullptr) {
      fail(comma, "found " + describeToken(comma) +
                      " outside the parentheses of a function, where it separates arguments");
    }
    ++call->arguments;
    expectOperand_ = true;
  }

  void emitOperand(Step kind, std::string_view text) {
    program_.steps.push_back({kind, {}, text});
    expectOperand_ = false;
  }

  // Emits the pending operators down to the innermost open parenthesis that bind at least as
  // tightly as `bound`.
  void emitWhile(int bound) {
    // The test for Open is needed besides the rank: Open has rank 0, so a bound of 0 would
    // otherwise emit it as an operator.
    while (!pending_.empty() && pending_.back().kind != PendingKind::Open &&
           precedence(pending_.back().kind) >= bound) {
      program_.steps.push_back({stepOf(pending_.back().kind), {}, {}});
      pending_.pop_back();
    }
  }

  void call(const Token& name) {
    const Token parenthesis = tokens_.next();
    if (parenthesis.kind != TokenKind::Open) {
      expected(parenthesis, "\"(\" after \"" + std::string(name.text) + "\"");
    }
    // Must go below the Open, where innermostCall looks for it. The count may start at 1 because
    // "sin()" fails for want of an operand.
    pending_.push_back({PendingKind::Call, name});
    open(parenthesis);
  }

  void open(const Token& token) {
    // Tested before the push, so depth_ never exceeds kMaxNesting; plain, function and trig
    // parentheses all count.
    if (depth_ == kMaxNesting) {
      fail(token, "parentheses nested deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    pending_.push_back({PendingKind::Open});
    ++depth_;
    expectOperand_ = true;
  }

  void close(const Token& token) {
    if (depth_ == 0) fail(token, "found \")\" with no \"(\" before it to match");
    if (const Pending* call = innermostCall()) {
      // Only now is the count of arguments known, so the function is chosen here: log(8,2) finds
      // LogBase, log(8) finds Ln.
      const std::optional<ComplexFunction> function =
          findFunction(call->name.text, call->arguments);
      if (!function) {
        fail(call->name, describeToken(call->name) + " takes " +
                             argumentCountsText(call->name.text) + "; found " +
                             std::to_string(call->arguments) +
                             (call->arguments == 1 ? " argument" : " arguments"));
      }
      // Comes before the pops, since `call` points into pending_. The first pop then removes the
      // Open, the second the Call.
      program_.steps.push_back({Step::Function, *function, call->name.text});
      pending_.pop_back();
      pending_.pop_back();
    } else {
      // A plain parenthesis leaves no step; the order of the steps already expresses the grouping.
      pending_.pop_back();
    }
    --depth_;
    // The parenthesis of trig( ) is the outermost one.
    if (program_.trig && depth_ == 0) trigClosed_ = true;
  }

  [[noreturn]] void expected(const Token& token, std::string_view what) {
    fail(token, "found " + describeToken(token) + " where " + std::string(what) + " was expected");
  }

  [[noreturn]] void fail(const Token& token, std::string_view problem) {
    throw ESyntaxError(columnAt(text_, token.offset), problem);
  }

  std::string_view text_;
  Tokenizer tokens_;
  ExpressionProgram program_;
  std::vector<Pending> pending_;
  // Equals the number of Open entries in pending_, so open() and close() must change both
  // together.
  std::size_t depth_ = 0;
  // Starts true, since an expression begins with an operand or a sign.
  bool expectOperand_ = true;
  bool trigClosed_ = false;
};

}  // namespace

// The Parser ends with this call, but the views in the program point into `text`, not into the
// Parser.
ExpressionProgram parseExpression(std::string_view text, char separator) {
  return Parser(text, separator).run();
}

}  // namespace quorvane
