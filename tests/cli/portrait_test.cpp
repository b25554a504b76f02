// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot command through the built tool: its PNG read back against the engine's pixels, its
// SVG, its usage errors, and Ctrl+C.

#include "cli/portrait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/expression/parsed_expression.h"
#include "engine/plot/phase_portrait.h"
#include "tests/cli/tool_process.h"

// Runs the plot command in a child process and checks the files it leaves behind. PNG output is
// decoded to RGB bytes and compared with drawPhasePortrait called here for the same expression and
// view; SVG output is searched as text. The fixture's file names begin with one stem holding the
// process id, so a single directory scan tells whether a refused or interrupted run left anything.
// Because runTool waits for the tool to end, interruptedRun spawns it directly and passes on
// environ, which POSIX leaves to the program to declare.
extern char** environ;

namespace quorvane::cli_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(XmlEscaped, QuotesMarkupAndControlCharacters) {
  EXPECT_EQ(cli::xmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
  // XML 1.0 does not allow this control character even as a numeric reference, so it is replaced
  // by U+FFFD, whose UTF-8 bytes are EF BF BD.
  EXPECT_EQ(cli::xmlEscaped("z\x01"), "z\xEF\xBF\xBD");
}

// The RGB pixels of a PNG file, or nothing when it cannot be read.
std::vector<std::uint8_t> readRgbPng(const std::string& path, std::int32_t& width,
                                     std::int32_t& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  // Three bytes per pixel in rows without padding: a 30x20 picture gives 1800 bytes.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  // The sizes are set only after a complete read; on failure the caller's values stay as they
  // were.
  width = static_cast<std::int32_t>(image.width);
  height = static_cast<std::int32_t>(image.height);
  return pixels;
}

std::string fileText(const std::string& path) {
  // Binary mode keeps the bytes exact, which the comparison of two PNG files needs. A file that
  // cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PlotCommand : public ::testing::Test {
 protected:
  void TearDown() override {
    std::filesystem::remove(png_);
    std::filesystem::remove(svg_);
  }
  // Whatever the tool left in the directory under these names, temporary files included.
  std::vector<std::string> filesLeft() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      if (entry.path().filename().string().starts_with(stem_)) {
        names.push_back(entry.path().string());
      }
    }
    return names;
  }
  // The order of these members matters: initialisers run in order of declaration, and png_ and
  // svg_ are built from dir_ and stem_.
  const std::filesystem::path dir_ = std::filesystem::temp_directory_path();
  const std::string stem_ = "quorvane_portrait_" + std::to_string(::getpid());
  const std::string png_ = (dir_ / (stem_ + ".png")).string();
  const std::string svg_ = (dir_ / (stem_ + ".svg")).string();
};

TEST_F(PlotCommand, WritesTheEnginesPixels) {
  const ToolRun run = runTool({"plot", "(z^2-1)/(z^2+1)", "--size", "30x20", "--re", "-2:1", "--im",
                               "-0.5:1.5", "--output", png_});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  std::int32_t width = 0;
  std::int32_t height = 0;
  const std::vector<std::uint8_t> pixels = readRgbPng(png_, width, height);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(height, 20);
  // The view lists the real range, the imaginary range, then width and height, matching --re, --im
  // and --size above.
  EXPECT_EQ(pixels, drawPhasePortrait(ParsedExpression("(z^2-1)/(z^2+1)", {{"z", {}}}, {}),
                                      {-2.0, 1.0, -0.5, 1.5, 30, 20}));
  const std::string first = fileText(png_);
  ASSERT_EQ(runTool({"plot", "(z^2-1)/(z^2+1)", "--size", "30x20", "--re", "-2:1", "--im",
                     "-0.5:1.5", "--output", png_})
                .exitCode,
            0);
  // The same command must give the same file byte for byte, not just the same pixels.
  EXPECT_EQ(fileText(png_), first);
}

