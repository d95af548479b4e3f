// A process that a signal ends while it writes a replacement leaves the old
// file as it was and no temporary file, also where the temporary file has a
// name; a signal that the process ignores changes nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "textio/disk_replacement.h"

namespace mervox {
namespace {

// A child that writes a replacement of target and waits, holding it open,
// until its parent says to commit (or ends it).
class ReplacingChild {
 public:
  ReplacingChild(const std::string& target, TemporaryNaming naming, bool ignoresHangUp) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      if (ignoresHangUp) ::signal(SIGHUP, SIG_IGN);
      int status = 0;
      try {
        auto replacement = replaceOnDisk(target, naming);
        replacement->write("new rows\r\n", 10);
        char said = 'w';
        if (::write(up[1], &said, 1) != 1) ::_exit(3);
        if (::read(down[0], &said, 1) != 1) ::_exit(4);
        replacement->commit();
      } catch (...) {
        status = 5;
      }
      ::_exit(status);
    }
    ::close(down[0]);
    ::close(up[1]);
    toChild_ = down[1];
    fromChild_ = up[0];
  }
  ~ReplacingChild() {
    ::close(toChild_);
    ::close(fromChild_);
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Waits until the replacement is open and written.
  bool writing() {
    char said = 0;
    return ::read(fromChild_, &said, 1) == 1 && said == 'w';
  }
  void commit() {
    char go = 'c';
    (void)::write(toChild_, &go, 1);
  }
  void send(int sig) { ::kill(pid_, sig); }
  // The child's wait status once it has ended.
  int ended() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  bool reaped_ = false;
};

std::string signalName(int sig) { return ::sigabbrev_np(sig); }

TEST(TerminationSignals, ANamedTemporaryFileIsRemovedAndTheProcessDiesOfTheSignal) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    test::TempDir dir;
    const std::string target = dir.write("controls.tab", "old rows\r\n");
    ReplacingChild child(target, TemporaryNaming::named, false);
    ASSERT_TRUE(child.writing()) << signalName(sig);
    ASSERT_EQ(test::listFiles(dir.path()).size(), 2u) << "the named temporary file is there";
    child.send(sig);
    int status = child.ended();
    ASSERT_TRUE(WIFSIGNALED(status)) << signalName(sig) << " status " << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"}) << signalName(sig);
    EXPECT_EQ(test::readBytes(target), "old rows\r\n") << signalName(sig);
  }
}

TEST(TerminationSignals, AnIgnoredHangUpLeavesTheRunGoingOn) {
  // As under nohup: the process does not die, and its replacement completes.
  for (TemporaryNaming naming : {TemporaryNaming::named, TemporaryNaming::unnamedWherePossible}) {
    test::TempDir dir;
    const std::string target = dir.write("newhints.tab", "old rows\r\n");
    ReplacingChild child(target, naming, true);
    ASSERT_TRUE(child.writing());
    child.send(SIGHUP);
    child.commit();
    int status = child.ended();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::readBytes(target), "new rows\r\n");
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"newhints.tab"});
  }
}

}  // namespace
}  // namespace mervox
