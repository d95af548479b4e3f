#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/posix_calls.h"
#include "platform/replacement.h"
#include "platform/termination.h"

namespace mervox::platform {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinksFollowed = 40;

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that path names once its symbolic links are followed: where the
// replacement goes. A path that is no link, or that cannot be read as one,
// stays as it is (the steps that follow raise what is wrong with it).
std::string linkedFile(const std::string& target) {
  std::string path = target;
  for (int followed = 0;; ++followed) {
    char link[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
    if (n < 0) return path;
    if (followed == kMostLinksFollowed || static_cast<std::size_t>(n) == sizeof link) throw failureOf(ELOOP);
    std::string to(link, static_cast<std::size_t>(n));
    path = !to.empty() && to.front() == '/' ? to : folderOf(path) + to;
  }
}

// The errors with which a file system refuses unnamed temporary files.
bool refusesUnnamedFiles(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

// The errors with which a file system says that it keeps no such thing (an
// owner, a mode, an attribute) or that this process may not set it.
bool refusesToKeep(int err) { return err == ENOSYS || err == ENOTSUP || err == EPERM; }

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The name that lookup (getpwuid_r, getgrgid_r) finds for id; its number when none.
template <typename Entry, typename Id, typename Lookup>
std::string nameOf(Id id, Lookup lookup, char* Entry::*name) {
  Entry entry{};
  Entry* found = nullptr;
  char text[4096];
  if (lookup(id, &entry, text, sizeof text, &found) == 0 && found != nullptr) return found->*name;
  return std::to_string(id);
}

std::string userName(uid_t uid) { return nameOf<passwd>(uid, ::getpwuid_r, &passwd::pw_name); }
std::string groupName(gid_t gid) { return nameOf<group>(gid, ::getgrgid_r, &group::gr_name); }

// The names of the extended attributes of the file at path (an fd's /proc
// path); none where the file system keeps none.
std::vector<std::string> attributeNames(const std::string& path) {
  std::vector<std::string> names;
  for (;;) {
    const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
    if (size <= 0) {
      if (size < 0 && !refusesToKeep(errno)) throw failureOf(errno);
      return names;
    }
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::listxattr(path.c_str(), list.data(), list.size());
    if (got < 0 && errno == ERANGE) continue;  // it grew meanwhile
    if (got < 0) throw failureOf(errno);
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
      const std::size_t end = list.find('\0', at);
      names.push_back(list.substr(at, end - at));
      at = end + 1;
    }
    return names;
  }
}

// The value of an attribute; nullopt when the file has none of that name.
std::optional<std::string> attributeValue(const std::string& path, const std::string& name) {
  for (;;) {
    const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) {
      if (errno == ENODATA || refusesToKeep(errno)) return std::nullopt;
      throw failureOf(errno);
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) throw failureOf(errno);
    value.resize(static_cast<std::size_t>(got));
    return value;
  }
}

// The access ACL: a file that lost it would show its mask as the group's bits.
constexpr const char* kAccessAcl = "system.posix_acl_access";

}  // namespace

struct FileReplacement::State {
  std::string file;   // the file replaced: the target, its links followed
  std::string name;   // its name in folder
  Descriptor folder;  // the folder of the file, for the calls on names in it
  Descriptor temporary;
  std::string temporaryName;  // while the temporary file has a name
  std::optional<RemovedOnTermination> removal;
  ReplacementOptions options;
  bool committed = false;

  // Runs the options' hook before a step: nonzero is the error the step fails with.
  int refused(ReplacementStep step) const { return options.beforeStep ? options.beforeStep(step) : 0; }
  // The step's call, or the hook's failure in its place (errno set as the call sets it).
  template <typename Call>
  bool done(ReplacementStep step, Call&& call) const {
    if (const int err = refused(step)) {
      errno = err;
      return false;
    }
    return call() == 0;
  }

  bool openUnnamed();
  void openNamed();
  std::optional<OwnerNotKept> keepOwner(const struct stat& old);
  void keepAttributes();
  void keepMode(mode_t mode);
  void linkIntoFolder();
  void flushFolder() const;
};

