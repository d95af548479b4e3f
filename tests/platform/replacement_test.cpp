// Replacing a file on the disk: through symbolic links, only a regular file,
// keeping owner, group, attributes and mode, flushed to the disk before the
// rename, failing whole at any step, for any path that can be written, and
// leaving nothing behind, even after SIGKILL.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/replacement.h"
#include "platform/replacement_runs.h"
#include "platform/replacing_child.h"
#include "support/test_support.h"
#include "textio/paths.h"

namespace {

// While set, fsync and rename note what they do, in order.
std::vector<std::string>* journal = nullptr;

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// Calls of the code under test reach these first (they are linked into the
// test program); they do what the C library does and note it.
extern "C" int fsync(int fd) {
  static auto real = next<int (*)(int)>("fsync");
  struct stat st {};
  if (journal && ::fstat(fd, &st) == 0)
    journal->push_back(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file of " + std::to_string(st.st_size) + " bytes");
  return real(fd);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  static auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
  if (journal) journal->push_back("rename to " + mervox::fileNameOf(to));
  return real(fromFolder, from, toFolder, to);
}

namespace mervox::platform {
namespace {

using test::faultOf;
using test::replaceWith;
using test::temporaryFilesIn;
using test::TempDir;

const std::vector<TemporaryNaming> kNamings{TemporaryNaming::unnamedWherePossible, TemporaryNaming::named};

std::string namingName(TemporaryNaming naming) { return naming == TemporaryNaming::named ? "named" : "unnamed"; }

// The file system of folder gives unnamed temporary files.
bool hasUnnamedFiles(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

TEST(FileReplacement, ALinkStaysAndTheFileItLeadsToIsReplaced) {
  struct Case {
    const char* what;
    std::string link;                     // in links/, named controls.tab
    std::vector<std::string> chain = {};  // further links: name in links/ -> what it holds
    std::string file;                     // the file replaced, below the folder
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
      if (!c.chain.empty()) std::filesystem::create_symlink("../data/controls.tab", dir.file("links/" + c.chain[0]));
      std::filesystem::create_symlink(c.link, dir.file("links/controls.tab"));
      std::vector<std::string> linksBefore = test::listFiles(dir.file("links"));
      std::vector<std::string> dataBefore = test::listFiles(dir.file("data"));

      replaceWith(dir.file("links/controls.tab"), "new\r\n", {naming});

      std::string context = std::string(c.what) + ", " + namingName(naming);
      EXPECT_TRUE(std::filesystem::is_symlink(dir.file("links/controls.tab"))) << context;
      EXPECT_EQ(std::filesystem::read_symlink(dir.file("links/controls.tab")).string(), c.link) << context;
      EXPECT_EQ(test::readBytes(dir.file(c.file)), "new\r\n") << context;
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(c.file)))) << context;
      if (!c.fileExists) (c.file.rfind("data/", 0) == 0 ? dataBefore : linksBefore).push_back(fileNameOf(c.file));
      std::sort(dataBefore.begin(), dataBefore.end());
      EXPECT_EQ(test::listFiles(dir.file("links")), linksBefore) << context;
      EXPECT_EQ(test::listFiles(dir.file("data")), dataBefore) << context;
    }
  }
}

// Renaming over a pipe, a device, a socket or a folder would put a plain file
// in its place (or fail midway): whether it stands there itself or a link
// leads to it, it is refused before anything is written, and stays.
TEST(FileReplacement, OnlyARegularFileIsReplaced) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("fifo.tab").c_str(), 0644), 0);
  ASSERT_EQ(::mknod(dir.file("device.tab").c_str(), S_IFCHR | 0644, ::makedev(1, 3)), 0) << "as root";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir.file("socket.tab");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::filesystem::create_directories(dir.file("folder.tab"));
  std::filesystem::create_symlink("/dev/null", dir.file("devnull.tab"));
  std::filesystem::create_symlink("fifo.tab", dir.file("tofifo.tab"));
  std::filesystem::create_symlink("loop.tab", dir.file("loop.tab"));
  const std::vector<std::string> before = test::listFiles(dir.path());
  for (const char* name : {"fifo.tab", "device.tab", "socket.tab", "folder.tab", "devnull.tab", "tofifo.tab"})
    EXPECT_EQ(faultOf([&] { FileReplacement(dir.file(name)); }), Fault::accessDenied) << name;
  EXPECT_EQ(faultOf([&] { FileReplacement(dir.file("loop.tab")); }), Fault::invalidName);
  ::close(sock);
  EXPECT_EQ(test::listFiles(dir.path()), before);
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.tab")));
  EXPECT_TRUE(std::filesystem::is_character_file(dir.file("device.tab")));
  EXPECT_TRUE(std::filesystem::is_socket(dir.file("socket.tab")));
  EXPECT_EQ(std::filesystem::read_symlink(dir.file("devnull.tab")).string(), "/dev/null");
}

TEST(FileReplacement, TheNewFileKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("newhints.tab", "old");
    ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(target.c_str(), 02640), 0);
    FileReplacement replacement(target, {naming});
    replacement.write("new", 3);
    EXPECT_EQ(replacement.commit(), std::nullopt) << "the owner was kept";
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    EXPECT_EQ(test::readBytes(target), "new");
  }
}

