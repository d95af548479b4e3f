/*
 * Reads whole files, lists folders, asks what a path is and writes output through raw POSIX
 * descriptors, turning errno into Failure. A whole read opens the file, notes its state, reads to
 * the end, then asks the path again and starts over if the two states differ. Output goes from
 * createFile to an object that owns its descriptor and hands each write to writeAll.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files.h"
#include "platform/posix_calls.h"
#include "platform/whole_reads.h"

namespace mervox::platform {
namespace {

// What tells that a file changed: another file at the path, or the same one
// with another size or time stamp.
bool sameState(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Reads fd to its end into memory, expecting expected bytes; more than
// largest fails.
std::size_t readToEnd(int fd, std::size_t expected, std::size_t largest, ReadMemory& memory) {
  // A result of 0 is read's end of file; an interrupted read is retried here, so it never looks
  // like the end.
  return readToEnd(expected, largest, memory, [fd](char* bytes, std::size_t room) {
    for (;;) {
      const ssize_t n = ::read(fd, bytes, room);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) throw failureOf(errno);
    }
  });
}

class PosixOutputFile : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void close() override {
    const int fd = fd_;
    // Cleared before the close, so the destructor cannot close the same number again when this
    // throws.
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) throw failureOf(errno);
  }

 private:
  int fd_;
};

}  // namespace

void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw failureOf(errno);
    }
    // A write may take only part: of 10 bytes with 4 taken, data moves on by 4 and 6 remain for
    // the next turn.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

std::size_t readWholeFile(const std::string& path, std::size_t largest, ReadMemory& memory,
                          const AfterReading& afterReading) {
  for (int reading = 1;; ++reading) {
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw failureOf(errno);
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) throw failureOf(errno);
    if (S_ISDIR(before.st_mode) || S_ISCHR(before.st_mode)) throw Failure(Fault::accessDenied, EACCES);
    const bool regular = S_ISREG(before.st_mode);
    // A negative size becomes 0 rather than a huge unsigned number.
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(before.st_size, 0));
    if (regular && size > largest) throw Failure(Fault::tooLarge, 0, size);
    const std::size_t length = readToEnd(fd.get(), regular ? static_cast<std::size_t>(size) : 0, largest, memory);
    // A pipe cannot be read again: it is taken as it came.
    if (!regular) return length;
    if (afterReading) afterReading(reading);
    struct stat after {};
    // Asks the path, not fd, so that a file renamed over the old one shows as another inode. A
    // path that is gone counts as changed too.
    if (::stat(path.c_str(), &after) == 0 && sameState(before, after)) return length;
    // Rereads come on top of the first reading, so the failure follows reading number kRereads +
    // 1.
    if (reading > kRereads) throw Failure(Fault::changedWhileRead, 0);
  }
}

PathStatus statusOf(const std::string& path) {
  struct stat st {};
  // Other errors, such as a folder that may not be searched, leave it open whether something is
  // there.
  if (::stat(path.c_str(), &st) != 0) return {errno == ENOENT || errno == ENOTDIR ? PathKind::nothing : PathKind::unknown};
  const PathKind kind = S_ISREG(st.st_mode)   ? PathKind::regularFile
                        : S_ISDIR(st.st_mode) ? PathKind::folder
                                              : PathKind::other;
  // This is the owner's permission bit, not whether this process may write.
  return {kind, (st.st_mode & S_IWUSR) != 0};
}

std::vector<FolderEntry> listFolder(const std::string& path) {
  DIR* d = ::opendir(path.empty() ? "." : path.c_str());
  if (d == nullptr) throw failureOf(errno);
  std::vector<FolderEntry> entries;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // The entry's type says most of the time; links (and file systems that
    // give no type) are asked, so that a link to a regular file counts as one.
    bool regular = e->d_type == DT_REG;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st {};
      // Flag 0 follows the link; a dangling one fails here and counts as not regular.
      regular = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
    }
    entries.push_back({std::move(name), regular});
  }
  ::closedir(d);
  return entries;
}

std::unique_ptr<OutputFile> createFile(const std::string& path) {
  // An existing file is emptied at once, before the first write; the umask cuts 0666 for a new
  // one.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw failureOf(errno);
  return std::make_unique<PosixOutputFile>(fd);
}

}  // namespace mervox::platform
