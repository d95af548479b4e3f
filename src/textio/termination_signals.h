// The signals that end a process unless it handles them: SIGINT (Ctrl-C),
// SIGTERM and SIGHUP. A file that exists only while it is being written (the
// temporary file of a replacement) must not outlive a process that one of them
// ends: such a file is named here, and the signal removes it before the
// process dies of the signal as it would have without the handler.
#pragma once

#include <signal.h>

#include <string>

namespace mervox {

// While one lives, the three signals wait on the thread that made it; they
// arrive when it ends (if they were not held before).
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  ~TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// While one lives, a terminating signal removes the file at path (as it was
// named when this was made) before the process dies. A signal that the
// process ignores or handles itself is left as it is: the file is not removed
// then, since the process goes on.
class RemovedOnTermination {
 public:
  explicit RemovedOnTermination(const std::string& path);
  ~RemovedOnTermination();
  RemovedOnTermination(const RemovedOnTermination&) = delete;
  RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

 private:
  int slot_ = -1;  // -1: the path did not fit in a slot
};

}  // namespace mervox
