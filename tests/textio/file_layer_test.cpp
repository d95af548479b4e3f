// The file layer's messages, read-only files and the buffered CR LF writer.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "support/pipe_writer.h"
#include "support/test_support.h"
#include "textio/error.h"
#include "textio/file_layer.h"
#include "textio/text_reader.h"
#include "textio/text_writer.h"

// Last, for its macros.
#include "support/windows_api.h"

namespace mervox {
namespace {

using test::TempDir;

#ifdef _WIN32
// Several codes share one message. ERROR_CRC stands for the codes without a text of their own,
// which show their number, 23 here.
TEST(FileLayer, MessagesByWindowsErrorCode) {
  const std::vector<std::pair<int, std::string>> cases = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "File not found"},
      {ERROR_INVALID_NAME, "Invalid filename"},
      {ERROR_FILENAME_EXCED_RANGE, "Invalid filename"},
      {ERROR_DIRECTORY, "Invalid filename"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_SHARING_VIOLATION, "File access denied"},
      {ERROR_WRITE_PROTECT, "File access denied"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_DISK_FULL, "Disk full"},
      {ERROR_HANDLE_DISK_FULL, "Disk full"},
      {ERROR_INVALID_DRIVE, "Invalid drive"},
      {ERROR_NOT_READY, "Invalid drive"},
      {ERROR_CRC, "I/O error 23"},
  };
  for (const auto& [code, message] : cases) EXPECT_EQ(messageFor(platform::failureOf(code)), message) << code;
}
#else
// The same messages from errno values. EIO has no text of its own and shows its number, 5.
TEST(FileLayer, MessagesByErrno) {
  const std::vector<std::pair<int, std::string>> cases = {
      {ENOENT, "File not found"},     {ENOTDIR, "Invalid filename"},  {ENAMETOOLONG, "Invalid filename"},
      {ELOOP, "Invalid filename"},    {EINVAL, "Invalid filename"},   {EACCES, "File access denied"},
      {EPERM, "File access denied"},  {EROFS, "File access denied"},  {EISDIR, "File access denied"},
      {ETXTBSY, "File access denied"}, {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
      {ENOSPC, "Disk full"},          {EDQUOT, "Disk full"},          {ENXIO, "Invalid drive"},
      {ENODEV, "Invalid drive"},      {EIO, "I/O error 5"},
  };
  for (const auto& [err, message] : cases) EXPECT_EQ(messageFor(platform::failureOf(err)), message) << err;
}
#endif

TEST(FileLayer, OpenAndCreateFailuresNameTheFile) {
  TempDir dir;
  DiskFileLayer files;
  std::string missing = dir.file("missing.tab");
  EXPECT_EQ(test::errorOf([&] { files.readFile(missing); }), "File not found @" + missing);
  // A folder is there but is no file to read, so the message speaks of access and not of a missing
  // file.
  EXPECT_EQ(test::errorOf([&] { files.readFile(dir.path()); }), "File access denied @" + dir.path());
  // "plain" is a file used as a folder in the path, which POSIX reports as ENOTDIR.
  std::string notDir = dir.write("plain", "x") + "/inner.tab";
#ifdef _WIN32
  // Windows says that the path is not found: a file is no folder on the way.
  EXPECT_EQ(test::errorOf([&] { files.readFile(notDir); }), "File not found @" + notDir);
#else
  EXPECT_EQ(test::errorOf([&] { files.readFile(notDir); }), "Invalid filename @" + notDir);
#endif
  EXPECT_EQ(test::errorOf([&] { files.create(dir.path()); }), "File access denied @" + dir.path());
  std::string noFolder = dir.file("nofolder/out.pas");
  EXPECT_EQ(test::errorOf([&] { files.create(noFolder); }), "File not found @" + noFolder);
}

// Root may write to a file whose write bits are cleared, and renaming over a file asks for rights
// on its folder, not on the file. The system alone would therefore let both calls through in some
// cases, so the layer has to refuse by looking at the mark itself.
TEST(FileLayer, AReadOnlyFileIsNeverReplacedEvenByRoot) {
  TempDir dir;
  DiskFileLayer files;
  std::string path = dir.write("ugenkeys.pas", "old");
  test::makeReadOnly(path);
  EXPECT_TRUE(files.isReadOnly(path));
  EXPECT_EQ(test::errorOf([&] { files.create(path); }), "File access denied @" + path);
  EXPECT_EQ(test::errorOf([&] { files.createReplacement(path); }), "File access denied @" + path);
  // The refusal has to come before anything truncates the file.
  EXPECT_EQ(test::readBytes(path), "old");
}

TEST(FileLayer, ListsRegularFilesAndLinksToThem) {
  TempDir dir;
  dir.write("a.pas", "");
  dir.write("sub/b.pas", "");
  // b.pas is not expected, because a listing does not go down into sub.
  std::map<std::string, bool> expected{{"a.pas", true}, {"sub", false}};
  if (test::kSymbolicLinks) {
    std::filesystem::create_symlink("a.pas", dir.file("link.pas"));
    // The link is listed although its target does not exist, but not as a regular file.
    std::filesystem::create_symlink("gone.pas", dir.file("dangling.pas"));
    expected.insert({{"dangling.pas", false}, {"link.pas", true}});
  }
  std::map<std::string, bool> seen;
  for (const auto& e : DiskFileLayer().listDirectory(dir.path())) seen[e.name] = e.regularFile;
  EXPECT_EQ(seen, expected);
}

TEST(FileLayer, AReplacementTakesTheTargetsPlaceKeepingItsMode) {
  MERVOX_SKIP_ON_WINDOWS("its files have no mode: they keep their attributes (tests/platform)");
#ifndef _WIN32
  TempDir dir;
  DiskFileLayer files;
  std::string target = dir.write("controls.tab", "old");
  // A mode with group read but nothing for others, so a replacement that merely took a common
  // default such as 0644 or 0600 would show.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  auto replacement = files.createReplacement(target);
  replacement->write("new\r\n", 5);
  // Until commit, readers of the target still see the old content.
  EXPECT_EQ(test::readBytes(target), "old");
  replacement->commit();
  EXPECT_EQ(test::readBytes(target), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // No temporary file is left beside the target.
  EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"});
#endif
}

TEST(TextWriter, WritesCrLfLinesThroughItsBuffer) {
  TempDir dir;
  std::string path = dir.file("out.txt");
  {
    TextWriter w = TextWriter::create(diskFiles(), path);
    w.writeLine("unit a;");
    w.write("x");
    // Without an argument it just ends the line that write began, which gives "x\r\n".
    w.writeLine();
    w.writeLine(std::string(70000, 'y'));
    w.close();
  }
  EXPECT_EQ(test::readBytes(path), "unit a;\r\nx\r\n" + std::string(70000, 'y') + "\r\n");
}

TEST(TextWriter, AWriteErrorSurfacesOnceAndWhatWasWrittenStays) {
  TempDir dir;
  test::FaultyFiles files;
  // The key is the bare file name, not the path.
  files.failWriteAfter["out.txt"] = 10;
  std::string path = dir.file("out.txt");
  // The last argument makes the buffer 8 bytes, so the fault is reached with short texts.
  TextWriter w(path, files.create(path), 8);
  w.write("12345678");  // fills the buffer exactly
  try {
    // 17 bytes are written in all and the file takes 10: the 8 from the first call and "9a" from
    // this one. The rest is lost with the error.
    w.write("9abcdefgh");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "Disk full");
    EXPECT_EQ(e.file(), path);
  }
  // The error was already raised by write, so close must not raise it a second time.
  EXPECT_NO_THROW(w.close());
  EXPECT_EQ(test::readBytes(path), "123456789a");
}

TEST(TextWriter, DiskFullOnDevFullAtClose) {
  MERVOX_SKIP_ON_WINDOWS("Windows has no device that is always full");
  TextWriter w = TextWriter::create(diskFiles(), "/dev/full");
  // /dev/full opens normally and refuses each write. These 3 bytes wait in the buffer, so the
  // error comes at close and not here.
  w.writeLine("x");
  try {
    w.close();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "Disk full");
  }
}

