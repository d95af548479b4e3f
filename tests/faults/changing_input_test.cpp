// mervox-cli over inputs and outputs that are not what they seem: an input
// that changes while it is read, one too large or a device, a temporary file
// left by a killed run, a target that is a pipe, a file owned by another
// user, and file names with control characters.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/replacement.h"
#include "support/test_support.h"

namespace mervox::faults {
namespace {

using test::crlf;

// Runs mervox-cli with these words in dir, as the user uid when it is not -1
// (POSIX).
test::CommandResult runCli(const std::vector<std::string>& words, const std::string& dir, int uid = -1) {
  std::string cli = test::cliPath();
#ifndef _WIN32
  // Another user may not reach the build folder (a clone in root's home):
  // that user runs a copy in a folder of the system's temporary folder that
  // everyone may read and run.
  std::string shared;
  if (uid != -1) {
    shared = (std::filesystem::temp_directory_path() / "mervox-cli-XXXXXX").string();
    if (::mkdtemp(shared.data()) == nullptr) return {};
    ::chmod(shared.c_str(), 0755);
    const std::string copy = shared + "/mervox-cli";
    std::filesystem::copy_file(cli, copy);
    ::chmod(copy.c_str(), 0755);
    cli = copy;
  }
#endif
  test::CommandResult run = test::runProgram(cli, words, dir, {.uid = uid});
#ifndef _WIN32
  if (!shared.empty()) std::filesystem::remove_all(shared);
#endif
  return run;
}

// A device that gives bytes without end.
#ifdef _WIN32
const std::string kEndlessDevice = "NUL";
#else
const std::string kEndlessDevice = "/dev/zero";
#endif

std::string aspectsTable(int rows) {
  std::string table = "FieldID\tname\r\n";
  for (int i = 0; i < rows; ++i)
    table += "kPlantAspect" + std::to_string(i) + "\tName of aspect " + std::to_string(i) + "\t1\r\n";
  return table;
}

// Truncated and written back, again and again while merge-hints reads it,
// the table never kills the process (as a mapped file that shrinks does with
// SIGBUS): each run either completes or fails with its one error line.
TEST(ChangingInput, ATableCutAndWrittenBackWhileItIsReadNeverKillsTheJob) {
  test::TempDir dir;
  const std::string table = aspectsTable(16000);
  const std::string path = dir.write("aspects.tab", table);
  dir.write("asphints.tab", "FieldID\tname\thint\r\n");
  std::atomic<bool> stop{false};
  std::thread changer([&] {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::error_code cut;
    while (!stop && file) {
      std::filesystem::resize_file(path, table.size() / 3, cut);
      if (cut) break;
      // Written back as tools write, a buffer at a time.
      file.seekp(0);
      for (std::size_t at = 0; at < table.size() && file; at += 65536)
        file.write(table.data() + at, static_cast<std::streamsize>(std::min<std::size_t>(65536, table.size() - at)))
            .flush();
    }
  });
  int completed = 0;
  for (int i = 0; i < 30; ++i) {
    const test::CommandResult run = runCli({"merge-hints", "aspects.tab", "asphints.tab"}, dir.path());
    EXPECT_EQ(run.signal, 0) << "run " << i << " died of a signal";
    if (run.status == 0) {
      ++completed;
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "mervox-cli: aspects.tab: changed while it was read.\n") << "run " << i;
    }
  }
  stop = true;
  changer.join();
  dir.write("aspects.tab", table);
  const test::CommandResult still = runCli({"merge-hints", "aspects.tab", "asphints.tab"}, dir.path());
  EXPECT_EQ(still.status, 0) << still.err;
  EXPECT_EQ(test::crlfLines(test::readBytes(dir.file("newhints.tab"))).size(), 16001u);
  std::printf("%d of 30 runs completed while the table changed\n", completed);
}

TEST(ChangingInput, AnInputTooLargeOrADeviceIsRefusedAtOnce) {
  test::TempDir dir;
  dir.write("asphints.tab", "FieldID\tname\thint\r\n");
  const std::string sparse = dir.write("aspects.tab", "");
  std::filesystem::resize_file(sparse, std::uintmax_t{2} << 30);
  const test::CommandResult large = runCli({"merge-hints", "aspects.tab", "asphints.tab"}, dir.path());
  EXPECT_EQ(large.status, 1);
  EXPECT_EQ(large.err,
            "mervox-cli: aspects.tab: File too large: 2147483648 bytes, more than the 268435456 bytes an input may "
            "hold.\n");
  dir.write("forms/a.pas", "");
  const test::CommandResult device = runCli({"component-hints", "forms", kEndlessDevice}, dir.path());
  EXPECT_EQ(device.status, 1);
  EXPECT_EQ(device.err, "mervox-cli: " + kEndlessDevice + ": File access denied.\n");
  EXPECT_FALSE(test::fileExists(dir.file("forms/controls.tab")));
}

// A temporary file that a killed run left is removed by the next run in that
// folder; one that a running job holds (its lock) stays.
TEST(LeftTemporaryFiles, TheNextRunRemovesWhatNoRunningJobHolds) {
  test::TempDir dir;
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
  dir.write("forms/controls.tab", crlf({"form\ttype\tname\tshortHint\tlongHint"}));
  const std::string other = dir.write("forms/other.tab", "");
  {
    // A job of this process writes a replacement in the same folder meanwhile.
    platform::FileReplacement running(other, {platform::TemporaryNaming::named});
    running.write("rows of a run still going on", 28);
    std::vector<std::string> before = test::listFiles(dir.file("forms"));
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(before[0].starts_with(".mervox-")) << before[0];
    dir.write("forms/.mervox-k1LLed", "rows of a run killed before its rename");
    const test::CommandResult run = runCli({"component-hints", "forms", "forms/controls.tab"}, dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::listFiles(dir.file("forms")), before);
    running.commit();
  }
  EXPECT_EQ(test::readBytes(other), "rows of a run still going on");
  EXPECT_EQ(test::listFiles(dir.file("forms")), (std::vector<std::string>{"a.pas", "controls.tab", "other.tab"}));
}

// Only a regular file is replaced: a pipe named controls.tab stays a pipe.
TEST(ReplacedOutput, APipeInTheTargetsPlaceIsRefused) {
  MERVOX_SKIP_ON_WINDOWS("a folder of Windows holds no pipe or device under a name of its own");
#ifndef _WIN32
  test::TempDir dir;
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
  ASSERT_EQ(::mkfifo(dir.file("forms/controls.tab").c_str(), 0644), 0);
  const test::CommandResult run = runCli({"component-hints", "forms", "forms/a.pas"}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mervox-cli: forms/controls.tab: File access denied.\n");
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("forms/controls.tab")));
#endif
}

