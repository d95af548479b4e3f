// Replacing a file on the disk: through symbolic links, keeping owner, group
// and mode, flushed to the disk before the rename, and leaving nothing behind.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "textio/disk_replacement.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace {

// While set, fsync and rename note what they do, in order.
std::vector<std::string>* journal = nullptr;

// RTLD_NEXT finds the definition that comes after this program's own, so the wrappers below reach
// the C library instead of calling themselves. Nothing checks the cast: Function must be the exact
// pointer type of the named function.
template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// Calls of the code under test reach these first (they are linked into the
// test program); they do what the C library does and note it.
extern "C" int fsync(int fd) {
  // Looked up at the first call and kept for the later ones.
  static auto real = next<int (*)(int)>("fsync");
  struct stat st {};
  // The size is what the file holds at this moment, so the note also shows whether all bytes had
  // been handed to the system before the flush.
  if (journal && ::fstat(fd, &st) == 0)
    journal->push_back(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file of " + std::to_string(st.st_size) + " bytes");
  // The real call comes last, so the caller gets its result and its errno untouched by the noting.
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static auto real = next<int (*)(const char*, const char*)>("rename");
  // Noted before the call, so a rename that fails stands in the journal too. The name alone is
  // kept, which lets a test expect it without knowing its folder.
  if (journal) journal->push_back("rename to " + mervox::fileNameOf(to));
  return real(from, to);
}

namespace mervox {
namespace {

using test::TempDir;

void replaceWith(const std::string& target, const std::string& bytes, TemporaryNaming naming) {
  auto replacement = replaceOnDisk(target, naming);
  replacement->write(bytes.data(), bytes.size());
  replacement->commit();
}

// The tests run both ways, since the first falls back to a named file where the file system has no
// unnamed ones.
const std::vector<TemporaryNaming> kNamings{TemporaryNaming::unnamedWherePossible, TemporaryNaming::named};

// The file system of folder gives unnamed temporary files.
bool hasUnnamedFiles(const std::string& folder) {
  // O_TMPFILE makes a file with no name in the folder, so this probe leaves nothing to delete;
  // closing it frees it.
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  // Any failure counts as no support.
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// A rename onto the path as given would put a regular file where the link stood, so the link must
// be followed first and the temporary file must replace what it leads to.
TEST(DiskReplacement, ALinkStaysAndTheFileItLeadsToIsReplaced) {
  struct Case {
    const char* what;
    std::string link;                        // in links/, named controls.tab
    std::vector<std::string> chain = {};     // further links: name in links/ -> what it holds
    std::string file;                        // the file replaced, below the folder
    bool fileExists = true;
  };
  const std::vector<Case> cases = {
      {"a relative link into another folder", "../data/controls.tab", {}, "data/controls.tab"},
      {"a link beside the file", "real.tab", {}, "links/real.tab"},
      {"a link to a link", "second.tab", {{"second.tab"}}, "data/controls.tab"},
      {"a link to no file yet", "../data/new.tab", {}, "data/new.tab", false},
  };
  for (TemporaryNaming naming : kNamings) {
    for (const Case& c : cases) {
      TempDir dir;
      std::filesystem::create_directories(dir.file("links"));
      std::filesystem::create_directories(dir.file("data"));
      if (c.fileExists) dir.write(c.file, "old");
      // Only the first name of the chain is made, and it holds ../data/controls.tab whatever the
      // row says: controls.tab leads to second.tab, which leads out of links/ to
      // data/controls.tab.
      if (!c.chain.empty()) std::filesystem::create_symlink("../data/controls.tab", dir.file("links/" + c.chain[0]));
      std::filesystem::create_symlink(c.link, dir.file("links/controls.tab"));
      // Listed after the links are made and before the replacement, so a temporary file left in
      // either folder shows as an extra name.
      std::vector<std::string> linksBefore = test::listFiles(dir.file("links"));
      std::vector<std::string> dataBefore = test::listFiles(dir.file("data"));

      replaceWith(dir.file("links/controls.tab"), "new\r\n", naming);

      std::string context = std::string(c.what) + (naming == TemporaryNaming::named ? ", named" : "");
      EXPECT_TRUE(std::filesystem::is_symlink(dir.file("links/controls.tab"))) << context;
      EXPECT_EQ(std::filesystem::read_symlink(dir.file("links/controls.tab")).string(), c.link) << context;
      EXPECT_EQ(test::readBytes(dir.file(c.file)), "new\r\n") << context;
      // symlink_status does not follow links, so a link put in the file's place would fail here.
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(c.file)))) << context;
      // A file that was missing is the one name allowed to appear: data/new.tab adds new.tab to
      // dataBefore. Only that list is sorted again below, as no row creates a file in links/.
      if (!c.fileExists) (c.file.rfind("data/", 0) == 0 ? dataBefore : linksBefore).push_back(fileNameOf(c.file));
      std::sort(dataBefore.begin(), dataBefore.end());
      EXPECT_EQ(test::listFiles(dir.file("links")), linksBefore) << context;
      EXPECT_EQ(test::listFiles(dir.file("data")), dataBefore) << context;
    }
  }
}

TEST(DiskReplacement, ALinkToADeviceOrALoopIsRefusedBeforeAnythingIsWritten) {
  TempDir dir;
  const std::string device = dir.file("device.tab"), loop = dir.file("loop.tab");
  std::filesystem::create_symlink("/dev/null", device);
  std::filesystem::create_symlink("loop.tab", loop);
  // The error comes from replaceOnDisk itself, before there is anything to write to, and names the
  // link as given, not the device behind it.
  EXPECT_EQ(test::errorOf([&] { replaceOnDisk(device); }), "File access denied @" + device);
  // loop.tab leads to itself, so following it can never end at a file.
  EXPECT_EQ(test::errorOf([&] { replaceOnDisk(loop); }), "Invalid filename @" + loop);
  EXPECT_EQ(std::filesystem::read_symlink(device).string(), "/dev/null");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_EQ(test::listFiles(dir.path()), (std::vector<std::string>{"device.tab", "loop.tab"}));
}

TEST(DiskReplacement, TheNewFileKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("newhints.tab", "old");
    ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
    // Set after chown, which may clear the set-group-ID bit.
    ASSERT_EQ(::chmod(target.c_str(), 02640), 0);
    replaceWith(target, "new", naming);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    // The mask 07777 takes in the set-group-ID bit of 02640; 0777 would let its loss pass.
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    EXPECT_EQ(test::readBytes(target), "new");
  }
}

