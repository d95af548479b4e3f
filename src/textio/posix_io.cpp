/*
 * Wraps POSIX calls: a failed write is raised as Error, while a failed stat raises nothing here.
 */
#include "textio/posix_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "textio/error.h"
#include "textio/file_kind.h"

namespace mervox {

void raiseErrno(int err, const std::string& path) { throw Error(messageForErrno(err), path); }

void refuseReadOnly(const std::string& path) {
  struct stat st {};
  // A failed stat passes, so a missing file can still be created.
  if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
    raiseErrno(EACCES, path);
}

void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Error(messageForErrno(errno));
    }
    // A write may take only part of the bytes; the next one starts after them.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

FileKind fileKindAt(const std::string& path) {
  struct stat st {};
  // ENOTDIR means that a parent in path is no folder; a dangling link also counts as nothing.
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileKind::nothing : FileKind::unknown;
  if (S_ISREG(st.st_mode)) return FileKind::file;
  return S_ISDIR(st.st_mode) ? FileKind::folder : FileKind::other;
}

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace mervox
