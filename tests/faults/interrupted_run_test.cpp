// A run of component-hints or merge-hints that a signal ends while it writes
// its output: the process dies of the signal, the old output keeps its bytes
// and no temporary file is left in its folder.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace mervox::faults {
namespace {

using test::crlf;

struct InterruptedJob {
  const char* name;
  std::string folder;                  // where the output goes, below the run's folder
  std::string output;                  // in folder; it exists before the run
  std::vector<std::string> arguments;  // of mervox-cli
  // Lays out inputs large enough that writing the output takes a while.
  void (*prepare)(const test::TempDir& dir);
};

const std::string kOldOutput = "old rows, hints written by hand\r\n";

void manyFormUnits(const test::TempDir& dir) {
  std::string unit = "unit uform;\r\ninterface\r\n  TPlantForm = class(HbForm)\r\n";
  for (int i = 0; i < 400; ++i) unit += "    plantButton" + std::to_string(i) + ": TButton;\r\n";
  for (int i = 0; i < 200; ++i) dir.write("forms/uform" + std::to_string(i) + ".pas", unit);
  dir.write("forms/controls.tab", kOldOutput);
}

void manyAspects(const test::TempDir& dir) {
  std::string aspects = "FieldID\tname\r\n", hints = "FieldID\tname\thint\r\n";
  const std::string text(120, 'h');
  for (int i = 0; i < 16000; ++i) {
    std::string id = "kPlantAspect" + std::to_string(i);
    aspects += id + "\tName of " + id + "\r\n";
    hints += id + "\tName\t" + text + "\r\n";
  }
  dir.write("asphints.tab", hints);
  dir.write("aspects.tab", aspects);
  dir.write("newhints.tab", kOldOutput);
}

const std::vector<InterruptedJob> kJobs = {
    {"component-hints", "forms", "controls.tab", {"component-hints", "forms", "forms/controls.tab"}, manyFormUnits},
    {"merge-hints", "", "newhints.tab", {"merge-hints", "aspects.tab", "asphints.tab"}, manyAspects},
};

pid_t startCli(const std::vector<std::string>& arguments, const std::string& dir) {
  std::string cli = test::cliPath();
  std::vector<char*> argv{cli.data()};
  std::vector<std::string> words = arguments;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    // The child starts with the signals' default actions, whatever the test runner set.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// The process has a file in folder open for writing: its temporary file, or
// the output itself after the rename (which the caller tells apart).
bool writesInto(pid_t pid, const std::string& folder) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  DIR* d = ::opendir(fds.c_str());
  if (!d) return false;
  bool found = false;
  while (dirent* e = ::readdir(d)) {
    char target[4096];
    ssize_t n = ::readlink((fds + "/" + e->d_name).c_str(), target, sizeof target);
    if (n <= 0 || std::string(target, static_cast<std::size_t>(n)).rfind(folder + "/", 0) != 0) continue;
    std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + e->d_name);
    std::string key, flags;
    while (info >> key >> flags)
      if (key == "flags:" && (std::stoi(flags, nullptr, 8) & O_ACCMODE) != O_RDONLY) found = true;
  }
  ::closedir(d);
  return found;
}

bool hasTemporaryName(const std::string& folder) {
  for (const std::string& name : test::listFiles(folder))
    if (name.rfind(".mervox-", 0) == 0) return true;
  return false;
}

bool hasUnnamedFiles(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Stops the running job while its output is being written and the old output
// is still in place; false when the run ended before it was caught.
bool stoppedWhileWriting(pid_t pid, const std::string& folder, const std::string& output) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return false;
    if (!writesInto(pid, folder)) continue;
    ::kill(pid, SIGSTOP);
    if (::waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) return false;
    if (writesInto(pid, folder) && test::readBytes(folder + "/" + output) == kOldOutput) return true;
    ::kill(pid, SIGCONT);
  }
  return false;
}

TEST(InterruptedRun, NoTemporaryFileOutlivesTheSignal) {
  for (const InterruptedJob& job : kJobs) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
      const std::string context = std::string(job.name) + " ended by " + ::sigabbrev_np(sig);
      bool caught = false, applies = true;
      for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        test::TempDir dir;
        job.prepare(dir);
        const std::string root = std::filesystem::canonical(dir.path()).string();
        const std::string folder = job.folder.empty() ? root : root + "/" + job.folder;
        const bool unnamed = hasUnnamedFiles(folder);
        // A named temporary file (where the file system has no unnamed ones) outlives SIGKILL.
        if (sig == SIGKILL && !unnamed) {
          applies = false;
          break;
        }
        const std::vector<std::string> before = test::listFiles(folder);
        pid_t pid = startCli(job.arguments, dir.path());
        ASSERT_GT(pid, 0);
        // An unnamed file has a name only between its link and the rename,
        // where no catchable signal comes in: a run stopped there completes its
        // output. SIGKILL there would leave the name: that moment does not count.
        const bool caughtNow = stoppedWhileWriting(pid, folder, job.output);
        const bool completes = caughtNow && unnamed && hasTemporaryName(folder);
        if (!caughtNow || (completes && sig == SIGKILL)) {
          ::kill(pid, SIGKILL);
          ::waitpid(pid, nullptr, 0);
          continue;
        }
        caught = true;
        ::kill(pid, sig);
        ::kill(pid, SIGCONT);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid) << context;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << context << ": status " << status;
        EXPECT_EQ(test::listFiles(folder), before) << context;
        if (!completes) {
          EXPECT_EQ(test::readBytes(folder + "/" + job.output), kOldOutput) << context;
        }
      }
      if (applies) {
        EXPECT_TRUE(caught) << context << ": never caught while writing";
      }
    }
  }
}

}  // namespace
}  // namespace mervox::faults