TEST_F(PlotCommand, DefaultsToTheSquareOfSide4At512) {
  ASSERT_EQ(runTool({"plot", "7", "--output", png_}).exitCode, 0);
  std::int32_t width = 0;
  std::int32_t height = 0;
  // Default options must match a default-constructed view. The constant 7 also shows that an
  // expression need not mention z.
  EXPECT_EQ(readRgbPng(png_, width, height),
            drawPhasePortrait(ParsedExpression("7", {{"z", {}}}, {}), {}));
  EXPECT_EQ(width, 512);
  EXPECT_EQ(height, 512);
}

TEST_F(PlotCommand, SvgEmbedsThePictureWithTitleAndLabels) {
  ASSERT_EQ(runTool({"plot", "1/(z-i)", "--size", "8x8", "--output", svg_}).exitCode, 0);
  const std::string svg = fileText(svg_);
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
  EXPECT_THAT(svg, HasSubstr("<title>1/(z-i)</title>"));
  // The text after the comma is the base64 form of the eight-byte PNG signature, so the embedded
  // data begins as a real PNG.
  EXPECT_THAT(svg, HasSubstr("href=\"data:image/png;base64,iVBORw0KGgo"));
  // The angle brackets tie each label to a whole text element; without them "2" would also be
  // found inside "-2".
  for (const char* label : {">-2<", ">0<", ">2<", ">-2i<", ">2i<", ">1i<"}) {
    EXPECT_THAT(svg, HasSubstr(label));
  }
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST_F(PlotCommand, ExpressionErrorsNameTheColumnAndWriteNothing) {
  const ToolRun syntax = runTool({"plot", "1+*z", "--output", png_});
  EXPECT_EQ(syntax.exitCode, 1);
  // The message must be the one eval gives for the same text. In "1+*z" the star is the third
  // character, hence column 3.
  EXPECT_EQ(syntax.err, runTool({"eval", "1+*z"}).err);
  EXPECT_THAT(syntax.err, HasSubstr("column 3"));
  const ToolRun unknown = runTool({"plot", "w+z", "--output", png_});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_THAT(unknown.err, HasSubstr("column 1"));
  EXPECT_TRUE(filesLeft().empty());
}

TEST_F(PlotCommand, UsageErrors) {
  // Each pair is added to an otherwise valid command, so it alone causes the refusal. In the last
  // case both ends are finite, yet the span overflows: 1e300 is far larger than the gap between
  // neighbouring doubles near the maximum, about 2e292.
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--size", "8193x1"},
           {"--size", "1x8193"},
           {"--size", "0x5"},
           {"--size", "5"},
           {"--re", "1:1"},
           {"--re", "2:-2"},
           {"--im", "0.5:-0.5"},
           {"--re", "-2"},
           {"--re", "a:b"},
           {"--im", "-1:inf"},
           {"--re", "1,5:2"},
           // The span is beyond the largest double: no place on the axes can be computed.
           {"--re", "-1e308:1e308"},
           {"--im", "-1.7976931348623157e308:1e300"},
       }) {
    std::vector<std::string> args{"plot", "z", "--output", png_};
    args.insert(args.end(), options.begin(), options.end());
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(options);
  }
  EXPECT_EQ(runTool({"plot", "z"}).exitCode, 2);
  EXPECT_EQ(runTool({"plot", "z", "--output", stem_ + ".jpg"}).exitCode, 2);
  // The accepted counterpart: the greatest width and a very narrow but non-empty range must still
  // draw.
  EXPECT_EQ(runTool({"plot", "z", "--size", "8192x1", "--re", "-1e-300:1e-300", "--output", png_})
                .exitCode,
            0);
  // The successful run above left its picture, which has to go before the scan can speak for the
  // refused runs.
  std::filesystem::remove(png_);
  EXPECT_TRUE(filesLeft().empty());
}

