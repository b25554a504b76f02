// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain commands through the built tool: output, standard error and exit code.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

using ::testing::HasSubstr;

struct PlainCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string err;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlainCase& c, std::ostream* os) {
  *os << c.name;
}

class PlainCommand : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainCommand, PrintsAndExitsAsSpecified) {
  const PlainCase& c = GetParam();
  const ToolRun run = runTool(c.args);
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

const PlainCase kPlainCases[] = {
    {"Add", {"add", "1", "2", "3", "4"}, 0, "4 6\n", ""},
    {"Subtract", {"sub", "1", "2", "3", "4"}, 0, "-2 -2\n", ""},
    {"Multiply", {"mul", "1", "2", "3", "4"}, 0, "-5 10\n", ""},
    {"Divide", {"div", "1", "2", "3", "4"}, 0, "0.44 0.08\n", ""},
    {"ProductsStayExtended",
     {"mul", "1.00000000093132257", "1", "0.999999999068677425", "1"},
     0,
     "-8.67361737988404E-19 2\n",
     ""},
    // Negative numbers are operands, not options, whatever follows the minus.
    {"NegativeOperands", {"sub", "-1", "-2.5", "-.5", "-1e5"}, 0, "-0.5 99997.5\n", ""},
    {"NegativeOperandsAfterMarker", {"add", "--", "-1", "-2", "-3", "-4"}, 0, "-4 -6\n", ""},
    {"SpacesKeptInOperand", {"add", " 12  ", "0", "0", "0"}, 0, "12 0\n", ""},
    {"SeparatorOption",
     {"--decimal-separator", ",", "add", "0,5", "0", "1,25", "0"},
     0,
     "1,75 0\n",
     ""},
    // Errors: the message with its full stop on standard error, nothing on standard output.
    {"InvalidOp", {"div", "0", "0", "0", "0"}, 1, "", "Invalid floating point operation.\n"},
    {"ZeroDivide", {"div", "1", "0", "1E-200", "0"}, 1, "", "Floating point division by zero.\n"},
    {"Overflow", {"add", "1E308", "0", "1E308", "0"}, 1, "", "Floating point overflow.\n"},
    {"StoreOverflowBeforeLaterBadText",
     {"add", "1E400", "x", "0", "0"},
     1,
     "",
     "Floating point overflow.\n"},
    {"ConvertError",
     {"add", "1", "2", "3", "x"},
     1,
     "",
     "'x' is not a valid floating point value.\n"},
    {"EmptyText", {"add", "", "0", "0", "0"}, 1, "", "'' is not a valid floating point value.\n"},
    {"CommaWithoutSeparatorOption",
     {"add", "0,5", "0", "0", "0"},
     1,
     "",
     "'0,5' is not a valid floating point value.\n"},
    // Texts that look like options reach the engine, which refuses them.
    {"OptionLikeOperand",
     {"add", "-abc", "0", "0", "0"},
     1,
     "",
     "'-abc' is not a valid floating point value.\n"},
    {"HelpFlagAsLaterOperand",
     {"add", "1", "-h", "3", "4"},
     1,
     "",
     "'-h' is not a valid floating point value.\n"},
    {"LongOptionAfterMarker",
     {"add", "--", "--batch", "0", "0", "0"},
     1,
     "",
     "'--batch' is not a valid floating point value.\n"},
    {"MarkerAsOperand",
     {"add", "--", "--", "0", "0", "0"},
     1,
     "",
     "'--' is not a valid floating point value.\n"},
    {"Version", {"--version"}, 0, "quorvane-calc 1.0.0\n", ""},
    {"ShortVersion", {"-v"}, 0, "quorvane-calc 1.0.0\n", ""},
    // Words that begin with no command are expressions, as after eval.
    {"ExpressionsWithoutCommand", {"1+2", "ans*2"}, 0, "3\n6\n", ""},
    // parse and format are ops of the batch only: on the command line, names in an expression.
    {"BatchOnlyOpIsAnExpression",
     {"parse", "1"},
     1,
     "",
     "Syntax error at column 1: \"parse\" is an unknown name.\n"},
    {"ExpressionsAfterSeparator",
     {"--decimal-separator", ",", "1,5+i", "-2"},
     0,
     "1,5+1i\n-2\n",
     ""},
    {"NegativeFirstExpression", {"-1+2", "-.5", "-(1+i)"}, 0, "1\n-0.5\n-1-1i\n", ""},
    {"MarkerBeforeExpressions", {"--", "-i", "-2"}, 0, "-1i\n-2\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlainCommand, ::testing::ValuesIn(kPlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Usage errors: exit code 2, a message on standard error (worded by the argument parser, so only
// its gist is checked), nothing on standard output.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* errMentions;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class UsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, ExitsWithTwo) {
  const UsageCase& c = GetParam();
  const ToolRun run = runTool(c.args);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr(c.errMentions));
}

const UsageCase kUsageCases[] = {
    // Without a command the tool reads expressions; eval needs at least one.
    {"EvalWithoutExpression", {"eval"}, "one or more operands"},
    {"TooFewOperands", {"add", "1", "2", "3"}, "4 operands"},
    {"TooManyOperands", {"div", "1", "2", "3", "4", "5"}, "4 operands"},
    {"TooFewAfterMarker", {"mul", "--", "1"}, "4 operands"},
    // An option of the tool after the command gets the hint that options go before it.
    {"OptionAfterOperands",
     {"add", "1", "2", "3", "4", "--batch"},
     "options go before the command"},
    {"SeparatorAfterCommand",
     {"add", "--decimal-separator", ",", "1", "2", "3", "4"},
     "as in quorvane-calc --decimal-separator C add ..."},
    {"UnknownOption", {"--precise", "add", "1", "2", "3", "4"}, "--precise"},
    {"LongSeparator", {"--decimal-separator", ",,", "add", "1", "2", "3", "4"}, "one byte"},
    {"EmptySeparator", {"--decimal-separator", "", "add", "1", "2", "3", "4"}, "one byte"},
    // Bytes that numbers already use, or that cannot be seen, named in the message.
    {"DigitSeparator",
     {"--decimal-separator", "5", "add", "1", "2", "3", "4"},
     "\"5\" cannot be the decimal separator"},
    {"ExponentSeparator",
     {"--decimal-separator", "e", "add", "1", "2", "3", "4"},
     "\"e\" cannot be the decimal separator"},
    // Nor one that expressions use: under "i", 3i would answer 3; under "/", 6/3 would be 6.3.
    {"ImaginaryUnitSeparator",
     {"--decimal-separator", "i", "eval", "3i"},
     "\"i\" cannot be the decimal separator"},
    {"DivisionSeparator",
     {"--decimal-separator", "/", "eval", "6/3"},
     "\"/\" cannot be the decimal separator"},
    {"SpaceSeparator",
     {"--decimal-separator", " ", "add", "1", "2", "3", "4"},
     "\"\\x20\" cannot be the decimal separator"},
    {"EscapeSeparator",
     {"--decimal-separator", "\x1b", "add", "1", "2", "3", "4"},
     "\"\\x1b\" cannot be the decimal separator"},
    {"HighByteSeparator",
     {"--decimal-separator", "\xb7", "add", "1", "2", "3", "4"},
     "\"\\xb7\" cannot be the decimal separator"},
    {"BatchWithCommand", {"--batch", "add", "1", "2", "3", "4"}, "--batch"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UsageError, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A word that is no command and no expression is shown the expression's error: the usage error
// of old, exit code 2, would tell a mistyped command from a mistyped expression only by guessing.
TEST(WordWithoutCommand, IsAnExpressionError) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"pow", "1", "2"},
        std::vector<std::string>{"--decimal-separator", ",", "Div", "1", "2", "3", "4"}}) {
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("column 1"));
  }
}