// An access ACL in the kernel's form: header, then tag, permissions, id.
std::string accessAcl(std::uint16_t ownerGroupPermissions, std::uint32_t namedUser) {
  std::string acl;
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);  // version
  const std::uint32_t none = 0xFFFFFFFFu;
  for (auto [tag, permissions, id] :
       std::vector<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>>{{0x01, 6, none},
                                                                            {0x02, 6, namedUser},
                                                                            {0x04, ownerGroupPermissions, none},
                                                                            {0x10, 6, none},
                                                                            {0x20, 4, none}}) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return acl;
}

std::optional<std::string> attribute(const std::string& path, const char* name) {
  char value[1024];
  const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
  if (n < 0) return std::nullopt;
  return std::string(value, static_cast<std::size_t>(n));
}

// A 0644 file with user:nobody:rw- shows the ACL's mask (rw-) as its group
// bits: the new file must have the same ACL, so that the group stays r--.
TEST(FileReplacement, ExtendedAttributesAndTheAccessAclAreKept) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    const std::string acl = accessAcl(4, 65534);
    if (::setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
      GTEST_SKIP() << "the file system of " << dir.path() << " keeps no ACLs: " << std::strerror(errno);
    ASSERT_EQ(::setxattr(target.c_str(), "user.mervox.origin", "by hand", 7, 0), 0);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    ASSERT_EQ(st.st_mode & 0777, 0664u) << "the mask shows as the group's bits";

    replaceWith(target, "new", {naming});

    EXPECT_EQ(attribute(target, "system.posix_acl_access"), acl) << namingName(naming);
    EXPECT_EQ(attribute(target, "user.mervox.origin"), "by hand") << namingName(naming);
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(test::readBytes(target), "new");
  }
}

// Where the file system refuses to set what would not change (FAT through
// FUSE refuses fchown and fchmod with ENOSYS), nothing is lost: no error.
// Where the value would change, the refusal fails the replacement.
TEST(FileReplacement, ARefusedCallThatWouldChangeNothingIsNoError) {
  for (int refusal : {ENOSYS, ENOTSUP, EPERM}) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);  // as the temporary file starts
    auto refuseAll = [&](ReplacementStep step) {
      return step == ReplacementStep::owner || step == ReplacementStep::mode || step == ReplacementStep::attribute
                 ? refusal
                 : 0;
    };
    EXPECT_EQ(faultOf([&] {
                replaceWith(target, "new", {TemporaryNaming::unnamedWherePossible, refuseAll});
              }),
              std::nullopt)
        << refusal;
    EXPECT_EQ(test::readBytes(target), "new");
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    EXPECT_EQ(faultOf([&] {
                replaceWith(target, "newer", {TemporaryNaming::unnamedWherePossible, refuseAll});
              }),
              refusal == EPERM ? Fault::accessDenied : Fault::other)
        << refusal;
    EXPECT_EQ(test::readBytes(target), "new");
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"});
  }
}

TEST(FileReplacement, AHardLinkToTheOldFileKeepsTheOldBytes) {
  TempDir dir;
  const std::string target = dir.write("controls.tab", "old");
  ASSERT_EQ(::link(target.c_str(), dir.file("copy.tab").c_str()), 0);
  replaceWith(target, "new");
  EXPECT_EQ(test::readBytes(target), "new");
  EXPECT_EQ(test::readBytes(dir.file("copy.tab")), "old");
}

TEST(FileReplacement, TheFileReachesTheDiskBeforeTheRenameAndTheFolderAfter) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    std::vector<std::string> noted;
    FileReplacement replacement(target, {naming});
    replacement.write("twelve bytes", 12);
    journal = &noted;
    replacement.commit();
    journal = nullptr;
    EXPECT_EQ(noted, (std::vector<std::string>{"fsync file of 12 bytes", "rename to controls.tab", "fsync folder"}));
  }
}

// Each step that the system may refuse fails the replacement with its error:
// the old file keeps its bytes and nothing is left beside it.
TEST(FileReplacement, AFailedStepFailsItWholeAndLeavesNothing) {
  const std::vector<std::pair<ReplacementStep, const char*>> steps = {
      {ReplacementStep::create, "create"},       {ReplacementStep::write, "write"},   {ReplacementStep::owner, "owner"},
      {ReplacementStep::attribute, "attribute"}, {ReplacementStep::mode, "mode"},     {ReplacementStep::flush, "flush"},
      {ReplacementStep::link, "link"},           {ReplacementStep::rename, "rename"},
  };
  for (TemporaryNaming naming : kNamings) {
    for (const auto& [failing, name] : steps) {
      if (failing == ReplacementStep::link && (naming == TemporaryNaming::named || !hasUnnamedFiles("/tmp"))) continue;
      const std::string context = std::string(name) + ", " + namingName(naming);
      TempDir dir;
      const std::string target = dir.write("newhints.tab", "old");
      // Each step has something to do: another owner, an attribute, another mode.
      ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
      ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
      ASSERT_EQ(::setxattr(target.c_str(), "user.note", "x", 1, 0), 0);
      std::vector<ReplacementStep> taken;
      auto failAt = [&, failing = failing](ReplacementStep step) {
        taken.push_back(step);
        return step == failing ? EIO : 0;
      };
      EXPECT_EQ(faultOf([&] { replaceWith(target, "new", {naming, failAt}); }), Fault::other) << context;
      EXPECT_NE(std::find(taken.begin(), taken.end(), failing), taken.end()) << context << ": the step was taken";
      EXPECT_EQ(test::readBytes(target), "old") << context;
      EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"newhints.tab"}) << context;
    }
  }
}

