// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/expression_tokens.h"

#include <cstdio>

#include "engine/expression/character_names.h"
#include "engine/expression/expression_names.h"
#include "engine/number_text/character_class.h"
#include "engine/number_text/utf8.h"

namespace quorvane {
namespace {

// Cuts an expression into tokens on demand, with position_ as the only state that moves. next()
// skips blanks, then lets the first byte choose between a number, a name and a sign, and each path
// leaves position_ just past what it took. A token's text is a view into the expression, so the
// characters must outlive the tokens. describeToken() works from a finished token alone and words
// it for an error message.
constexpr std::size_t kQuotedLength = 32;

// Unknown is not final here: next() takes it as the cue to try typesetKind() on the whole
// character.
TokenKind symbolKind(char c) {
  switch (c) {
    case '+':
      return TokenKind::Plus;
    case '-':
      return TokenKind::Minus;
    case '*':
      return TokenKind::Times;
    case '/':
      return TokenKind::Divide;
    case '^':
      return TokenKind::Power;
    case '=':
      return TokenKind::Assign;
    case '(':
      return TokenKind::Open;
    case ')':
      return TokenKind::Close;
    case ',':
    case ';':
      return TokenKind::Comma;
    default:
      return TokenKind::Unknown;
  }
}

// The word is compared whole, and the fixed words come before the tables, so "i" is the imaginary
// unit whatever the tables hold.
TokenKind nameKind(std::string_view name) {
  if (name == "i" || name == "j") return TokenKind::ImaginaryUnit;
  if (name == "ans") return TokenKind::Ans;
  if (name == "trig") return TokenKind::Trig;
  if (findFunction(name)) return TokenKind::Function;
  if (findConstant(name)) return TokenKind::Constant;
  return TokenKind::Name;
}

// What qalc and typeset text print for the operators, and the letter pi.
TokenKind typesetKind(std::string_view character) {
  if (character == "\xE2\x88\x92") return TokenKind::Minus;
  if (character == "\xC3\x97" || character == "\xC2\xB7") return TokenKind::Times;
  if (character == "\xC3\xB7") return TokenKind::Divide;
  if (character == "\xC2\xB0") return TokenKind::Degree;
  if (character == "\xE2\x88\xA0") return TokenKind::Angle;
  // The same table that nameKind() asks, for a constant whose character does not start a name.
  if (findConstant(character)) return TokenKind::Constant;
  return TokenKind::Unknown;
}

// A line break is not blank, so it goes on to be classified like other bytes.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The length of the UTF-8 sequence that starts at text[0], or 1 when it is not a whole one.
std::size_t characterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // A lead byte of 0xE2 gives 3. A stray continuation byte (0x80 to 0xBF) gives 1.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    // Continuation bytes have the bits 10xxxxxx. On a mismatch only the lead byte is taken, so the
    // character after a broken sequence is still read.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Needs a non-empty text. A lone byte of 0x80 or more is not printable, while a longer text passes
// unchecked.
bool isPrintable(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  return text.size() > 1 || (lead >= 0x20 && lead < 0x7F);
}

// At most kQuotedLength bytes, never cutting a UTF-8 sequence in two.
std::string_view shortened(std::string_view text) {
  if (text.size() <= kQuotedLength) return text;
  // text[end] is the first byte left out; if it is a continuation byte, the cut moves back to its
  // lead. With a three-byte character at bytes 30 to 32, end goes 32, 31, 30.
  std::size_t end = kQuotedLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

Token Tokenizer::next() {
  while (position_ < text_.size() && isBlank(text_[position_])) ++position_;
  const std::size_t start = position_;
  // Must come before text_[start] is read. The offset equals the text's length, so an error can
  // point just past the last character.
  if (start == text_.size()) return {TokenKind::End, {}, start};
  const char c = text_[start];
  // The separator is looked at first: whatever byte it is, it belongs to a number.
  if (isAsciiDigit(c) || c == separator_) return number(start);
  if (isNameStart(c)) return name(start);
  TokenKind kind = symbolKind(c);
  if (kind == TokenKind::Unknown) {
    const std::size_t length = characterLength(text_.substr(start));
    kind = typesetKind(text_.substr(start, length));
    position_ += length;
  } else {
    ++position_;
  }
  return {kind, text_.substr(start, position_ - start), start};
}

// Unlike the loop in number(), this stops at a separator, so an exponent holds digits only.
std::size_t Tokenizer::skipDigits(std::size_t from) const {
  while (from < text_.size() && isAsciiDigit(text_[from])) ++from;
  return from;
}

Token Tokenizer::number(std::size_t start) {
  std::size_t end = start;
  while (end < text_.size() && (isAsciiDigit(text_[end]) || text_[end] == separator_)) ++end;
  // end moves past the "e" only once a digit is found. For "2e+", digits reaches 3, the text's
  // end, so end stays 1 and the number is "2".
  if (end < text_.size() && (text_[end] == 'E' || text_[end] == 'e')) {
    std::size_t digits = end + 1;
    if (digits < text_.size() && (text_[digits] == '+' || text_[digits] == '-')) ++digits;
    if (digits < text_.size() && isAsciiDigit(text_[digits])) end = skipDigits(digits);
  }
  // "2i" is imaginary, "2in" is the number 2 followed by the name "in".
  const bool imaginary = end < text_.size() && (text_[end] == 'i' || text_[end] == 'j') &&
                         (end + 1 == text_.size() || !isNameCharacter(text_[end + 1]));
  position_ = imaginary ? end + 1 : end;
  return {imaginary ? TokenKind::ImaginaryNumber : TokenKind::Number,
          text_.substr(start, position_ - start), start};
}

Token Tokenizer::name(std::size_t start) {
  std::size_t end = start;
  while (end < text_.size() && isNameCharacter(text_[end])) ++end;
  position_ = end;
  const std::string_view word = text_.substr(start, end - start);
  return {nameKind(word), word, start};
}

std::string describeToken(const Token& token) {
  // Tested first because an End token's text is empty and isPrintable() reads its first byte.
  if (token.kind == TokenKind::End) return "the end of the expression";
  if (!isPrintable(token.text)) {
    char byte[16];
    std::snprintf(byte, sizeof byte, "byte 0x%02X", static_cast<unsigned char>(token.text[0]));
    return byte;
  }
  // The lengths must agree, so only a token that is a single character is described by code point;
  // a longer name that merely begins with a look-alike is quoted.
  if (const std::optional<Utf8Character> character = firstUtf8Character(token.text);
      character && character->length == token.text.size()) {
    if (const std::optional<std::string_view> name = lookAlikeName(character->code)) {
      return codePointText(character->code) + " (" + std::string(*name) + ")";
    }
  }
  const std::string_view shown = shortened(token.text);
  return "\"" + std::string(shown) + (shown.size() < token.text.size() ? "...\"" : "\"");
}

}  // namespace quorvane
