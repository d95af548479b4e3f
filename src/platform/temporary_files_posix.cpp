#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/posix_calls.h"
#include "platform/temporary_names.h"

namespace mervox::platform {

std::string drawTemporaryName() { return drawTemporaryName(static_cast<std::uint64_t>(::getpid())); }

bool lockTemporaryFile(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno != EWOULDBLOCK;
  }
  return true;
}

bool stillNamed(int folder, const std::string& name, int fd) {
  struct stat named {
  }, open{};
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

void removeLeftTemporaryFiles(int folder) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;  // a folder that cannot be listed keeps what it holds
  DIR* d = ::fdopendir(listed);
  if (d == nullptr) {
    ::close(listed);
    return;
  }
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (!isTemporaryName(name)) continue;
    const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A lock taken is one that no running job holds; the file is removed
    // while it is held, so no job takes that name for its own meanwhile.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (stillNamed(folder, name, file.get())) ::unlinkat(folder, name.c_str(), 0);
  }
  ::closedir(d);
}

}  // namespace mervox::platform
