// Reading an input whole: a file that changes while it is read is read
// again, and one that keeps changing fails; a file too large is refused
// before it is read; a character device is no input, a pipe is read as it comes.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/pipe_writer.h"
#include "support/test_support.h"

// Last, for its macros.
#include "support/windows_api.h"

namespace mervox::platform {
namespace {

class StringMemory : public ReadMemory {
 public:
  char* reserve(std::size_t size, std::size_t keep) override {
    bytes.resize(std::max(bytes.size(), size));
    (void)keep;  // a string keeps its bytes as it grows
    return bytes.data();
  }
  std::string bytes;
};

struct Read {
  std::optional<std::string> bytes;  // nullopt: it failed
  std::optional<Failure> failure;
  int readings = 0;
};

Read readWith(const std::string& path, std::size_t largest, const std::function<void(int)>& change = {}) {
  Read read;
  StringMemory memory;
  try {
    const std::size_t length = readWholeFile(path, largest, memory, [&](int reading) {
      read.readings = reading;
      if (change) change(reading);
    });
    read.bytes = memory.bytes.substr(0, length);
  } catch (const Failure& failure) {
    read.failure = failure;
  }
  return read;
}

// Writes bytes into the file at path in place, over what it held.
void rewriteInPlace(const std::string& path, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush());
}

// A change that the file's state shows whatever the clock's grain: the same
// size, another modification time.
void stampAnew(const std::string& path, long seconds) {
  std::filesystem::last_write_time(path, std::filesystem::file_time_type() + std::chrono::seconds(seconds));
}

TEST(ReadWholeFile, AFileThatChangedWhileItWasReadIsReadAgain) {
  struct Case {
    const char* what;
    std::function<void(const test::TempDir&, const std::string&)> change;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"rewritten in place, same size",
       [](const test::TempDir&, const std::string& path) {
         rewriteInPlace(path, "NEW ROWS\r\n");
         stampAnew(path, 1000000000);
       },
       "NEW ROWS\r\n"},
      {"grown", [](const test::TempDir& dir, const std::string&) { dir.write("aspects.tab", "old rows\r\nmore\r\n"); },
       "old rows\r\nmore\r\n"},
      {"replaced by another file",
       [](const test::TempDir& dir, const std::string& path) {
         const std::string other = dir.write("other.tab", "other rows\r\n");
         std::filesystem::rename(other, path);
       },
       "other rows\r\n"},
  };
  for (const Case& c : cases) {
#ifdef _WIN32
    // Windows renames nothing over a file that a reader holds open.
    if (std::string(c.what) == "replaced by another file") continue;
#endif
    test::TempDir dir;
    const std::string path = dir.write("aspects.tab", "old rows\r\n");
    const Read read = readWith(path, 1000, [&](int reading) {
      if (reading == 1) c.change(dir, path);
    });
    EXPECT_EQ(read.bytes, c.expected) << c.what;
    EXPECT_EQ(read.readings, 2) << c.what;
  }
}

TEST(ReadWholeFile, AFileThatKeepsChangingFailsAfterThreeMoreReadings) {
  test::TempDir dir;
  const std::string path = dir.write("aspects.tab", "old rows\r\n");
  const Read read = readWith(path, 1000, [&](int reading) { stampAnew(path, 1000000000 + reading); });
  ASSERT_TRUE(read.failure);
  EXPECT_EQ(read.failure->fault(), Fault::changedWhileRead);
  EXPECT_EQ(read.readings, 1 + kRereads);
}

TEST(ReadWholeFile, AFileTooLargeIsRefusedBeforeItIsRead) {
  test::TempDir dir;
  const std::string path = dir.write("aspects.tab", "");
  // Sparse: its size is all there is, and reading it would take that much memory.
  std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
  const Read large = readWith(path, std::size_t{256} << 20);
  ASSERT_TRUE(large.failure);
  EXPECT_EQ(large.failure->fault(), Fault::tooLarge);
  EXPECT_EQ(large.failure->size(), std::uint64_t{2} << 30);
  EXPECT_EQ(large.readings, 0) << "nothing was read";
  std::filesystem::resize_file(path, 1000);
  EXPECT_EQ(readWith(path, 1000).bytes, std::string(1000, '\0')) << "as large as it may be";
}

TEST(ReadWholeFile, APipeIsReadAsItComesUpToTheLimit) {
#ifndef _WIN32
  struct IgnoredBrokenPipe {
    IgnoredBrokenPipe() { previous = std::signal(SIGPIPE, SIG_IGN); }
    ~IgnoredBrokenPipe() { std::signal(SIGPIPE, previous); }
    void (*previous)(int);
  } ignored;
#endif
  for (std::size_t sent : {std::size_t{1000}, std::size_t{1001}, std::size_t{200000}}) {
    test::TempDir dir;
#ifdef _WIN32
    const std::string fifo = "\\\\.\\pipe\\mervox-hints-" + std::to_string(sent);
#else
    const std::string fifo = dir.file("hints.tab");
#endif
    std::thread writer = test::pipeWriter(fifo, std::string(sent, 'h'));
    ASSERT_TRUE(writer.joinable()) << fifo;
    const Read read = readWith(fifo, 1000);
    writer.join();
    if (sent <= 1000) {
      EXPECT_EQ(read.bytes, std::string(sent, 'h'));
    } else {
      ASSERT_TRUE(read.failure) << sent;
      EXPECT_EQ(read.failure->fault(), Fault::tooLarge);
      EXPECT_EQ(read.failure->size(), 0u) << "a pipe's size is not known";
    }
  }
}

TEST(ReadWholeFile, AFolderOrACharacterDeviceIsNoInput) {
  test::TempDir dir;
#ifdef _WIN32
  const std::vector<std::string> devices = {"NUL", "nul"};
#else
  const std::vector<std::string> devices = {"/dev/zero", "/dev/null"};
#endif
  std::vector<std::string> paths = devices;
  paths.push_back(dir.path());
  for (const std::string& path : paths) {
    const Read read = readWith(path, 1000);
    ASSERT_TRUE(read.failure) << path;
    EXPECT_EQ(read.failure->fault(), Fault::accessDenied) << path;
  }
}

}  // namespace
}  // namespace mervox::platform
