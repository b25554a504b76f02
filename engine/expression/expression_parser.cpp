// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/expression_parser.h"

#include <string>

#include "expression/expression_tokens.h"
#include "expression/syntax_error.h"

namespace quorvane {
namespace {

using Step = ExpressionStep::Kind;

// Operators waiting for their right operand, and open parentheses, as in the classic
// operator-precedence method: an explicit stack in place of recursion, so that deep nesting can
// never exhaust the call stack.
enum class Pending : unsigned char { Open, Negate, Add, Subtract, Multiply, Divide };

int precedence(Pending op) {
  switch (op) {
    case Pending::Open:
      return 0;
    case Pending::Add:
    case Pending::Subtract:
      return 1;
    case Pending::Multiply:
    case Pending::Divide:
      return 2;
    case Pending::Negate:
      return 3;
  }
  return 0;
}

Step stepOf(Pending op) {
  switch (op) {
    case Pending::Negate:
      return Step::Negate;
    case Pending::Add:
      return Step::Add;
    case Pending::Subtract:
      return Step::Subtract;
    case Pending::Multiply:
      return Step::Multiply;
    default:
      return Step::Divide;
  }
}

Pending binaryOf(TokenKind kind) {
  switch (kind) {
    case TokenKind::Plus:
      return Pending::Add;
    case TokenKind::Minus:
      return Pending::Subtract;
    case TokenKind::Times:
      return Pending::Multiply;
    default:
      return Pending::Divide;
  }
}

bool isBinary(TokenKind kind) {
  return kind == TokenKind::Plus || kind == TokenKind::Minus || kind == TokenKind::Times ||
         kind == TokenKind::Divide;
}

class Parser {
 public:
  Parser(std::string_view text, char separator) : text_(text), tokens_(text, separator) {}

  ExpressionProgram run() {
    Token token = tokens_.next();
    if (token.kind == TokenKind::Trig) {
      program_.trig = true;
      const Token parenthesis = tokens_.next();
      if (parenthesis.kind != TokenKind::Open) expected(parenthesis, "\"(\" after \"trig\"");
      open(parenthesis);
      token = tokens_.next();
    }
    for (;; token = tokens_.next()) {
      if (expectOperand_) {
        takeOperand(token);
      } else if (takeOperator(token)) {
        return std::move(program_);
      }
    }
  }

 private:
  void takeOperand(const Token& token) {
    switch (token.kind) {
      case TokenKind::Number:
        return emitOperand(Step::Real, token.text);
      case TokenKind::ImaginaryNumber:
        return emitOperand(Step::Imaginary, token.text.substr(0, token.text.size() - 1));
      case TokenKind::ImaginaryUnit:
        return emitOperand(Step::Unit, {});
      case TokenKind::Ans:
        return emitOperand(Step::Ans, {});
      case TokenKind::Plus:
        return;  // a plus sign changes nothing
      case TokenKind::Minus:
        pending_.push_back(Pending::Negate);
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
    if (trigClosed_ && token.kind != TokenKind::End) {
      expected(token, "the end of the expression");
    }
    if (isBinary(token.kind)) {
      const Pending op = binaryOf(token.kind);
      emitWhile(precedence(op));
      pending_.push_back(op);
      expectOperand_ = true;
      return false;
    }
    if (token.kind == TokenKind::Close) {
      close(token);
      return false;
    }
    if (token.kind != TokenKind::End) expected(token, "an operator");
    if (depth_ > 0) expected(token, "\")\"");
    emitWhile(0);
    return true;
  }

  void emitOperand(Step kind, std::string_view text) {
    program_.steps.push_back({kind, text});
    expectOperand_ = false;
  }

  // Emits the pending operators down to the innermost open parenthesis that bind at least as
  // tightly as `bound`; equal precedence goes first, which makes the operators left-associative.
  void emitWhile(int bound) {
    while (!pending_.empty() && pending_.back() != Pending::Open &&
           precedence(pending_.back()) >= bound) {
      program_.steps.push_back({stepOf(pending_.back()), {}});
      pending_.pop_back();
    }
  }

  void open(const Token& token) {
    if (depth_ == kMaxNesting) {
      fail(token, "parentheses nested deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    pending_.push_back(Pending::Open);
    ++depth_;
  }

  void close(const Token& token) {
    if (depth_ == 0) fail(token, "found \")\" with no \"(\" before it to match");
    emitWhile(0);
    pending_.pop_back();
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
  std::size_t depth_ = 0;
  bool expectOperand_ = true;
  bool trigClosed_ = false;
};

}  // namespace

ExpressionProgram parseExpression(std::string_view text, char separator) {
  return Parser(text, separator).run();
}

}  // namespace quorvane
