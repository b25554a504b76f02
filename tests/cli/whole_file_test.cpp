// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, by both ways of making the new file: what the directory
// holds after a write, a failure and a kill, through symbolic links, and for a target the user
// may not write.

#include "cli/whole_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/errors.h"

namespace quorvane::cli {

void PrintTo(NewFileWay way, std::ostream* os) {
  *os << (way == NewFileWay::Unnamed ? "Unnamed" : "Named");
}

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeText(const fs::path& path, const std::string& text, NewFileWay way) {
  writeWholeFile(
      path.string(), [&](std::FILE* file) { std::fputs(text.c_str(), file); }, way);
}

class InDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorvane_whole_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  // The names in the directory, hidden ones included.
  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      result.insert(entry.path().filename().string());
    }
    return result;
  }

  // Runs `write` in a child process, which a signal ends; true when it ended by `signal`.
  template <typename Write>
  bool endsBySignal(Write write, int signal) const {
    const pid_t child = fork();
    if (child == 0) {
      write();
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
  }

  fs::path directory_;
};

class WholeFile : public InDirectory, public ::testing::WithParamInterface<NewFileWay> {};

TEST_P(WholeFile, WritesAndReplacesLeavingNothingElse) {
  const fs::path target = directory_ / "picture.png";
  writeText(target, "first", GetParam());
  EXPECT_EQ(contents(target), "first");
  fs::permissions(target, fs::perms(0640));
  writeText(target, "second", GetParam());
  EXPECT_EQ(contents(target), "second");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(names(), std::set<std::string>{"picture.png"});
}

TEST_P(WholeFile, FailureLeavesTheTargetAsItWas) {
  const fs::path target = directory_ / "picture.png";
  writeText(target, "old", GetParam());
  EXPECT_THROW(writeWholeFile(
                   target.string(),
                   [](std::FILE* file) {
                     std::fputs("half", file);
                     throw Exception("the picture failed");
                   },
                   GetParam()),
               Exception);
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(names(), std::set<std::string>{"picture.png"});
}

// The kill that once left NAME.XXXXXX behind, at the worst moment: in the middle of the write.
TEST_P(WholeFile, KillDuringTheWriteLeavesNothing) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    const fs::path target = directory_ / "picture.png";
    EXPECT_TRUE(endsBySignal(
        [&] {
          writeWholeFile(
              target.string(),
              [&](std::FILE* file) {
                std::fputs(std::string(64 * 1024, 'x').c_str(), file);
                std::fflush(file);
                raise(signal);
              },
              GetParam());
        },
        signal));
    EXPECT_EQ(names(), std::set<std::string>{}) << strsignal(signal);
  }
}

TEST_P(WholeFile, FollowsSymbolicLinksAndKeepsThem) {
  fs::create_directory(directory_ / "notes");
  writeText(directory_ / "notes" / "real.png", "old", GetParam());
  fs::create_symlink("notes/real.png", directory_ / "link.png");
  fs::create_symlink("link.png", directory_ / "link-to-link.png");
  writeText(directory_ / "link-to-link.png", "new", GetParam());
  EXPECT_TRUE(fs::is_symlink(directory_ / "link.png"));
  EXPECT_TRUE(fs::is_symlink(directory_ / "link-to-link.png"));
  EXPECT_EQ(contents(directory_ / "notes" / "real.png"), "new");
  // A link to a file still to be made makes it, as a redirection would.
  fs::create_symlink("notes/made.png", directory_ / "dangling.png");
  writeText(directory_ / "dangling.png", "made", GetParam());
  EXPECT_TRUE(fs::is_symlink(directory_ / "dangling.png"));
  EXPECT_EQ(contents(directory_ / "notes" / "made.png"), "made");
  EXPECT_EQ(names(),
            (std::set<std::string>{"notes", "link.png", "link-to-link.png", "dangling.png"}));
}

TEST_P(WholeFile, LongestNameFits) {
  const std::string name = std::string(251, 'n') + ".png";
  writeText(directory_ / name, "picture", GetParam());
  EXPECT_EQ(contents(directory_ / name), "picture");
  writeText(directory_ / name, "again", GetParam());
  EXPECT_EQ(names(), std::set<std::string>{name});
}

// Whether `check` holds for a user without privileges: root may write any file, so as root it
// runs in a child that has become nobody.
void expectAsUser(const std::function<bool()>& check) {
  if (geteuid() != 0) {
    EXPECT_TRUE(check());
    return;
  }
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
                         setresuid(kNobody, kNobody, kNobody) == 0;
    std::_Exit(!dropped ? 2 : check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 2) << "cannot become nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A write-protected file is refused, as cp refuses it, although the directory would let it be
// replaced; a writable file in a directory that may not be written is refused for the directory.
TEST_P(WholeFile, RefusesATargetTheUserMayNotWrite) {
  const fs::path target = directory_ / "protected.png";
  writeText(target, "kept", GetParam());
  const auto refusedWith = [&](const std::string& message) {
    return [&, message] {
      try {
        writeText(target, "lost", GetParam());
      } catch (const Exception& error) {
        return error.message() == message;
      }
      return false;
    };
  };
  fs::permissions(target, fs::perms(0444));
  fs::permissions(directory_, fs::perms::all);
  expectAsUser(refusedWith("Cannot write " + target.string() + ": Permission denied"));
  fs::permissions(target, fs::perms::all);
  fs::permissions(directory_, fs::perms(0555));
  expectAsUser(refusedWith("Cannot write " + target.string() +
                           ": Permission denied in its directory " + directory_.string() + "/"));
  fs::permissions(directory_, fs::perms::all);
  EXPECT_EQ(contents(target), "kept");
  EXPECT_EQ(names(), std::set<std::string>{"protected.png"});
}

INSTANTIATE_TEST_SUITE_P(Ways, WholeFile, ::testing::Values(NewFileWay::Unnamed, NewFileWay::Named),
                         [](const auto& info) {
                           return info.param == NewFileWay::Unnamed ? "Unnamed" : "Named";
                         });

// The unnamed way has no name at any moment of the write, where the file system allows it.
TEST_F(InDirectory, UnnamedFileHasNoNameDuringTheWrite) {
  const int probe = open(directory_.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (probe == -1) GTEST_SKIP() << "no O_TMPFILE in " << directory_;
  close(probe);
  std::set<std::string> during{"not looked"};
  writeWholeFile((directory_ / "picture.png").string(),
                 [&](std::FILE* /*file*/) { during = names(); });
  EXPECT_EQ(during, std::set<std::string>{});
  EXPECT_EQ(names(), std::set<std::string>{"picture.png"});
}

}  // namespace
}  // namespace quorvane::cli
