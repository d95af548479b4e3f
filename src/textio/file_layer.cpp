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

#include "textio/disk_replacement.h"
#include "textio/error.h"
#include "textio/paths.h"
#include "textio/posix_io.h"

namespace mervox {
namespace {

class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  ~FdSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void close() override {
    int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) throw Error(messageForErrno(errno));
  }

 private:
  int fd_;
};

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
  // Other files are read straight into the buffer, with the room that
  // follows a text: a file that has not grown ends at the first short read.
  buffer.grow(expected + kTextRoom);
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

std::unique_ptr<Replacement> PosixFileLayer::createReplacement(const std::string& target) {
  return replaceOnDisk(target);
}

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