// The rename gives the name to a new file, while the old one lives on under copy.tab. Writing into
// the old file in place would change the bytes under both names.
TEST(DiskReplacement, AHardLinkToTheOldFileKeepsTheOldBytes) {
  TempDir dir;
  const std::string target = dir.write("controls.tab", "old");
  ASSERT_EQ(::link(target.c_str(), dir.file("copy.tab").c_str()), 0);
  replaceWith(target, "new", TemporaryNaming::unnamedWherePossible);
  EXPECT_EQ(test::readBytes(target), "new");
  EXPECT_EQ(test::readBytes(dir.file("copy.tab")), "old");
}

TEST(DiskReplacement, TheFileReachesTheDiskBeforeTheRenameAndTheFolderAfter) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    std::vector<std::string> noted;
    auto replacement = replaceOnDisk(target, naming);
    replacement->write("twelve bytes", 12);
    // Set only around the commit, so the journal holds nothing from the opening or the writing.
    journal = &noted;
    replacement->commit();
    // noted ends with this pass of the loop, so the pointer must not outlive it.
    journal = nullptr;
    // With the file flushed first, a crash after the rename cannot leave the target's name on
    // bytes that never reached the disk. The folder's flush then makes the rename itself last.
    EXPECT_EQ(noted, (std::vector<std::string>{"fsync file of 12 bytes", "rename to controls.tab", "fsync folder"}));
  }
}

TEST(DiskReplacement, NothingIsLeftOfAReplacementNeverCommitted) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    {
      auto replacement = replaceOnDisk(target, naming);
      replacement->write("new", 3);
      // A named temporary file stands beside the target while it is written.
      bool unnamed = naming == TemporaryNaming::unnamedWherePossible && hasUnnamedFiles(dir.path());
      // An unnamed file is not listed, which leaves controls.tab alone; a named one makes two.
      EXPECT_EQ(test::listFiles(dir.path()).size(), unnamed ? 1u : 2u);
    }
    // The replacement was destroyed at the end of the block without a commit, and that alone must
    // remove its file.
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"});
    EXPECT_EQ(test::readBytes(target), "old");
  }
}

}  // namespace
}  // namespace mervox
