/*
 * Each message passes through cut255 in the constructor, so an Error stays within the limit
 * however it is built, prefixed copies included.
 */
#include "textio/error.h"

#include <cerrno>

namespace mervox {

std::string cut255(std::string_view text) {
  return std::string(text.substr(0, 255));
}

Error::Error(std::string_view message, std::string file, int line)
    : message_(cut255(message)), file_(std::move(file)), line_(line) {}

Error& Error::at(const std::string& file, int line) {
  // The first named file wins: later calls change neither file nor line, so an outer caller can't
  // overwrite a more precise place.
  if (file_.empty()) {
    file_ = file;
    line_ = line;
  }
  return *this;
}

Error Error::prefixed(std::string_view prefix) const {
  std::string text(prefix);
  text += message_;
  // The joined text is cut again: a 20-byte prefix before a 250-byte message keeps its first 235
  // bytes.
  return Error(text, file_, line_);
}

std::string messageForErrno(int err) {
  switch (err) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
      return "Invalid filename";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return "File access denied";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case ENXIO:
    case ENODEV:
      return "Invalid drive";
    default:
      return "I/O error " + std::to_string(err);
  }
}

}  // namespace mervox
