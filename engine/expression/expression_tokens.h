// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tokens of an expression, read left to right one at a time. Spaces and tabs between tokens
// are skipped; every other byte belongs to a token.
//
// A number is a run in the shape of a number text: digits and decimal separators, then an
// exponent: "E" or "e" followed by digits or by a sign and digits. An "E" or "e" not followed so
// is no part of the number ("2e" is the number 2 and the name "e"). The run is only delimited
// here; whether it is a number at all (a second separator, an exponent too long) is for
// numberFromText to judge, so the language reads the texts that an operand field reads. A number
// immediately followed by the name "i" or "j" is an imaginary number. Names are a letter or "_"
// followed by letters, digits and "_"; expression_names.h says which are functions and constants,
// and "i" and "j", "ans" and "trig" have their own kinds. The typeset signs U+2212, U+00D7, U+00B7
// and U+00F7 read as "-", "*", "*" and "/", and the letter U+03C0 as the constant pi; the degree
// sign U+00B0 and the angle sign U+2220 are tokens of their own, and "," and ";" separate a
// function's arguments (whichever of them is the decimal separator belongs to numbers instead). A
// byte that starts no token is an Unknown token of one character (a whole UTF-8 sequence when it is
// one).
//
// Reading a token takes time linear in its length and allocates nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

enum class TokenKind {
  Number,
  ImaginaryNumber,  // the text ends in its "i" or "j"
  ImaginaryUnit,
  Ans,
  Trig,
  Function,
  Constant,
  Name,  // any other name: a variable, or unknown
  Plus,
  Minus,
  Times,
  Divide,
  Power,
  Degree,  // the postfix U+00B0
  Angle,   // U+2220, between a modulus and an angle
  Comma,   // between a function's arguments
  Assign,
  Open,
  Close,
  End,
  Unknown,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string_view text;
  std::size_t offset = 0;  // where the token begins in the expression
};

class Tokenizer {
 public:
  Tokenizer(std::string_view text, char separator) : text_(text), separator_(separator) {}
  // The next token; End at the end of the text, again and again.
  Token next();

 private:
  Token number(std::size_t start);
  Token name(std::size_t start);
  std::size_t skipDigits(std::size_t from) const;

  std::string_view text_;
  char separator_;
  std::size_t position_ = 0;
};

// How an error message names a token: "the end of the expression", the token in quotes (at most
// 32 bytes of it, then "..."), "byte 0xNN" for a byte that is not printable, or the code point and
// name of a character that looks like another or like nothing (character_names.h).
std::string describeToken(const Token& token);

}  // namespace quorvane
