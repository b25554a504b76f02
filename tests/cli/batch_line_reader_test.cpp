// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-written reader of batch lines against the JSON parser: whichever of them reads a
// line, the answer must be the same byte for byte, error messages included. Every line is
// answered both ways by the same answerer, and each answer must read exactly as nlohmann's
// serializer writes it.

#include "cli/batch_line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_protocol.h"

namespace quorvane::cli {
namespace {

// Lines the hand-written reader takes itself, good requests and bad ones; without them the
// comparison below could pass with a reader that declines everything.
const std::vector<std::string> kPlainLines = {
    R"({"op":"add","texts":["1","2","3","4"]})",
    R"({"op":"div","texts":["1","2","0","0"]})",
    R"( { "op" : "mul" , "texts" : [ "1.5" , "-2" , "3E300" , "4E300" ] } )",
    "{\t\"op\":\"sub\",\n\"texts\":[\"1\",\"2\",\"3\",\"4\"]}\r",
    R"({"texts":["1,5","2","3","4"],"op":"add","separator":","})",
    R"({"op":"parse","text":"0.1"})",
    R"({"op":"parse","text":"1E4932"})",
    R"({"op":"parse","text":"'x'"})",
    R"({"op":"format","double":"3FF8000000000000"})",
    R"({"op":"format","double":"fff0000000000000"})",
    R"({"op":"trig","texts":["1","-1"]})",
    R"({"op":"draw","width":9,"height":9,"texts":["1","2","-3","1"]})",
    R"({"op":"draw","width":321,"height":273,"texts":["0","0","1E18","0"]})",
    R"({"op":"draw","width":-5,"height":0,"texts":["1","2","3","4"]})",
    R"x({"op":"eval","text":"(1+2i)*(3-4i)"})x",
    R"x({"op":"eval","text":"trig(1+i)"})x",
    R"({"separator":",","op":"eval","text":"1,5*2"})",
    R"({"op":"eval","text":"1+"})",
    R"({})",
    R"({"op":"pow"})",
    R"({"op":1})",
    R"({"texts":["1","2","3","4"]})",
    R"({"op":"add","texts":["1","2","3"]})",
    R"({"op":"add","texts":[]})",
    R"({"op":"add","texts":"1234"})",
    R"({"op":"add","texts":["1","2","3","4"],"text":"1"})",
    R"({"op":"parse","text":["1"]})",
    R"({"op":"parse","text":0})",
    R"({"op":"format","double":"3ff8"})",
    R"({"op":"format","double":-12})",
    R"({"op":"draw","width":999999999,"height":"9","texts":["1","2","3","4"]})",
    R"({"op":"draw","width":1,"texts":["1","2","3","4"]})",
    R"({"op":"add","texts":["1","2","3","4"],"separator":"ab"})",
    R"({"op":"add","texts":["1","2","3","4"],"separator":5})",
    R"({"op":"add","texts":["1","2","3","4"],"separator":"5"})",
};

// Lines that are the parser's: escapes, other white space, repeated names, other JSON values,
// numbers at and beyond the limits, other bytes, broken JSON.
const std::vector<std::string> kParserLines = {
    R"({"op":"parse","text":"\u0031\u002e5"})",
    R"({"op":"pars\u0065","text":"1"})",
    R"({"op":"parse","text":"1\"2\\3\/"})",
    R"({"op":"parse","text":"\u0001\u001f\u007f\n\t\b\f\r\u00e9"})",
    R"({"op":"parse","text":"\u0000"})",
    R"({"op":"parse","text":"\ud800"})",
    "{\"op\":\"parse\",\"text\":\"1,5\xe2\x82\xac\",\"separator\":\",\"}",
    "{\"op\":\"parse\",\"text\":\"1\xff\"}",
    "\xef\xbb\xbf{\"op\":\"parse\",\"text\":\"1\"}",
    "{\"op\":\"parse\",\"text\":\"1\"}\f",
    "{\"op\":\"parse\",\v\"text\":\"1\"}",
    std::string("{\"op\":\"parse\",\"text\":\"1\"}\0", 26),
    R"({"op":"add","op":"sub","texts":["1","2","3","4"]})",
    R"({"op":"add","texts":[1],"texts":["1","2","3","4"]})",
    R"({"op":"add","texts":["1","2","3","4"],"texts":"x"})",
    R"({"op":null})",
    R"({"op":["add"]})",
    R"({"op":"add","texts":[1,2,3,4]})",
    R"({"op":"add","texts":["1","2","3",true]})",
    R"({"op":"add","texts":[["1"],"2","3","4"]})",
    R"({"op":"add","texts":["1","2","3","4"],"extra":{"a":[1,null,false]}})",
    R"({"op":"add","texts":["1","2","3","4"],"separator":null})",
    R"({"op":"format","double":1e400})",
    R"({"op":"draw","width":1.0,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":2147483647,"height":-2147483648,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":2147483648,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":9,"height":-2147483649,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":1000000000,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":-0,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":09,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":9e0,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":-,"height":9,"texts":["1","2","3","4"]})",
    R"({"op":"draw","width":18446744073709551616,"height":9,"texts":["1","2","3","4"]})",
    R"({'op':'add'})",
    R"({"op":"add",})",
    R"({"op":"add" "texts":["1","2","3","4"]})",
    R"({"op":"add","texts":["1","2","3","4",]})",
    R"({"op":"add","texts":["1","2","3","4"]}{})",
    R"({"op":"add","texts":["1","2","3","4"]} x)",
    R"({"op":"add","texts":["1","2","3","4"])",
    R"({"op":"add)",
    R"([])",
    R"("add")",
    "42",
    "",
    " ",
    "{",
    "}",
};

