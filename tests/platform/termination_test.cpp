// A process that a signal ends while it writes a replacement leaves the old
// file as it was and no temporary file, also where the temporary file has a
// name; a signal that the process ignores changes nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "platform/replacing_child.h"

namespace mervox::platform {
namespace {

using test::ReplacingChild;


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
    child.goOn();
    int status = child.ended();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::readBytes(target), "new rows\r\n");
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"newhints.tab"});
  }
}

}  // namespace
}  // namespace mervox::platform
