#include "textio/disk_replacement.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>

#include "textio/paths.h"
#include "textio/posix_io.h"
#include "textio/termination_signals.h"

namespace mervox {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinksFollowed = 40;

// The file that path names once its symbolic links are followed: where the
// replacement goes. A path that is no link, or that cannot be read as one,
// stays as it is (the steps that follow raise what is wrong with it).
std::string linkedFile(const std::string& target) {
  std::string path = target;
  for (int followed = 0;; ++followed) {
    char link[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), link, sizeof link);
    if (n < 0) return path;
    if (followed == kMostLinksFollowed || static_cast<std::size_t>(n) == sizeof link) raiseErrno(ELOOP, target);
    std::string to(link, static_cast<std::size_t>(n));
    path = !to.empty() && to.front() == '/' ? to : directoryOf(path) + to;
  }
}

// A name for the temporary file in folder; another one is drawn when it is taken.
std::string temporaryName(const std::string& folder) {
  static std::uint64_t drawn = 0;
  std::uint64_t x = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u + ++drawn * 0xBF58476D1CE4E5B9u +
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x ^= x >> 31;
  x *= 0x94D049BB133111EBu;
  x ^= x >> 29;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = folder + ".mervox-";
  for (int i = 0; i < 6; ++i, x /= 62) name += kLetters[x % 62];
  return name;
}

// The errors with which a file system refuses unnamed temporary files.
bool refusesUnnamedFiles(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

class DiskReplacement : public Replacement {
 public:
  DiskReplacement(const std::string& target, TemporaryNaming naming);
  ~DiskReplacement() override;
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void commit() override;

 private:
  bool openUnnamed();
  void openNamed();
  void keepOwnerAndMode();
  // Links an unnamed file into the folder under a temporary name.
  void linkIntoFolder();
  void flushFolder();

  std::string target_;  // as the job names it, for its errors
  std::string file_;    // the file replaced: the target, its links followed
  std::string folder_;  // file_'s folder ("" is the working directory)
  int fd_ = -1;
  std::string temporaryPath_;  // the temporary file's name while it has one
  std::optional<RemovedOnTermination> removal_;
  bool committed_ = false;
};

DiskReplacement::DiskReplacement(const std::string& target, TemporaryNaming naming)
    : target_(target), file_(linkedFile(target)), folder_(directoryOf(file_)) {
  refuseReadOnly(target);
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) raiseErrno(EISDIR, target);
    // A link to a device, a pipe or a socket: renaming over it would put a
    // plain file in its place (in /dev, say); such a file is not replaced.
    if (file_ != target && !S_ISREG(st.st_mode)) raiseErrno(EACCES, target);
  }
  if (naming == TemporaryNaming::named || !openUnnamed()) openNamed();
}

DiskReplacement::~DiskReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
}

bool DiskReplacement::openUnnamed() {
  fd_ = ::open(folder_.empty() ? "." : folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    if (refusesUnnamedFiles(errno)) return false;
    raiseErrno(errno, target_);
  }
  // It is linked into place through /proc; without /proc it could not be.
  if (::access(procPath(fd_).c_str(), F_OK) != 0) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

void DiskReplacement::openNamed() {
  // No signal comes between the file's creation and its being named for removal.
  TerminationSignalsHeld held;
  std::string pattern = folder_ + ".mervox-XXXXXX";
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) raiseErrno(errno, target_);
  temporaryPath_ = pattern;
  removal_.emplace(temporaryPath_);
}

void DiskReplacement::keepOwnerAndMode() {
  struct stat old {};
  mode_t mode = 0;
  if (::stat(file_.c_str(), &old) == 0) {
    // Owner and group first: changing them may clear the set-ID bits of the mode.
    // A process that may not give the file away may still keep its group.
    bool kept = ::fchown(fd_, old.st_uid, old.st_gid) == 0 ||
                (errno == EPERM && (::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) == 0 || errno == EPERM));
    if (!kept) raiseErrno(errno, target_);
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd_, mode) != 0) raiseErrno(errno, target_);
}

void DiskReplacement::linkIntoFolder() {
  for (;;) {
    std::string name = temporaryName(folder_);
    if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporaryPath_ = name;
      return;
    }
    if (errno != EEXIST) raiseErrno(errno, target_);
  }
}

void DiskReplacement::flushFolder() {
  // The rename is done whatever this gives: a folder that cannot be flushed
  // leaves the old file or the new one after a crash, never an empty one.
  int dir = ::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

void DiskReplacement::commit() {
  keepOwnerAndMode();
  if (::fsync(fd_) != 0 && errno != EINVAL) raiseErrno(errno, target_);
  {
    // The temporary name exists only between the link and the rename; no
    // signal of this thread comes in between, and one that another thread
    // takes removes the name.
    TerminationSignalsHeld held;
    if (temporaryPath_.empty()) {
      linkIntoFolder();
      removal_.emplace(temporaryPath_);
    }
    if (::rename(temporaryPath_.c_str(), file_.c_str()) != 0) raiseErrno(errno, target_);
    committed_ = true;
    removal_.reset();
  }
  flushFolder();
  ::close(fd_);
  fd_ = -1;
}

}  // namespace

std::unique_ptr<Replacement> replaceOnDisk(const std::string& target, TemporaryNaming naming) {
  return std::make_unique<DiskReplacement>(target, naming);
}

}  // namespace mervox
