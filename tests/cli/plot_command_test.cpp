// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trig and draw commands through the built tool: output, standard error, exit code, and the
// PNG picture, read back and compared pixel for pixel with the engine's bitmap of the same click.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/plot/canvas.h"
#include "engine/plot/draw_click.h"
#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

using ::testing::HasSubstr;

// Starts the built tool through runTool and judges it by the ToolRun that comes back. Listings are
// split into lines so that operations can be counted and looked up by position, while pictures are
// decoded by readPng and compared with engineBitmap, which draws the same operands inside the test
// process. The trig cases are a table behind one parameterised test, and the picture tests share a
// fixture that owns one temporary path. The cases expect exit code 0 for success, 1 for a failed
// computation or write, and 2 for a wrong command line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

struct CommandCase {
  // Becomes the end of the GoogleTest test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string err;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name;
}

class TrigCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(TrigCommand, PrintsTheFormOrTheError) {
  const CommandCase& c = GetParam();
  const ToolRun run = runTool(c.args);
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

// The expected numbers carry up to 15 significant digits with trailing zeros dropped: the root of
// 2 rounds to 1.41421356237310 and is printed as 1.4142135623731. For 3 and 4 the modulus is
// sqrt(9 + 16) = 5 and the angle is atan2(4, 3) = 0.927295218001612. In the overflow case both
// parts fit a double, but the modulus, about 2.12E308, is beyond the largest one, near 1.8E308.
// Operands such as -1 and -0 must be read as numbers and not as options.
const CommandCase kTrigCases[] = {
    {"Form", {"trig", "3", "4"}, 0, "5(cos(0.927295218001612) + i*sin(0.927295218001612))\n", ""},
    {"NegativeRealPart",
     {"trig", "-1", "1"},
     0,
     "1.4142135623731(cos(2.35619449019234) + i*sin(2.35619449019234))\n",
     ""},
    // Every number has a form, the imaginary axis and the origin included.
    {"ZeroRealPart",
     {"trig", "0", "5"},
     0,
     "5(cos(1.5707963267949) + i*sin(1.5707963267949))\n",
     ""},
    {"NegativeZeroRealPart",
     {"trig", "-0", "-5"},
     0,
     "5(cos(-1.5707963267949) + i*sin(-1.5707963267949))\n",
     ""},
    {"Origin", {"trig", "0", "0"}, 0, "0(cos(0) + i*sin(0))\n", ""},
    {"BadText", {"trig", "abc", "1"}, 1, "", "'abc' is not a valid floating point value.\n"},
    {"ModulusOverflows", {"trig", "1.5E308", "1.5E308"}, 1, "", "Floating point overflow.\n"},
    {"Separator",
     {"--decimal-separator", ",", "trig", "0,6", "0,8"},
     0,
     "1(cos(0,927295218001612) + i*sin(0,927295218001612))\n",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, TrigCommand, ::testing::ValuesIn(kTrigCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawCommand, ListsTheWorkedExample) {
  const ToolRun run = runTool({"draw", "1", "2", "3", "-1"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> ops = lines(run.out);
  // The fatal form of the check stops the test here, so the fixed positions below, up to 50, stay
  // inside the vector.
  ASSERT_EQ(ops.size(), 51u);
  EXPECT_EQ(ops[0], "Rectangle 0 0 321 273");
  EXPECT_EQ(ops[1], "MoveToEx 0 136");
  EXPECT_EQ(ops[4], "LineTo 160 273");
  // The listing is not clipped to the picture: this stroke lies on row -19, above the top edge.
  EXPECT_EQ(ops[47], "MoveToEx 158 -19");
  EXPECT_EQ(ops[48], "LineTo 162 -19");
  // The centre is 160 136, the halves of 321 and 273 rounded down, and one unit is 31 pixels with
  // rows growing downwards. So 1 2 lands on 160 + 31 = 191 and 136 - 62 = 74, and 3 -1 on 160 + 93
  // = 253 and 136 + 31 = 167.
  EXPECT_EQ(ops[49], "MoveToEx 191 74");
  EXPECT_EQ(ops[50], "LineTo 253 167");
}

TEST(DrawCommand, FailedClickListsWhatWasApplied) {
  const ToolRun run = runTool({"draw", "0", "0", "1E18", "0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Invalid floating point operation.\n");
  const std::vector<std::string> ops = lines(run.out);
  // One operation fewer than a complete click: 0 0 maps to the centre and the move there is
  // listed, but the line to 1E18 fails before it is.
  ASSERT_EQ(ops.size(), 50u);
  EXPECT_EQ(ops.back(), "MoveToEx 160 136");
}

TEST(DrawCommand, SizeOptionAnywhereAmongTheOperands) {
  const std::string expected = runTool({"draw", "--size", "21x11", "0", "-1", "0.5", "1"}).out;
  // The reference listing is pinned at both ends first, because the runs below are only compared
  // with it.
  EXPECT_EQ(lines(expected).front(), "Rectangle 0 0 21 11");
  EXPECT_EQ(lines(expected).back(), "LineTo 10 4");
  EXPECT_EQ(runTool({"draw", "0", "-1", "--size", "21x11", "0.5", "1"}).out, expected);
  EXPECT_EQ(runTool({"draw", "0", "-1", "0.5", "1", "--size", "21x11"}).out, expected);
  EXPECT_EQ(runTool({"draw", "0", "--size=21x11", "-1", "0.5", "1"}).out, expected);
  // After "--" every word is an operand, negative numbers included.
  const ToolRun marked = runTool({"draw", "--", "-1", "-1", "-1", "-1"});
  EXPECT_EQ(marked.exitCode, 0);
  // -1 -1 is one unit of 31 pixels left of and below the centre: 160 - 31 = 129 and 136 + 31 =
  // 167.
  EXPECT_EQ(lines(marked.out).back(), "LineTo 129 167");
}

TEST(DrawCommand, UsageErrors) {
  // Less plain cases: a name of just ".png" has nothing before the extension, a repeated --size is
  // refused even though each value is valid, and after "--" the words --size and 2x2 count as two
  // more operands, which makes six instead of four.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"draw", "1", "2", "3", "4", "--size", "21"},
           {"draw", "1", "2", "3", "4", "--size", "21x-1"},
           {"draw", "1", "2", "3", "4", "--size", "16385x1"},
           {"draw", "1", "2", "3", "4", "--size", "2x2", "--size", "3x3"},
           {"draw", "1", "2", "3", "4", "--output"},
           {"draw", "1", "2", "3", "4", "--output", "picture.jpg"},
           {"draw", "1", "2", "3", "4", "--output", ".png"},
           {"draw", "1", "2", "3"},
           {"draw", "--", "1", "2", "3", "4", "--size", "2x2"},
           {"trig", "1", "2", "--size", "2x2"},
       }) {
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
    // An empty output shows that the command line is refused before any operation is listed.
    EXPECT_EQ(run.out, "") << ::testing::PrintToString(args);
  }
}

// A PNG file read back as one byte per pixel, or an empty bitmap when it cannot be read.
Bitmap readPng(const std::string& path) {
  png_image image{};
  // libpng's simplified API needs a zeroed structure with the version filled in before the first
  // call, or it refuses to read.
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return Bitmap(0, 0);
  // Asking for grey makes libpng convert whatever the file stores to one byte per pixel. It must
  // be set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  Bitmap bitmap(static_cast<std::int32_t>(image.width), static_cast<std::int32_t>(image.height));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return Bitmap(0, 0);
  for (std::int32_t y = 0; y < bitmap.height(); ++y) {
    for (std::int32_t x = 0; x < bitmap.width(); ++x) {
      // A row stride of 0 above means rows without padding, so in a picture 321 wide the pixel x =
      // 2, y = 1 is at index 323.
      bitmap.setPixel(x, y, pixels[static_cast<std::size_t>(y) * image.width + x]);
    }
  }
  return bitmap;
}

// The engine's picture of the same click; a failed click leaves what it drew before the error.
Bitmap engineBitmap(std::int32_t width, std::int32_t height, const OperandTexts& texts) {
  Bitmap bitmap(width, height);
  Canvas canvas(bitmap);
  try {
    drawClick(canvas, width, height, texts, {});
  } catch (const Exception&) {
    // The picture as the failed click left it is what the tool must write.
  }
  return bitmap;
}

class PngOutput : public ::testing::Test {
 protected:
  // Removing a path that does not exist is no error, so tests that write nothing need no special
  // case. A symbolic link is removed itself, not the device it leads to.
  void TearDown() override { std::filesystem::remove(path_); }
  // The files whose names begin with the picture's name, beside it.
  std::vector<std::string> filesBeside() const {
    std::vector<std::string> names;
    const std::filesystem::path picture(path_);
    for (const auto& entry : std::filesystem::directory_iterator(picture.parent_path())) {
      // Compares whole paths by prefix, so the picture is listed along with any file whose name
      // extends the picture's name.
      if (entry.path().string().starts_with(path_)) names.push_back(entry.path().string());
    }
    return names;
  }
  // The process id keeps test processes that run at the same time from sharing a picture.
  const std::string path_ = (std::filesystem::temp_directory_path() /
                             ("quorvane_plot_" + std::to_string(::getpid()) + ".png"))
                                .string();
};

TEST_F(PngOutput, HoldsTheClicksPicturePixelForPixel) {
  const ToolRun run = runTool({"draw", "1", "2", "3", "-1", "--output", path_});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // With --output naming a file, the listing still goes to standard output in full.
  EXPECT_EQ(lines(run.out).size(), 51u);
  EXPECT_EQ(readPng(path_), engineBitmap(321, 273, {"1", "2", "3", "-1"}));

  ASSERT_EQ(
      runTool({"draw", "--size", "97x40", "-1.5", "1", "2", "-0.3", "--output", path_}).exitCode,
      0);
  EXPECT_EQ(readPng(path_), engineBitmap(97, 40, {"-1.5", "1", "2", "-0.3"}));
}

TEST_F(PngOutput, FailedClickWritesNoPicture) {
  const ToolRun run = runTool({"draw", "abc", "1", "2", "2", "--output", path_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "'abc' is not a valid floating point value.\n");
  EXPECT_FALSE(std::filesystem::exists(path_));
  // An existing picture stays as it was, and no temporary file is left beside it.
  ASSERT_EQ(runTool({"draw", "1", "2", "3", "4", "--output", path_}).exitCode, 0);
  const Bitmap before = readPng(path_);
  EXPECT_EQ(runTool({"draw", "1", "2", "3", "x", "--output", path_}).exitCode, 1);
  EXPECT_EQ(readPng(path_), before);
  // Exactly one entry is expected: the earlier picture, with nothing beside it.
  EXPECT_EQ(filesBeside(), std::vector<std::string>{path_});
}

TEST_F(PngOutput, ReplacesAnExistingFileWhole) {
  ASSERT_EQ(runTool({"draw", "--size", "50x50", "1", "2", "3", "4", "--output", path_}).exitCode,
            0);
  // The second size differs from the first, so the old picture cannot pass for the new one.
  ASSERT_EQ(runTool({"draw", "--size", "30x20", "1", "2", "3", "4", "--output", path_}).exitCode,
            0);
  EXPECT_EQ(readPng(path_), engineBitmap(30, 20, {"1", "2", "3", "4"}));
  EXPECT_EQ(filesBeside(), std::vector<std::string>{path_});
}

// A valid name of 255 bytes, which the temporary name made from it once made too long.
TEST_F(PngOutput, LongestFileNameIsWritten) {
  std::string name = "quorvane_plot_" + std::to_string(::getpid()) + "_";
  // The 4 is the length of ".png". With process id 12345 the prefix has 20 characters, so 231
  // letters are added and 20 + 231 + 4 = 255.
  name += std::string(255 - name.size() - 4, 'q') + ".png";
  const std::string longest = (std::filesystem::path(path_).parent_path() / name).string();
  const ToolRun run = runTool({"draw", "--size", "30x20", "1", "2", "3", "4", "--output", longest});
  const Bitmap written = readPng(longest);
  // Removed before the checks because TearDown knows only path_.
  std::filesystem::remove(longest);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(written, engineBitmap(30, 20, {"1", "2", "3", "4"}));
}

TEST_F(PngOutput, DashWritesThePictureToStandardOutput) {
  const ToolRun run = runTool({"draw", "--size", "40x30", "1", "2", "3", "-1", "--output", "-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists("-"));
  // Standard output holds the PNG alone, no listing.
  ASSERT_TRUE(run.out.starts_with("\x89PNG\r\n"));
  {
    // The captured bytes are stored unchanged in binary mode, and the file is closed before
    // readPng opens it so that buffered data has reached it.
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(run.out.data(), 1, run.out.size(), file);
    std::fclose(file);
  }
  EXPECT_EQ(readPng(path_), engineBitmap(40, 30, {"1", "2", "3", "-1"}));
}

// A full disk, through a .png name that leads to /dev/full: reported, and a target that is no
// regular file is written in place, never replaced or removed.
TEST_F(PngOutput, FullDiskIsReportedAndADeviceStaysADevice) {
  struct stat device {};
  if (stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode)) GTEST_SKIP() << "no /dev/full";
  // The link gives the device a name with the .png extension that --output demands.
  std::filesystem::create_symlink("/dev/full", path_);
  const ToolRun run = runTool({"draw", "1", "2", "3", "4", "--output", path_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("Cannot write " + path_ + ": No space left on device"));
  // is_symlink looks at the link itself, so a regular file renamed over the path would be noticed
  // here.
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  ASSERT_EQ(stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST_F(PngOutput, FileErrors) {
  const ToolRun empty = runTool({"draw", "1", "2", "3", "4", "--size", "0x5", "--output", path_});
  // A size of 0x5 passes the command line check and fails as a picture error, hence 1 and not 2.
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.out, "") << "nothing is drawn for a picture that cannot be written";
  EXPECT_THAT(empty.err, HasSubstr("0 x 5 pixels"));
  EXPECT_FALSE(std::filesystem::exists(path_));

  const ToolRun unwritable =
      runTool({"draw", "1", "2", "3", "4", "--output", "/nonexistent-dir/picture.png"});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_THAT(unwritable.err, HasSubstr("Cannot write /nonexistent-dir/picture.png"));
}

TEST(Help, OfDrawNamesItsOptions) {
  const ToolRun run = runTool({"draw", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* mentioned : {"RE1 IM1 RE2 IM2", "--size", "--output"}) {
    EXPECT_THAT(run.out, HasSubstr(mentioned));
  }
}

}  // namespace
}  // namespace quorvane::cli_test
