// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/character_names.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace quorvane {
namespace {

// Answers questions about single code points from one constant table, which a binary search reads
// and nothing changes at run time. The name lookup and the blank test both go through that search
// and differ only in the field they return. Formatting a code point as text does not consult the
// table, so it works for a character that has no entry.
struct LookAlike {
  char32_t code;
  // Views a string literal, so a name handed out stays valid for the whole run.
  std::string_view name;
  // True for spaces and characters without a glyph, false for those that show a visible sign.
  bool blank;
};

// Sorted by code. The spaces and the characters without a glyph, then those that mimic the
// expression language's operators, brackets and separator. The multiplication sign, the middle
// dot, the division sign and the minus sign U+2212 are not here: the language reads them.
constexpr LookAlike kLookAlikes[] = {
    {0x00A0, "no-break space", true},
    {0x00AD, "soft hyphen", true},
    {0x1680, "ogham space mark", true},
    {0x180E, "mongolian vowel separator", true},
    {0x2000, "en quad", true},
    {0x2001, "em quad", true},
    {0x2002, "en space", true},
    {0x2003, "em space", true},
    {0x2004, "three-per-em space", true},
    {0x2005, "four-per-em space", true},
    {0x2006, "six-per-em space", true},
    {0x2007, "figure space", true},
    {0x2008, "punctuation space", true},
    {0x2009, "thin space", true},
    {0x200A, "hair space", true},
    {0x200B, "zero width space", true},
    {0x200C, "zero width non-joiner", true},
    {0x200D, "zero width joiner", true},
    {0x200E, "left-to-right mark", true},
    {0x200F, "right-to-left mark", true},
    {0x2010, "hyphen", false},
    {0x2011, "non-breaking hyphen", false},
    {0x2012, "figure dash", false},
    {0x2013, "en dash", false},
    {0x2014, "em dash", false},
    {0x2015, "horizontal bar", false},
    {0x2028, "line separator", true},
    {0x2029, "paragraph separator", true},
    {0x202A, "left-to-right embedding", true},
    {0x202B, "right-to-left embedding", true},
    {0x202C, "pop directional formatting", true},
    {0x202D, "left-to-right override", true},
    {0x202E, "right-to-left override", true},
    {0x202F, "narrow no-break space", true},
    {0x2044, "fraction slash", false},
    {0x205F, "medium mathematical space", true},
    {0x2060, "word joiner", true},
    {0x2061, "function application", true},
    {0x2062, "invisible times", true},
    {0x2063, "invisible separator", true},
    {0x2064, "invisible plus", true},
    {0x2066, "left-to-right isolate", true},
    {0x2067, "right-to-left isolate", true},
    {0x2068, "first strong isolate", true},
    {0x2069, "pop directional isolate", true},
    {0x2215, "division slash", false},
    {0x2217, "asterisk operator", false},
    {0x2219, "bullet operator", false},
    {0x3000, "ideographic space", true},
    {0xFE63, "small hyphen-minus", false},
    {0xFEFF, "zero width no-break space", true},
    {0xFF08, "fullwidth left parenthesis", false},
    {0xFF09, "fullwidth right parenthesis", false},
    {0xFF0A, "fullwidth asterisk", false},
    {0xFF0B, "fullwidth plus sign", false},
    {0xFF0C, "fullwidth comma", false},
    {0xFF0D, "fullwidth hyphen-minus", false},
    {0xFF0E, "fullwidth full stop", false},
    {0xFF0F, "fullwidth solidus", false},
};

// The binary search below needs ascending codes, so an entry added out of order stops the build.
static_assert(std::is_sorted(std::begin(kLookAlikes), std::end(kLookAlikes),
                             [](const LookAlike& a, const LookAlike& b) {
                               // Equal neighbours pass this check; the search would then find only
                               // the first of them.
                               return a.code < b.code;
                             }));

// Gives a pointer into the static table, or null when the code has no entry.
const LookAlike* findLookAlike(char32_t code) {
  const auto* found =
      std::lower_bound(std::begin(kLookAlikes), std::end(kLookAlikes), code,
                       [](const LookAlike& entry, char32_t wanted) { return entry.code < wanted; });
  // The search stops at the first code not below the wanted one, so the entry must still be
  // compared: U+2016 lands on U+2028 and gives null. A code above U+FF0F lands on the end, which
  // must be ruled out before it is dereferenced.
  return found != std::end(kLookAlikes) && found->code == code ? found : nullptr;
}

}  // namespace

std::optional<std::string_view> lookAlikeName(char32_t code) {
  const LookAlike* found = findLookAlike(code);
  if (found == nullptr) return std::nullopt;
  return found->name;
}

// False has two meanings: U+2013 is listed but visible, while a plain letter is not listed at all.
bool isBlankLookAlike(char32_t code) {
  const LookAlike* found = findLookAlike(code);
  return found != nullptr && found->blank;
}

std::string codePointText(char32_t code) {
  // Room for the longest result: two characters of prefix, eight hex digits for a 32-bit value and
  // the closing NUL make 11.
  char text[16];
  // The width of four is a minimum: 0xA0 is padded to U+00A0, while 0x1F600 keeps its five digits.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

}  // namespace quorvane