// A user who replaces another user's controls.tab through a folder open to
// all gets the new file: the job succeeds and says whose the file now is.
TEST(ReplacedOutput, AnOwnerThatCannotBeKeptIsAWarning) {
  MERVOX_SKIP_ON_WINDOWS("a file there belongs to whoever made it, and no owner is reported lost");
#ifndef _WIN32
  if (::geteuid() != 0) GTEST_SKIP() << "the test gives the old file to root and runs the job as nobody";
  test::TempDir dir;
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
  const std::string target = dir.write("forms/controls.tab", crlf({"form\ttype\tname\tshortHint\tlongHint"}));
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(dir.file("forms").c_str(), 0777), 0);
  const test::CommandResult run = runCli({"component-hints", "forms", "forms/controls.tab"}, dir.path(), 65534);
  ASSERT_NE(run.status, 125) << "setuid to nobody";
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "mervox-cli: warning: forms/controls.tab: its owner root:root could not be kept; it now belongs to "
            "nobody:nogroup.\n");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(test::readBytes(target),
            crlf({"form\ttype\tname\tshortHint\tlongHint", "TAForm\tTButton\taButton\t(none)\t(none)"}));
#endif
}

// A file name in a message has its control characters escaped: every
// message is one line, and no terminal sequence passes through. The files
// themselves keep their names.
TEST(FileNamesInMessages, ControlCharactersAreShownAsEscapes) {
  MERVOX_SKIP_ON_WINDOWS("its file names hold no control characters");
  test::TempDir dir;
  dir.write("asphints.tab", "FieldID\tname\thint\r\n");
  const std::string odd = "new\nline\x1b[31m\x7f.tab";
  const test::CommandResult missing = runCli({"merge-hints", odd, "asphints.tab"}, dir.path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "mervox-cli: new\\nline\\x1b[31m\\x7f.tab: File not found.\n");

  const std::string forms = "fo\trms";
  dir.write(forms + "/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
  dir.write("hints.tab", "");
  const test::CommandResult verbose = runCli({"-v", "component-hints", forms, "hints.tab"}, dir.path());
  EXPECT_EQ(verbose.status, 0);
  EXPECT_EQ(verbose.err, "Looking at fo\\trms/a.pas\nFile controls.tab written.\n");
  EXPECT_TRUE(test::fileExists(dir.file(forms + "/controls.tab")));

  dir.write("not\ra folder", "");
  const test::CommandResult usage = runCli({"component-hints", "not\ra folder", "hints.tab"}, dir.path());
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err.substr(0, usage.err.find('\n') + 1), "mervox-cli: SOURCE_DIR 'not\\ra folder' is not a folder\n");

  const std::string table = "tab\x1b]0;title\x07.tab";
  dir.write(table, "FieldID\r\nkA\tA\t1\r\n");
  const test::CommandResult lint = runCli({"lint", "--aspects", table}, dir.path());
  for (const std::string& line : test::crlfLines(lint.err)) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  EXPECT_EQ(lint.err.find('\x1b'), std::string::npos) << lint.err;
}

}  // namespace
}  // namespace mervox::faults