TEST(Help, DocumentsCommandsAndBatchProtocol) {
  const ToolRun run = runTool({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* mentioned : {"add", "sub", "mul", "div", "--batch", "--decimal-separator",
                                R"("op":"parse")", R"("op":"format")", R"("separator":"C")", "eval",
                                R"("op":"eval")", "(1+2i)/(3+4i)", "trig(", "ans"}) {
    EXPECT_THAT(run.out, HasSubstr(mentioned));
  }
}

TEST(Help, OfACommandNamesItsOperands) {
  const ToolRun run = runTool({"div", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("RE1 IM1 RE2 IM2"));
}

// The expressions' settings in every mode: the options for eval and for a pipe, and the settings
// lines of a pipe, which hold for the lines after them; a wrong value is an error of its line.
TEST(ExpressionSettings, OptionsAndSettingsLines) {
  const ToolRun eval = runTool({"--angle", "deg", "--form=polar", "eval", "asin(0.5)", "-1"});
  EXPECT_EQ(eval.out, "30∠0°\n1∠180°\n");
  EXPECT_EQ(eval.exitCode, 0);
  const ToolRun word = runTool({"--imaginary", "j", "(1+2j)*j"});
  EXPECT_EQ(word.out, "-2+1j\n");
  const ToolRun pipe = runTool({"--form", "exp"},
                               "3+4i\nangle deg\nform polar\n3+4i\nimaginary j\nform rect\n"
                               "1+2i\nangle grad\nsin(30)\n");
  EXPECT_EQ(pipe.out, "5e^(0.927295218001612i)\n5∠53.130102354156°\n1+2j\n0.5\n");
  EXPECT_EQ(pipe.err, "line 8: angle takes deg or rad, not \"grad\".\n");
  EXPECT_EQ(pipe.exitCode, 1);
  const ToolRun wrong = runTool({"--form", "round", "1"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.err.find("--form"), std::string::npos) << wrong.err;
}

// The settings are eval's own options too: after the command they win over those before it, and
// a wrong value there is a usage error that names the option and its values.
TEST(ExpressionSettings, AsEvalOptions) {
  const ToolRun own =
      runTool({"--angle", "rad", "eval", "sin(30)", "--angle", "deg", "--imaginary", "j", "2j"});
  EXPECT_EQ(own.out, "0.5\n2j\n");
  EXPECT_EQ(own.exitCode, 0);
  const ToolRun wrong = runTool({"eval", "--imaginary", "k", "1"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_THAT(wrong.err, HasSubstr("--imaginary: takes i or j"));
  EXPECT_EQ(wrong.out, "");
}

}  // namespace
}  // namespace quorvane::cli_test
