// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The prompt's history file without a terminal: the lines read back, the rewrite that keeps the
// file bounded, and what a rewrite does to a symbolic link. The prompt on a pseudo-terminal is
// tested in tests/calculator.

#include "cli/history_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/expression_lines.h"

namespace quorvane::cli {
namespace {

using ::testing::ElementsAre;

// HistoryFile is run against real files, and the raw bytes on disk are compared with what each
// test expects. Every test gets a temporary directory of its own, with path_ two levels below it
// and nothing there at first. A test either lets HistoryFile make the file or puts one there with
// write, then appends lines under a small limit and reads the file back.
class HistoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a modifiable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "history.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    path_ = directory_ / "quorvane" / "history";
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  static std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  std::filesystem::path directory_;
  std::filesystem::path path_;
};

const std::string kHeader = std::string(kHistoryHeader) + "\n";

TEST_F(HistoryFileTest, MakesTheFileAndReadsItBack) {
  {
    HistoryFile history(path_, 10);
    EXPECT_TRUE(history.lines().empty());
    history.append("1+1");
    history.append("2 * 3");
  }
  EXPECT_EQ(contents(path_), kHeader + "1+1\n2 * 3\n");
  EXPECT_EQ(std::filesystem::status(path_).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_THAT(HistoryFile(path_, 10).lines(), ElementsAre("1+1", "2 * 3"));
  // The prompt recalls the newest lines only.
  EXPECT_THAT(HistoryFile(path_, 1).lines(), ElementsAre("2 * 3"));
}

TEST_F(HistoryFileTest, LastLineWithoutLineBreakStaysALine) {
  write(path_, kHeader + "1+1");
  HistoryFile history(path_, 10);
  EXPECT_THAT(history.lines(), ElementsAre("1+1"));
  // The missing line break has to be added first, or the file would end in "1+12+2".
  history.append("2+2");
  EXPECT_EQ(contents(path_), kHeader + "1+1\n2+2\n");
}

TEST_F(HistoryFileTest, KeepsTheNewestLinesWhenTwiceAsManyAreThere) {
  HistoryFile history(path_, 3);
  for (const char* line : {"1", "2", "3", "4", "5"}) history.append(line);
  EXPECT_EQ(contents(path_), kHeader + "1\n2\n3\n4\n5\n");
  // With limit 3 the rewrite comes at 2 * 3 lines: five stay as they are, the sixth cuts the file
  // to the newest three.
  history.append("6");
  EXPECT_EQ(contents(path_), kHeader + "4\n5\n6\n");
  // Lines another prompt added meanwhile count too.
  write(path_, contents(path_) + "7\n8\n");
  history.append("9");
  history.append("10");
  history.append("11");
  // This rewrite comes at 11, the third append since the last one. Had 9 set it off as the sixth
  // line in the file, 7 and 8 would still stand before 9.
  EXPECT_EQ(contents(path_), kHeader + "9\n10\n11\n");
}

TEST_F(HistoryFileTest, RewriteKeepsALinkAndItsTargetsMode) {
  const std::filesystem::path target = directory_ / "kept" / "history";
  write(target, kHeader + "1\n");
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_directories(path_.parent_path());
  std::filesystem::create_symlink(target, path_);
  // With limit 1, the line already there and one append make 2 * 1, enough for a rewrite.
  HistoryFile history(path_, 1);
  history.append("2");
  // Renaming a new file onto path_ itself would have replaced the link with a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(contents(target), kHeader + "2\n");
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(HistoryFileTest, ReadsLibeditsFormatAndRewritesItOnTheFirstLine) {
  write(path_, "_HiStOrY_V2_\n2\\040*\\0403\n\\\\x\\s1\\t\n");
  HistoryFile history(path_, 10);
  EXPECT_THAT(history.lines(), ElementsAre("2 * 3", "\\x 1\t"));
  history.append("4");
  EXPECT_EQ(contents(path_), kHeader + "2 * 3\n\\x 1\t\n4\n");
}

// A rewrite that cannot be written is the history's own error, which the prompt reports and
// carries on after, and the file stays as it was. A file-size limit below the rewritten file's
// size makes it fail, for root too; the child process keeps the limit to itself.
TEST_F(HistoryFileTest, FailedRewriteIsAHistoryErrorAndKeepsTheFile) {
  const std::string old = "_HiStOrY_V2_\n" + std::string(20, 'x') + "\n";
  write(path_, old);
  HistoryFile history(path_, 10);
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
          history.append("1");
        } catch (const HistoryError& error) {
          const bool named = error.message() == "The history cannot be written to " +
                                                    path_.string() + ": File too large";
          std::exit(named ? 0 : 2);
        }
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(contents(path_), old);
}

TEST_F(HistoryFileTest, FileReplacedMeanwhileIsCheckedBeforeEachLine) {
  HistoryFile history(path_, 10);
  // An earlier version's prompt, running beside this one, saved in libedit's format.
  write(path_, "_HiStOrY_V2_\n1\0402\n");
  // No file existed when history was constructed, so only a check at the append can find the other
  // format and convert its lines before adding 3.
  history.append("3");
  EXPECT_EQ(contents(path_), kHeader + "1 2\n3\n");
  // Someone's text put in its place.
  write(path_, "notes\n");
  EXPECT_THROW(history.append("4"), HistoryError);
  EXPECT_EQ(contents(path_), "notes\n");
}

TEST_F(HistoryFileTest, RefusesFilesThatAreNotOursAndLeavesThemAlone) {
  // The three texts have no header, a header that does not start the line, and a header with more
  // text behind it, so neither a search nor a prefix match would be enough.
  for (const std::string& text :
       {std::string("1+1\n"), std::string("#") + kHeader, std::string(kHistoryHeader) + "2\n"}) {
    write(path_, text);
    EXPECT_THROW(HistoryFile(path_, 10), HistoryError) << text;
    EXPECT_EQ(contents(path_), text);
  }
}

// A file of 8 GiB, most of it a hole of NULs that costs no disk: read whole, it would not fit
// in memory, and reading it would take minutes.
void writeWithHole(const std::filesystem::path& path, const std::string& before,
                   const std::string& after) {
  std::filesystem::create_directories(path.parent_path());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  constexpr off_t kHole = off_t{8} << 30;
  ASSERT_EQ(::write(fd, before.data(), before.size()), static_cast<ssize_t>(before.size()));
  ASSERT_EQ(::pwrite(fd, after.data(), after.size(), kHole), static_cast<ssize_t>(after.size()));
  ::close(fd);
}

TEST_F(HistoryFileTest, AFileOfAnySizeIsToldByItsStartAndReadFromItsEnd) {
  writeWithHole(path_, "", "\n1+1\n");
  EXPECT_THROW(HistoryFile(path_, 10), HistoryError);
  EXPECT_EQ(std::filesystem::file_size(path_), (std::uintmax_t{8} << 30) + 5);

  writeWithHole(path_, kHeader + "1\n", "\n6*7\n");
  HistoryFile history(path_, 10);
  EXPECT_THAT(history.lines(), ElementsAre("6*7"));
  EXPECT_TRUE(history.skippedLongLine());
  // The next line prunes what was not read.
  history.append("2");
  EXPECT_EQ(contents(path_), kHeader + "6*7\n2\n");
}

TEST_F(HistoryFileTest, LinesLongerThanTheLanguagesLimitAreSkipped) {
  write(path_, kHeader + "1\n" + std::string(kLongestExpressionLine + 1, 'x') + "\n" +
                   std::string(kLongestExpressionLine, 'y') + "\n2\n");
  HistoryFile history(path_, 10);
  ASSERT_EQ(history.lines().size(), 3u);
  EXPECT_EQ(history.lines()[0], "1");
  EXPECT_EQ(history.lines()[1].size(), kLongestExpressionLine);
  EXPECT_EQ(history.lines()[2], "2");
  EXPECT_TRUE(history.skippedLongLine());
  EXPECT_THAT(HistoryFile(path_, 1).lines(), ElementsAre("2"));
}

}  // namespace
}  // namespace quorvane::cli
