// What stands at a path, and what stands behind standard error: the two
// questions the command line asks of the system before a job starts. The
// disk's answers come from the POSIX calls in posix_io.cpp.
#pragma once

#include <string>

namespace mervox {

enum class FileKind {
  nothing,  // no entry at the path (nor at a link's end)
  file,     // a regular file, or a link to one
  folder,   // a directory, or a link to one
  other,    // a device, a pipe, a socket
  unknown,  // the path could not be looked at (a folder on the way that may not be searched, ...)
};

// What stands at path, links followed.
FileKind fileKindAt(const std::string& path);

// Whether standard error is a terminal (not a file or a pipe).
bool stderrIsTerminal();

}  // namespace mervox
