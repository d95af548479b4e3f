// Replacing a file on Windows: the new content takes the old file's place
// only at the commit, keeping its attributes; a failed step fails it whole;
// only a regular file is replaced; what a killed run left is removed by the
// next run in the folder, and never what a running job holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/replacement.h"
#include "platform/replacement_runs.h"
#include "support/test_support.h"

// Last, for its macros.
#include "support/windows_api.h"

namespace mervox::platform {
namespace {

using test::faultOf;
using test::replaceWith;
using test::temporaryFilesIn;
using test::TempDir;

DWORD attributesOf(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

TEST(FileReplacementOnWindows, TheNewContentTakesThePlaceOnlyAtTheCommit) {
  TempDir dir;
  const std::string target = dir.write("controls.tab", "old");
  {
    FileReplacement replacement(target);
    replacement.write("new\r\n", 5);
    EXPECT_EQ(test::readBytes(target), "old");
    EXPECT_EQ(temporaryFilesIn(dir.path()).size(), 1u) << "a named temporary file beside the target";
  }
  EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"}) << "never committed";
  EXPECT_EQ(test::readBytes(target), "old");
  replaceWith(target, "new\r\n");
  EXPECT_EQ(test::readBytes(target), "new\r\n");
  replaceWith(dir.file("newhints.tab"), "a new file");
  EXPECT_EQ(test::readBytes(dir.file("newhints.tab")), "a new file");
  EXPECT_EQ(test::listFiles(dir.path()), (std::vector<std::string>{"controls.tab", "newhints.tab"}));
}

// The attributes that Windows keeps of a file (hidden, system, archive) stay
// with the file that takes its place. (Its creation time too, where the file
// system lets it be set: Wine's does not.)
TEST(FileReplacementOnWindows, TheNewFileKeepsTheOldOnesAttributes) {
  TempDir dir;
  const std::string target = dir.write("controls.tab", "old");
  ASSERT_TRUE(::SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  replaceWith(target, "new");
  EXPECT_EQ(test::readBytes(target), "new");
  EXPECT_EQ(attributesOf(target) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY),
            DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
  ASSERT_TRUE(::SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL));
  replaceWith(target, "newer");
  EXPECT_EQ(attributesOf(target) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);
}

TEST(FileReplacementOnWindows, AHardLinkToTheOldFileKeepsTheOldBytes) {
  TempDir dir;
  const std::string target = dir.write("controls.tab", "old");
  std::filesystem::create_hard_link(target, dir.file("copy.tab"));
  replaceWith(target, "new");
  EXPECT_EQ(test::readBytes(target), "new");
  EXPECT_EQ(test::readBytes(dir.file("copy.tab")), "old");
}

// Each step that the system may refuse fails the replacement with its error:
// the old file keeps its bytes and nothing is left beside it.
TEST(FileReplacementOnWindows, AFailedStepFailsItWholeAndLeavesNothing) {
  for (ReplacementStep failing : {ReplacementStep::create, ReplacementStep::write, ReplacementStep::attribute,
                                  ReplacementStep::flush, ReplacementStep::rename}) {
    const std::string context = "step " + std::to_string(static_cast<int>(failing));
    TempDir dir;
    const std::string target = dir.write("newhints.tab", "old");
    std::vector<ReplacementStep> taken;
    auto failAt = [&](ReplacementStep step) {
      taken.push_back(step);
      return step == failing ? ERROR_CRC : 0;
    };
    EXPECT_EQ(faultOf([&] { replaceWith(target, "new", {TemporaryNaming::named, failAt}); }), Fault::other) << context;
    EXPECT_NE(std::find(taken.begin(), taken.end(), failing), taken.end()) << context << ": the step was taken";
    EXPECT_EQ(test::readBytes(target), "old") << context;
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"newhints.tab"}) << context;
  }
}

TEST(FileReplacementOnWindows, OnlyARegularFileIsReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("controls.tab"));
  EXPECT_EQ(faultOf([&] { replaceWith(dir.file("controls.tab"), "new"); }), Fault::accessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("controls.tab")));
  EXPECT_EQ(faultOf([&] { replaceWith("NUL", "new"); }), Fault::accessDenied);
  EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"});
}

// What a killed run left (no process holds its lock) goes with the next
// replacement in the folder; the temporary file of a job still running
// stays, and both jobs complete. Files that merely look like temporary
// files stay too.
TEST(FileReplacementOnWindows, TheCleanUpTakesOnlyWhatNoRunningJobHolds) {
  TempDir dir;
  const std::vector<std::string> alike = {".mervox-abc12", ".mervox-abc1234", ".mervox-ab_123", "mervox-abc123",
                                          ".mervox-abc123.tab"};
  for (const std::string& name : alike) dir.write(name, "x");
  const std::string first = dir.write("controls.tab", "old"), second = dir.write("newhints.tab", "old");
  FileReplacement running(first);
  running.write("first", 5);
  const std::vector<std::string> held = temporaryFilesIn(dir.path());
  ASSERT_EQ(held.size(), alike.size());  // four look-alikes ("mervox-abc123" has no dot) and the running one
  dir.write(".mervox-Zz09aB", "left by a killed run");
  replaceWith(second, "second");
  EXPECT_EQ(temporaryFilesIn(dir.path()), held);
  running.commit();
  EXPECT_EQ(test::readBytes(first), "first");
  EXPECT_EQ(test::readBytes(second), "second");
  std::vector<std::string> expected = alike;
  expected.push_back("controls.tab");
  expected.push_back("newhints.tab");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::listFiles(dir.path()), expected);
}

}  // namespace
}  // namespace mervox::platform
