#include "textio/file_layer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "textio/error.h"
#include "textio/paths.h"

namespace mervox {
namespace {

[[noreturn]] void raiseErrno(int err, const std::string& path) {
  throw Error(messageForErrno(err), path);
}

class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  ~FdSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void write(const char* data, std::size_t size) override {
    while (size > 0) {
      ssize_t n = ::write(fd_, data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw Error(messageForErrno(errno));
      }
      data += n;
      size -= static_cast<std::size_t>(n);
    }
  }
  void close() override {
    int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) throw Error(messageForErrno(errno));
  }

 private:
  int fd_;
};

// Settlement of read-only files: an existing file without owner-write bit
// cannot be created anew, whoever asks.
void refuseReadOnly(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
    raiseErrno(EACCES, path);
}

}  // namespace

std::size_t FileLayer::readFileInto(const std::string& path, FileBuffer& buffer) {
  std::string bytes = readFile(path);
  buffer.assign(bytes);
  return bytes.size();
}

std::string PosixFileLayer::readFile(const std::string& path) {
  FileBuffer buffer;
  std::size_t length = readFileInto(path, buffer);
  return std::string(buffer.data(), length);
}

std::size_t PosixFileLayer::readFileInto(const std::string& path, FileBuffer& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) raiseErrno(errno, path);
  // Closed on every way out, errors (raised with their errno already taken) included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) raiseErrno(errno, path);
  if (S_ISDIR(st.st_mode)) raiseErrno(EACCES, path);
  std::size_t expected = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  // A large regular file is mapped: its pages come straight from the page
  // cache, neither copied nor faulted in one by one.
  constexpr std::size_t kSmallestMapped = std::size_t{64} << 10;
  if (expected >= kSmallestMapped && buffer.map(fd, expected)) return expected;
  // Other files are read straight into the buffer, with room for one byte
  // more than the file holds, so that a file that has not grown ends at the
  // first short read.
  buffer.grow(expected + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == buffer.size()) buffer.grow(buffer.size() + std::max<std::size_t>(buffer.size(), 65536), used);
    ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseErrno(errno, path);
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  return used;
}

std::unique_ptr<ByteSink> PosixFileLayer::create(const std::string& path) {
  refuseReadOnly(path);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) raiseErrno(errno, path);
  return std::make_unique<FdSink>(fd);
}

TemporaryFile PosixFileLayer::createTemporaryBeside(const std::string& target) {
  refuseReadOnly(target);
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) raiseErrno(EISDIR, target);
  std::string pattern = directoryOf(target) + ".mervox-XXXXXX";
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) raiseErrno(errno, target);
  return {pattern, std::make_unique<FdSink>(fd)};
}

void PosixFileLayer::replace(const std::string& from, const std::string& to) {
  struct stat st {};
  mode_t mode = 0666;
  if (::stat(to.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::chmod(from.c_str(), mode) != 0) raiseErrno(errno, to);
  if (::rename(from.c_str(), to.c_str()) != 0) raiseErrno(errno, to);
}

void PosixFileLayer::remove(const std::string& path) noexcept { ::unlink(path.c_str()); }

bool PosixFileLayer::exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool PosixFileLayer::isReadOnly(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

std::vector<DirectoryEntry> PosixFileLayer::listDirectory(const std::string& path) {
  std::string dir = path.empty() ? "." : path;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) raiseErrno(errno, path);
  std::vector<DirectoryEntry> entries;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // The entry's type says most of the time; links (and file systems that
    // give no type) are asked, so that a link to a regular file counts as one.
    bool regular = e->d_type == DT_REG;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st {};
      regular = ::stat(joinPath(path, name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    entries.push_back({std::move(name), regular});
  }
  ::closedir(d);
  return entries;
}

FileLayer& diskFiles() {
  static PosixFileLayer layer;
  return layer;
}

}  // namespace mervox
