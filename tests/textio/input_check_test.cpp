// What the disk's file layer says of inputs that change, of inputs too large
// or of the wrong kind, and of an owner that a replaced file could not keep.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "textio/error.h"
#include "textio/file_layer.h"
#include "textio/input_limit.h"
#include "textio/text_reader.h"

namespace mervox {
namespace {

// The hook changes the file's time stamp during readings, so the file never settles and opening
// has to give up with an error instead of retrying for ever.
TEST(DiskFileLayer, AnInputThatKeepsChangingFailsNamingIt) {
  test::TempDir dir;
  const std::string path = dir.write("aspects.tab", "FieldID\tname\r\n");
  int readings = 0;
  const auto written = std::filesystem::last_write_time(path);
  DiskFileLayer files(DiskHooks{[&](int reading) {
    readings = reading;
    // Counting back from the original time gives each reading number its own stamp: reading 1 sets
    // it one hour earlier, reading 2 two hours. The change therefore doesn't depend on how finely
    // the file system keeps time.
    std::filesystem::last_write_time(path, written - std::chrono::hours(reading));
  }});
  EXPECT_EQ(test::errorOf([&] { TextReader::open(files, path); }), "changed while it was read @" + path);
  // The hook stores the latest number it was given, so this pins the reading after which opening
  // gives up.
  EXPECT_EQ(readings, 4);
}

TEST(DiskFileLayer, AnInputLargerThanAnyTableIsRefusedNamingBothSizes) {
  test::TempDir dir;
  const std::string path = dir.write("aspects.tab", "");
  // Growing the empty file gives it the smallest refused size, one byte past the limit, without
  // writing its contents from here.
  std::filesystem::resize_file(path, kLargestInput + 1);
  EXPECT_EQ(test::errorOf([&] { TextReader::open(diskFiles(), path); }),
            "File too large: 268435457 bytes, more than the 268435456 bytes an input may hold @" + path);
  EXPECT_EQ(messageFor(platform::Failure(platform::Fault::tooLarge, 0)),
            "File too large: more than the 268435456 bytes an input may hold");
#ifdef _WIN32
  EXPECT_EQ(test::errorOf([&] { TextReader::open(diskFiles(), "NUL"); }), "File access denied @NUL");
#else
  // This device never reaches an end, so it must be refused for its kind; reading it to the end
  // would never finish.
  EXPECT_EQ(test::errorOf([&] { TextReader::open(diskFiles(), "/dev/zero"); }), "File access denied @/dev/zero");
#endif
}

// Where the owner cannot be kept, the replacement succeeds and the layer
// warns, naming the file and the new owner.
TEST(DiskFileLayer, AnOwnerThatCannotBeKeptIsAWarningNamingTheNewOne) {
  MERVOX_SKIP_ON_WINDOWS("a file there belongs to whoever made it, and no owner is reported lost");
#ifndef _WIN32
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give the old file to another owner";
  test::TempDir dir;
  const std::string target = dir.write("controls\n.tab", "old");
  ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
  platform::ReplacementOptions refuseOwner;
  // Root could really restore the owner, so the hook makes that one step fail with EPERM; 0 lets
  // the other steps go ahead.
  refuseOwner.beforeStep = [](platform::ReplacementStep step) {
    return step == platform::ReplacementStep::owner ? EPERM : 0;
  };
  DiskFileLayer files(DiskHooks{{}, refuseOwner});
  std::vector<std::string> warnings;
  files.sendWarningsTo([&](const std::string& text) { warnings.push_back(text); });
  auto replacement = files.createReplacement(target);
  replacement->write("new", 3);
  replacement->commit();
  EXPECT_EQ(test::readBytes(target), "new");
  // The line feed in the file name appears as a backslash and an n, which keeps the warning on one
  // line.
  EXPECT_EQ(warnings,
            std::vector<std::string>{dir.path() + "/controls\\n.tab: its owner 4242:4343 could not be kept; it now "
                                                  "belongs to root:root."});
#endif
}

}  // namespace
}  // namespace mervox