TEST_F(PlotCommand, ExpressionMustBeAFunctionOfZ) {
  // These are forms the tool recognises but cannot plot, so they count as usage errors with code
  // 2, unlike the syntax errors above with code 1. The two spaces in the last one check that
  // spacing does not hide a settings line.
  for (const auto& [expression, why] : std::vector<std::pair<std::string, std::string>>{
           {"z=1", "not an assignment to z"},
           {"w = z^2", "not an assignment to w"},
           {"trig(z)", "not a trigonometric form"},
           {"angle deg", "not a settings line"},
           {"form  polar", "not a settings line"},
       }) {
    const ToolRun run = runTool({"plot", expression, "--output", png_});
    EXPECT_EQ(run.exitCode, 2) << expression;
    EXPECT_THAT(run.err, HasSubstr(why)) << expression;
  }
  EXPECT_TRUE(filesLeft().empty());
}

TEST_F(PlotCommand, SvgLabelsOfExtremeRangesAreNumbers) {
  // Ranges at the limits of a double: 5e-324 is the smallest positive value, so a quarter of it
  // rounds to 0; -8e307:8e307 spans 1.6e308, just short of overflow; the last pair differs only
  // from the 13th decimal on.
  for (const char* range :
       {"0:5e-324", "-1e-310:1e-310", "-8e307:8e307", "1e300:1.0000000000001e300"}) {
    const ToolRun run =
        runTool({"plot", "z^2", "--size", "8x8", "--re", range, "--im", range, "--output", svg_});
    ASSERT_EQ(run.exitCode, 0) << range << run.err;
    const std::string svg = fileText(svg_);
    EXPECT_THAT(svg, Not(HasSubstr("nan"))) << range;
    EXPECT_THAT(svg, Not(HasSubstr("inf"))) << range;
  }
}

TEST_F(PlotCommand, FullDiskIsReported) {
  if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", png_);
  const ToolRun run = runTool({"plot", "z", "--size", "64x64", "--output", png_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("Cannot write " + png_ + ": No space left on device"));
  // The link must survive the failed write, neither replaced by a regular file nor removed.
  EXPECT_TRUE(std::filesystem::is_symlink(png_));
}

// Starts the tool, sends SIGINT after half a second and waits for its end, at most `patience`
// (a guard against a drawing that ignores the signal, not a speed target); the wait status, or
// nullopt when it had to be killed.
std::optional<int> interruptedRun(const std::vector<std::string>& words,
                                  std::chrono::seconds patience) {
  std::vector<char*> argv;
  // posix_spawn wants pointers to non-const characters but does not change them. They point into
  // words, which outlives the call, and the list must end with a null pointer.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, QUORVANE_CALC, nullptr, nullptr, argv.data(), environ) != 0) return {};
  // Gives the tool time to get past start-up, so that the signal arrives during the drawing.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(pid, SIGINT);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  // With WNOHANG the call returns 0 while the child is still running, which lets the loop watch
  // the deadline.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // After SIGKILL a blocking wait collects the child, so no zombie process stays behind.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status;
}

TEST_F(PlotCommand, InterruptEndsTheDrawingAndLeavesNoFile) {
  // Many short pixels, and one row of long ones: sin(z) 15,000 times takes some 40 ms a pixel
  // (more under the sanitizers), so that the row of 8192 would take minutes.
  std::string slowPixel = "sin(z)";
  // Counting from 1 makes 15,000 terms with the one already there. At 40 ms a pixel, 8192 pixels
  // take about 328 seconds, far beyond the patience of 20, so the signal must take effect within a
  // row.
  for (int i = 1; i < 15000; ++i) slowPixel += "+sin(z)";
  for (const auto& [expression, size] : std::vector<std::pair<std::string, std::string>>{
           {"sin(z)^z", "8192x8192"}, {slowPixel, "8192x1"}}) {
    const std::optional<int> status =
        interruptedRun({QUORVANE_CALC, "plot", expression, "--size", size, "--output", png_},
                       std::chrono::seconds(20));
    ASSERT_TRUE(status) << size << ": still drawing long after Ctrl+C";
    // The tool must end by the signal itself and not through an ordinary exit code, so that its
    // parent can see it was interrupted.
    ASSERT_TRUE(WIFSIGNALED(*status)) << size;
    EXPECT_EQ(WTERMSIG(*status), SIGINT) << size;
    EXPECT_TRUE(filesLeft().empty()) << size;
  }
}

}  // namespace
}  // namespace quorvane::cli_test
