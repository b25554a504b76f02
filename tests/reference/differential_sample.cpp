// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/differential_sample.h"

#include <bit>
#include <cstdio>

#include "tests/reference/answer_text.h"
#include "tests/reference/implementation_answers.h"
#include "tests/reference/request_generator.h"

namespace quorvane::reference {

namespace {

struct Comparison {
  std::string request;
  std::string engine;
  std::string reference;
};

std::string separatorNote(char separator) {
  return std::string(" with separator '") + separator + "'";
}

std::string quotedReadable(const std::string& text) {
  return "\"" + readable(text) + "\"";
}

// The request is drawn once into a local and both sides get the same text and separator.
// Shortening by quotedReadable touches only the description, not what is read.
Comparison compareReading(RandomSource& random) {
  const ParseRequest r = sampleParseRequest(random);
  return {"read " + quotedReadable(r.text) + separatorNote(r.separator),
          engineReadingAnswer(r.text, r.separator), referenceReadingAnswer(r.text, r.separator)};
}

Comparison comparePrinting(RandomSource& random) {
  const FormatRequest r = sampleFormatRequest(random);
  char value[64];
  // The hex digits identify the double exactly, and 17 significant digits are enough to read the
  // same finite double back. The longest such text takes 43 characters, well within the buffer.
  std::snprintf(value, sizeof value, "%016llX (%.17g)",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(r.value)), r.value);
  return {std::string("print double ") + value + separatorNote(r.separator),
          enginePrintingAnswer(r.value, r.separator),
          referencePrintingAnswer(r.value, r.separator)};
}

Comparison compareArithmetic(RandomSource& random) {
  const ArithmeticRequest r = sampleArithmeticRequest(random);
  const auto& t = r.texts;
  return {"(" + quotedReadable(t[0]) + ", " + quotedReadable(t[1]) + ") " + r.op + " (" +
              quotedReadable(t[2]) + ", " + quotedReadable(t[3]) + ")" + separatorNote(r.separator),
          engineArithmeticAnswer(r), referenceArithmeticAnswer(r)};
}

// Each call draws exactly one request, so the generator's state depends only on the seed, the kind
// and the number of requests before it.
Comparison compareNext(RequestKind kind, RandomSource& random) {
  switch (kind) {
    case RequestKind::Reading:
      return compareReading(random);
    case RequestKind::Printing:
      return comparePrinting(random);
    default:
      return compareArithmetic(random);
  }
}

// The index counts from 0 within one kind. Reaching request #7 again means drawing requests #0 to
// #6 of that kind first, from the same seed.
std::string describeMismatch(std::uint64_t seed, std::size_t index, const Comparison& c) {
  char where[64];
  std::snprintf(where, sizeof where,
                "seed 0x%016llX, request #%zu: ", static_cast<unsigned long long>(seed), index);
  return where + c.request + "\n  engine:    " + readable(c.engine) +
         "\n  reference: " + readable(c.reference);
}

}  // namespace

SampleReport compareSample(RequestKind kind, std::uint64_t seed, std::size_t count,
                           std::size_t stopAfter) {
  RandomSource random(seed);
  SampleReport report;
  // The run ends at whichever limit comes first; with stopAfter 0 nothing is compared.
  while (report.compared < count && report.mismatched < stopAfter) {
    const Comparison c = compareNext(kind, random);
    // The full answers are compared. They are shortened only in describeMismatch, where two long
    // answers that differ in the middle could look alike.
    if (c.engine != c.reference) {
      ++report.mismatched;
      report.shownMismatches.push_back(describeMismatch(seed, report.compared, c));
    }
    // Counted after the mismatch is described, so that report.compared still serves as the index
    // of the current request: a mismatch on the first one is #0 and leaves compared at 1.
    ++report.compared;
  }
  return report;
}

}  // namespace quorvane::reference
