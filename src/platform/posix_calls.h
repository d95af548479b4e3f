// What the POSIX face's files share; not part of the platform's interface.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <string>

namespace mervox::platform {

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Writes all of data to fd, going on after interruptions; raises Failure.
void writeAll(int fd, const char* data, std::size_t size);

// A name drawn afresh for a temporary file of this process (another is
// drawn when it is taken); isTemporaryName (temporary_names.h) knows them.
std::string drawTemporaryName();
// Takes the lock that a temporary file holds for its whole life; false when
// another process holds it. Where the file system has no locks, true: there
// no clean-up can take a lock either, and it removes nothing.
bool lockTemporaryFile(int fd);
// Whether name in folder is still the file open as fd.
bool stillNamed(int folder, const std::string& name, int fd);
// Removes the temporary files in folder that earlier runs left behind: those
// whose lock can be taken, so never one that a running job holds.
void removeLeftTemporaryFiles(int folder);

}  // namespace mervox::platform