// The answers to `line` through both readers, and the checks that hold for each.
void expectSameAnswers(LineAnswerer& answerer, const std::string& line) {
  const std::string viaParser(answerer.answer(line, LineReader::JsonOnly));
  const std::string viaReader(answerer.answer(line, LineReader::PlainFirst));
  EXPECT_EQ(viaReader, viaParser) << "line: " << line;
  ASSERT_TRUE(Json::accept(viaReader)) << viaReader;
  EXPECT_EQ(Json::parse(viaReader).dump(-1, ' ', false, Json::error_handler_t::replace), viaReader)
      << "not written as nlohmann writes it";
}

TEST(PlainBytes, EndAtTheFirstByteThatIsNotPlain) {
  // Every byte value at every place of the first words and of the tail, in texts of plain
  // bytes that span a word boundary.
  for (std::size_t size : {1u, 7u, 8u, 9u, 16u, 21u}) {
    for (std::size_t at = 0; at < size; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text(size, 'a');
        text[at] = static_cast<char>(byte);
        const bool plain = byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
        ASSERT_EQ(plainPrefixLength(text), plain ? size : at) << size << " " << at << " " << byte;
      }
    }
  }
  EXPECT_EQ(plainPrefixLength(""), 0u);
  // A second byte that is not plain, after the first, in the same word.
  EXPECT_EQ(plainPrefixLength("ab\"\x01\xff\\cdefgh"), 2u);
}

TEST(BatchLineReader, TakesThePlainLinesItself) {
  RequestFields fields;
  for (const std::string& line : kPlainLines) {
    EXPECT_TRUE(readPlainRequestLine(line, fields)) << line;
  }
}

TEST(BatchLineReader, AnswersEveryLineAsTheParserDoes) {
  LineAnswerer answerer(NumberFormat{});
  for (const std::string& line : kPlainLines) expectSameAnswers(answerer, line);
  for (const std::string& line : kParserLines) expectSameAnswers(answerer, line);
}

// A request at the member limit is the reader's; one member more is refused by the parser's pass
// of the limits, whichever reader comes first.
TEST(BatchLineReader, KeepsTheMemberLimitAsTheParserDoes) {
  const auto withMembers = [](int count) {
    std::string line = R"({"op":"parse")";
    for (int i = 1; i < count; ++i) line += ",\"m" + std::to_string(i) + "\":\"x\"";
    return line + "}";
  };
  RequestFields fields;
  EXPECT_TRUE(readPlainRequestLine(withMembers(kMostMembers), fields));
  EXPECT_FALSE(readPlainRequestLine(withMembers(kMostMembers + 1), fields));
  LineAnswerer answerer(NumberFormat{});
  expectSameAnswers(answerer, withMembers(kMostMembers));
  expectSameAnswers(answerer, withMembers(kMostMembers + 1));
  EXPECT_EQ(answerer.answer(withMembers(kMostMembers + 1)),
            R"({"ok":false,"error":"request","message":"an object holds at most 64 members"})");
}

// Every line one edit away from a request: each prefix (a truncated line), and each byte
// deleted, replaced by or preceded by one of the bytes that matter to JSON.
std::vector<std::string> editsOf(const std::string& base) {
  const std::string bytes(" \t\r\"\\,:[]{}0129-.eEnx\x01\xc3\xff\0", 25);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= base.size(); ++at) {
    lines.push_back(base.substr(0, at));
    if (at < base.size()) lines.push_back(base.substr(0, at) + base.substr(at + 1));
    for (const char byte : bytes) {
      lines.push_back(base.substr(0, at) + byte + base.substr(at));
      if (at < base.size()) lines.push_back(base.substr(0, at) + byte + base.substr(at + 1));
    }
  }
  return lines;
}

TEST(BatchLineReader, AnswersEditedLinesAsTheParserDoes) {
  const std::vector<std::string> bases = {
      R"({"op":"div","texts":["1.5","-2","3E2","4"],"separator":"."})",
      R"({"op":"parse","text":"12.5"})",
      R"({"op":"format","double":"3ff8000000000000"})",
      R"({"op":"trig","texts":["1","2"]})",
      R"({"op":"draw","width":19,"height":-7,"texts":["1","2","-3","1"]})",
      R"x({"op":"eval","text":"2*(1+i)"})x",
  };
  LineAnswerer answerer(NumberFormat{});
  RequestFields fields;
  std::size_t readPlainly = 0;
  std::size_t lineCount = 0;
  for (const std::string& base : bases) {
    for (const std::string& line : editsOf(base)) {
      expectSameAnswers(answerer, line);
      if (readPlainRequestLine(line, fields)) ++readPlainly;
      ++lineCount;
    }
  }
  // Both readers have had their share of the edited lines.
  EXPECT_GT(readPlainly, 0u);
  EXPECT_LT(readPlainly, lineCount);
}

}  // namespace
}  // namespace quorvane::cli