// The temporary name is short and of fixed length, in the target's folder:
// a target whose path is as long as a path may be is replaced all the same.
TEST(FileReplacement, AnyPathThatCanBeWrittenCanBeReplaced) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    std::string folder = dir.path();
    while (folder.size() < 4094 - 300) {
      folder += "/" + std::string(200, 'f');
      ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    const std::string target = folder + "/" + std::string(4094 - folder.size() - 1, 'c');
    ASSERT_EQ(target.size(), 4094u);
    {
      const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT, 0644);
      ASSERT_GE(fd, 0) << "the target can be written";
      ASSERT_EQ(::write(fd, "old", 3), 3);
      ::close(fd);
    }
    replaceWith(target, "new", {naming});
    EXPECT_EQ(test::readBytes(target), "new") << namingName(naming);
    EXPECT_EQ(test::listFiles(folder).size(), 1u);
  }
}

TEST(FileReplacement, NothingIsLeftOfAReplacementNeverCommitted) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    {
      FileReplacement replacement(target, {naming});
      replacement.write("new", 3);
      // A named temporary file stands beside the target while it is written.
      bool unnamed = naming == TemporaryNaming::unnamedWherePossible && hasUnnamedFiles(dir.path());
      EXPECT_EQ(test::listFiles(dir.path()).size(), unnamed ? 1u : 2u);
    }
    EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"controls.tab"});
    EXPECT_EQ(test::readBytes(target), "old");
  }
}

// SIGKILL at the worst moment, when the temporary file has its name just
// before the rename, leaves the file behind; the next replacement in that
// folder removes it.
TEST(FileReplacement, WhatAKilledRunLeftIsRemovedByTheNext) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string target = dir.write("controls.tab", "old");
    {
      test::ReplacingChild child(target, naming, false, ReplacementStep::rename);
      ASSERT_TRUE(child.writing());
      child.goOn();
      ASSERT_TRUE(child.paused());
      child.send(SIGKILL);
      const int status = child.ended();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }
    ASSERT_EQ(temporaryFilesIn(dir.path()).size(), 1u) << namingName(naming) << ": SIGKILL left it";
    EXPECT_EQ(test::readBytes(target), "old");
    replaceWith(dir.file("newhints.tab"), "other");
    EXPECT_EQ(test::listFiles(dir.path()), (std::vector<std::string>{"controls.tab", "newhints.tab"}));
  }
}

// A run that cleans up never touches the temporary file of a run that is
// still going on (it holds the file's lock): both complete.
TEST(FileReplacement, TwoRunsInOneFolderLeaveEachOtherAlone) {
  for (TemporaryNaming naming : kNamings) {
    TempDir dir;
    const std::string first = dir.write("controls.tab", "old"), second = dir.write("newhints.tab", "old");
    test::ReplacingChild child(first, naming, false, ReplacementStep::rename);
    ASSERT_TRUE(child.writing());
    child.goOn();
    ASSERT_TRUE(child.paused());
    const std::vector<std::string> held = temporaryFilesIn(dir.path());
    ASSERT_EQ(held.size(), 1u);
    replaceWith(second, "second", {naming});
    EXPECT_EQ(temporaryFilesIn(dir.path()), held) << namingName(naming);
    child.goOn();
    const int status = child.ended();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(test::readBytes(first), "new rows\r\n");
    EXPECT_EQ(test::readBytes(second), "second");
    EXPECT_EQ(test::listFiles(dir.path()), (std::vector<std::string>{"controls.tab", "newhints.tab"}));
  }
}

// Only the replacement's own names are cleaned up: files that merely look
// like them, and links, stay.
TEST(FileReplacement, TheCleanUpTakesOnlyItsOwnNames) {
  TempDir dir;
  const std::vector<std::string> kept = {".mervox-abc12", ".mervox-abc1234", ".mervox-ab_123", "mervox-abc123",
                                         ".mervox-abc123.tab"};
  for (const std::string& name : kept) dir.write(name, "x");
  dir.write(".mervox-Zz09aB", "left by a killed run");
  std::filesystem::create_symlink("elsewhere", dir.file(".mervox-link01"));
  replaceWith(dir.file("controls.tab"), "new");
  std::vector<std::string> expected = kept;
  expected.push_back(".mervox-link01");
  expected.push_back("controls.tab");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::listFiles(dir.path()), expected);
}

}  // namespace
}  // namespace mervox::platform
