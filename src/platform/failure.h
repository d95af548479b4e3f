// How a call of the platform fails: in the terms of the file layer's
// messages, with the system's own number for the failure, so that each face
// maps its system's codes (errno values, Windows error codes) to the same kinds.
#pragma once

#include <cstdint>
#include <exception>

namespace mervox::platform {

enum class Fault {
  notFound,
  invalidName,
  accessDenied,
  tooManyOpenFiles,
  diskFull,
  invalidDrive,
  changedWhileRead,  // the file kept changing while it was read
  tooLarge,          // an input larger than the reader takes
  other,             // the system's number says what
};

class Failure : public std::exception {
 public:
  Failure(Fault fault, int code, std::uint64_t size = 0) : fault_(fault), code_(code), size_(size) {}

  Fault fault() const { return fault_; }
  // The system's number for the failure (0 where the platform found it itself).
  int code() const { return code_; }
  // tooLarge: the file's size; 0 where it is not known (a pipe).
  std::uint64_t size() const { return size_; }
  const char* what() const noexcept override { return "a file system call failed"; }

 private:
  Fault fault_;
  int code_;
  std::uint64_t size_;
};

// The failure that the system's number code stands for.
Failure failureOf(int code);

}  // namespace mervox::platform
