// The signals that end a process unless it handles them (SIGINT, SIGTERM,
// SIGHUP; a console's control events): a file that exists only while it is
// being written (the temporary file of a replacement) must not outlive a
// process that one of them ends. Such a file is named here, and the signal
// removes it before the process dies of the signal as it would have without.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mervox::platform {

// While one lives, the termination signals wait on the thread that made it;
// they arrive when it ends (if they were not held before).
class TerminationHeld {
 public:
  TerminationHeld();
  ~TerminationHeld();
  TerminationHeld(const TerminationHeld&) = delete;
  TerminationHeld& operator=(const TerminationHeld&) = delete;

 private:
  struct Mask;
  std::unique_ptr<Mask> previous_;
};

// While one lives, a terminating signal removes the file name (at most
// kLongestRemovedName bytes) in the open folder before the process dies. A
// signal that the process ignores or handles itself is left as it is: the
// file is not removed then, since the process goes on. On Windows a console's
// control events (Ctrl-C, Ctrl-Break, a closed console) do the same, through
// a handler that runs on a thread of its own.
class RemovedOnTermination {
 public:
  static constexpr std::size_t kLongestRemovedName = 31;
  // POSIX: folder is the descriptor of the open folder, kept open meanwhile,
  // and name a name in it. Windows: folder is not used, and name is the
  // file's whole path (of any length), since its calls take paths.
  RemovedOnTermination(std::intptr_t folder, const std::string& name);
  ~RemovedOnTermination();
  RemovedOnTermination(const RemovedOnTermination&) = delete;
  RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

 private:
  int slot_ = -1;  // -1: no slot was free, or the name is too long
};

}  // namespace mervox::platform