TEST(TextWriter, ClosingQuietlyKeepsWhatWasWritten) {
  TempDir dir;
  std::string path = dir.file("out.txt");
  {
    TextWriter w = TextWriter::create(diskFiles(), path);
    // There is no close on purpose: the writer's destructor has to write out what is still in the
    // buffer.
    w.writeLine("half");
  }  // an error elsewhere left the writer's scope
  EXPECT_EQ(test::readBytes(path), "half\r\n");
}

}  // namespace
}  // namespace mervox

namespace mervox {
namespace {

// Readers reuse the memory of the files read before them: a shorter file
// read after a longer one must end where its own bytes end.
TEST(DiskFileLayer, AFileReadIntoReusedMemoryEndsAtItsOwnBytes) {
  test::TempDir dir;
  // The sevens lie where the short files end. Reading past the end of "12\t1.5" would meet them
  // and give 1.5777 instead of 1.5. The size is 5000 + 17 = 5017.
  const std::string longer = dir.write("long.tab", std::string(5000, '7') + "\t123456789\t9.75E2");
  {
    // The inner scope ends this reader before the next one opens, so that its memory is free for
    // reuse.
    TextReader f = TextReader::open(diskFiles(), longer);
    EXPECT_EQ(f.rest().size(), 5017u);
  }
  struct Case {
    std::string bytes;
    std::int16_t integer;
    float real;
  };
  // The second file is shorter than the first, whose ".5" would follow its "2" and make it 2.5.
  // The reals are exact in binary, so they can be compared with ==.
  for (const Case& c : {Case{"12\t1.5", 12, 1.5f}, Case{"-3\t2", -3, 2.0f}, Case{"4\t0.25", 4, 0.25f}}) {
    TextReader f = TextReader::open(diskFiles(), dir.write("short.tab", c.bytes));
    EXPECT_EQ(f.rest(), c.bytes);
    EXPECT_EQ(f.readInteger(), c.integer) << c.bytes;
    EXPECT_EQ(f.readReal(), c.real) << c.bytes;
    EXPECT_TRUE(f.eof()) << c.bytes;
  }
}

// A stream whose size is not known ahead (a pipe) grows the buffer as it
// comes, keeping what was read; the bytes start on the buffer's boundary.
TEST(DiskFileLayer, APipeIsReadWholeIntoAGrowingAlignedBuffer) {
  test::TempDir dir;
  std::string sent;
  // 228890 bytes, more than the 65536 that the Windows pipe is made with, so the writer has to
  // wait for the reader and the data comes in pieces. The numbers all differ, so a piece lost,
  // repeated or moved shows.
  for (int i = 0; i < 40000; ++i) sent += std::to_string(i) + "\t";
#ifdef _WIN32
  // Pipe names are shared by the whole system, so the process id keeps tests that run at the same
  // time apart. The FIFO lies in the test's own folder.
  const std::string fifo = "\\\\.\\pipe\\mervox-rows-" + std::to_string(::GetCurrentProcessId());
#else
  const std::string fifo = dir.path() + "/rows.tab";
#endif
  std::thread writer = test::pipeWriter(fifo, sent);
  // Stops here if there is no pipe, as joining a thread that is not joinable throws.
  ASSERT_TRUE(writer.joinable()) << fifo;
  FileBuffer buffer;
  // A small start, so that the read has to grow a buffer already in use.
  buffer.grow(10);
  std::size_t length = diskFiles().readFileInto(fifo, buffer);
  // Joined before the next ASSERT, which may leave the test: destroying a thread that is still
  // joinable ends the whole process.
  writer.join();
  ASSERT_EQ(length, sent.size());
  EXPECT_GT(buffer.size(), length);
  EXPECT_EQ(std::string(buffer.data(), length), sent);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % 64, 0u);
}

// Every byte of a large file stands where it stands in the file, whatever
// the size's rest after whole pages.
TEST(DiskFileLayer, ALargeFileHoldsEveryByteInPlace) {
  test::TempDir dir;
  // One byte short of whole pages, exactly whole pages, and 7 bytes beyond them.
  for (std::size_t size : {(std::size_t{2} << 20) - 1, std::size_t{2} << 20, (std::size_t{3} << 20) + 7}) {
    // The position is stored with its low byte first: bytes 4 to 7 hold word 1 as 01 00 00 00, and
    // bytes 1024 to 1027 hold word 256 as 00 01 00 00.
    std::string bytes(size, '\0');
    // Each 4-byte word holds its own position, so a piece read to the wrong place shows.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i / 4) >> (8 * (i % 4)));
    const std::string path = dir.write("big.tab", bytes);
    FileBuffer buffer;
    std::size_t length = diskFiles().readFileInto(path, buffer);
    ASSERT_EQ(length, size);
    // Compared inside EXPECT_TRUE, so a failure prints the size and not megabytes of data.
    EXPECT_TRUE(std::string_view(buffer.data(), length) == bytes) << size;
  }
}

}  // namespace
}  // namespace mervox
