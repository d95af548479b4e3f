// The files of the disk: reading an input whole, what stands at a path, the
// entries of a folder and creating an output. Every call raises
// platform::Failure; paths are the system's own (bytes on POSIX, UTF-8 on
// Windows, whose calls take them in UTF-16).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace mervox::platform {

// Memory that a read fills; the caller owns it.
class ReadMemory {
 public:
  virtual ~ReadMemory() = default;
  // Room for at least size bytes, the first keep of them kept where they were.
  virtual char* reserve(std::size_t size, std::size_t keep) = 0;
};

// Told after each reading of a file (1 the first), before it is checked:
// what a test needs to change the file at that moment.
using AfterReading = std::function<void(int reading)>;

// How many times a file that changed while it was read is read again.
inline constexpr int kRereads = 3;

// The whole content of the file at path, read into memory; its length.
//
// A regular file is checked: its identity and state (device, inode, size,
// modification and change times) after the read must be those that it had
// before, at its path; else it is read again, at most kRereads times, and
// then fails with Fault::changedWhileRead. A pipe is read once as it comes.
// A folder or a character device is no input (Fault::accessDenied). A file
// larger than largest fails with Fault::tooLarge: a regular file before it is
// read, a pipe once it has given that much.
std::size_t readWholeFile(const std::string& path, std::size_t largest, ReadMemory& memory,
                          const AfterReading& afterReading = {});

enum class PathKind {
  nothing,  // no entry at the path (nor at a link's end)
  regularFile,
  folder,
  other,    // a device, a pipe, a socket
  unknown,  // the path could not be asked (a folder on the way that may not be searched, ...)
};

struct PathStatus {
  PathKind kind = PathKind::nothing;  // links followed: a dangling link is nothing
  bool ownerMayWrite = false;
};

// What stands at path, links followed.
PathStatus statusOf(const std::string& path);

struct FolderEntry {
  std::string name;
  bool regularFile = false;  // a regular file, or a link to one
};

// The entries of a folder ("" is the working directory) but "." and "..", in
// the order the system lists them.
std::vector<FolderEntry> listFolder(const std::string& path);

// An output file open for writing, closed when it goes.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of the bytes.
  virtual void write(const char* data, std::size_t size) = 0;
  // Closes the file; a failure of the close is raised.
  virtual void close() = 0;
};

// Creates the file at path, or empties the one there.
std::unique_ptr<OutputFile> createFile(const std::string& path);

}  // namespace mervox::platform