bool FileReplacement::State::openUnnamed() {
  if (const int err = refused(ReplacementStep::create)) throw failureOf(err);
  temporary.reset(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (temporary.get() < 0) {
    if (refusesUnnamedFiles(errno)) return false;
    throw failureOf(errno);
  }
  // It is linked into place through /proc; without /proc it could not be.
  if (::access(procPath(temporary.get()).c_str(), F_OK) != 0) {
    temporary.reset();
    return false;
  }
  // No one else can reach the file before it has a name: the lock is there first.
  lockTemporaryFile(temporary.get());
  return true;
}

void FileReplacement::State::openNamed() {
  // No signal comes between the file's creation and its being named for removal.
  TerminationHeld held;
  for (;;) {
    const std::string drawn = drawTemporaryName();
    int fd = -1;
    if (done(ReplacementStep::create, [&] {
          fd = ::openat(folder.get(), drawn.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
          return fd < 0 ? -1 : 0;
        })) {
      temporary.reset(fd);
    } else {
      if (errno == EEXIST) continue;
      throw failureOf(errno);
    }
    // Between the creation and the lock, another run's clean-up may have
    // taken the file for a leftover: then another name is drawn.
    if (!lockTemporaryFile(temporary.get()) || !stillNamed(folder.get(), drawn, temporary.get())) {
      temporary.reset();
      continue;
    }
    temporaryName = drawn;
    removal.emplace(folder.get(), temporaryName);
    return;
  }
}

std::optional<OwnerNotKept> FileReplacement::State::keepOwner(const struct stat& old) {
  struct stat now {};
  if (::fstat(temporary.get(), &now) != 0) throw failureOf(errno);
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return std::nullopt;
  // A process that may not give the file away may still keep its group.
  const int fd = temporary.get();
  if (!done(ReplacementStep::owner, [&] { return ::fchown(fd, old.st_uid, old.st_gid); })) {
    if (!refusesToKeep(errno)) throw failureOf(errno);
    if (now.st_gid != old.st_gid &&
        !done(ReplacementStep::owner, [&] { return ::fchown(fd, static_cast<uid_t>(-1), old.st_gid); }) &&
        !refusesToKeep(errno))
      throw failureOf(errno);
  }
  if (::fstat(fd, &now) != 0) throw failureOf(errno);
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return std::nullopt;
  OwnerNotKept notKept{userName(old.st_uid), userName(now.st_uid)};
  if (now.st_gid != old.st_gid) {
    notKept.oldOwner += ":" + groupName(old.st_gid);
    notKept.newOwner += ":" + groupName(now.st_gid);
  }
  return notKept;
}

void FileReplacement::State::keepAttributes() {
  const Descriptor oldFile(::openat(folder.get(), name.c_str(), O_PATH | O_CLOEXEC));
  if (oldFile.get() < 0) throw failureOf(errno);
  const std::string oldPath = procPath(oldFile.get()), newPath = procPath(temporary.get());
  const std::vector<std::string> oldNames = attributeNames(oldPath);
  const int fd = temporary.get();
  // What the new file has of its own (an ACL that the folder's default ACL
  // gave it) and the old one has not goes first.
  for (const std::string& extra : attributeNames(newPath)) {
    if (std::find(oldNames.begin(), oldNames.end(), extra) != oldNames.end()) continue;
    if (done(ReplacementStep::attribute, [&] { return ::fremovexattr(fd, extra.c_str()); })) continue;
    if (errno == ENODATA || (refusesToKeep(errno) && extra != kAccessAcl)) continue;
    throw failureOf(errno);
  }
  for (const std::string& attribute : oldNames) {
    const std::optional<std::string> value = attributeValue(oldPath, attribute);
    if (!value) continue;
    const std::optional<std::string> present = attributeValue(newPath, attribute);
    if (present == value) continue;
    if (done(ReplacementStep::attribute,
             [&] { return ::fsetxattr(fd, attribute.c_str(), value->data(), value->size(), 0); }))
      continue;
    // The labels of a security module are the system's to give.
    if (refusesToKeep(errno) && attribute.rfind("security.", 0) == 0) continue;
    throw failureOf(errno);
  }
}

void FileReplacement::State::keepMode(mode_t mode) {
  const int fd = temporary.get();
  struct stat now {};
  if (::fstat(fd, &now) != 0) throw failureOf(errno);
  if ((now.st_mode & 07777) == mode) return;
  // With an access ACL, the group's bits are its mask: the old mode gives
  // the new file the old mask, not the group's own permissions.
  if (done(ReplacementStep::mode, [&] { return ::fchmod(fd, mode); })) return;
  throw failureOf(errno);
}

void FileReplacement::State::linkIntoFolder() {
  for (;;) {
    const std::string drawn = drawTemporaryName();
    if (done(ReplacementStep::link, [&] {
          return ::linkat(AT_FDCWD, procPath(temporary.get()).c_str(), folder.get(), drawn.c_str(), AT_SYMLINK_FOLLOW);
        })) {
      temporaryName = drawn;
      return;
    }
    if (errno != EEXIST) throw failureOf(errno);
  }
}

void FileReplacement::State::flushFolder() const {
  // The rename is done whatever this gives: a folder that cannot be flushed
  // leaves the old file or the new one after a crash, never an empty one.
  const Descriptor dir(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

FileReplacement::FileReplacement(const std::string& target, ReplacementOptions options)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.options = std::move(options);
  s.file = linkedFile(target);
  const std::string folder = folderOf(s.file);
  s.name = s.file.substr(folder.size());
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw failureOf(EISDIR);
    // Renaming over a pipe, a device or a socket (or a link to one, in /dev
    // say) would put a plain file in its place: such a file is not replaced.
    if (!S_ISREG(st.st_mode)) throw failureOf(EACCES);
  }
  s.folder.reset(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (s.folder.get() < 0) throw failureOf(errno);
  removeLeftTemporaryFiles(s.folder.get());
  if (s.options.naming == TemporaryNaming::named || !s.openUnnamed()) s.openNamed();
}

FileReplacement::~FileReplacement() {
  State& s = *state_;
  if (!s.committed && !s.temporaryName.empty()) ::unlinkat(s.folder.get(), s.temporaryName.c_str(), 0);
}

void FileReplacement::write(const char* data, std::size_t size) {
  if (const int err = state_->refused(ReplacementStep::write)) throw failureOf(err);
  writeAll(state_->temporary.get(), data, size);
}

std::optional<OwnerNotKept> FileReplacement::commit() {
  State& s = *state_;
  std::optional<OwnerNotKept> notKept;
  struct stat old {};
  mode_t mode = 0;
  if (::fstatat(s.folder.get(), s.name.c_str(), &old, 0) == 0) {
    // Owner and group first: changing them may clear the set-ID bits of the
    // mode; the attributes then, since an ACL sets the mode's group bits.
    notKept = s.keepOwner(old);
    s.keepAttributes();
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  s.keepMode(mode);
  const int fd = s.temporary.get();
  if (!s.done(ReplacementStep::flush, [&] { return ::fsync(fd); }) && errno != EINVAL) throw failureOf(errno);
  {
    // The temporary name exists only between the link and the rename; no
    // signal of this thread comes in between, and one that another thread
    // takes removes the name.
    TerminationHeld held;
    if (s.temporaryName.empty()) {
      s.linkIntoFolder();
      s.removal.emplace(s.folder.get(), s.temporaryName);
    }
    if (!s.done(ReplacementStep::rename,
                [&] { return ::renameat(s.folder.get(), s.temporaryName.c_str(), s.folder.get(), s.name.c_str()); }))
      throw failureOf(errno);
    s.committed = true;
    s.removal.reset();
  }
  s.flushFolder();
  s.temporary.reset();
  return notKept;
}

}  // namespace mervox::platform
