// A child process that replaces a file and waits for its parent at two
// moments: once the new content is written (before the commit), and, when
// asked, at a step of the commit (the rename, say), so that the parent can
// end it there with any signal or let it go on.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/replacement.h"

namespace mervox::test {

class ReplacingChild {
 public:
  ReplacingChild(const std::string& target, platform::TemporaryNaming naming, bool ignoresHangUp = false,
                 std::optional<platform::ReplacementStep> pauseAt = std::nullopt) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      if (ignoresHangUp) ::signal(SIGHUP, SIG_IGN);
      auto say = [&](char word) { return ::write(up[1], &word, 1) == 1; };
      auto hear = [&] {
        char word = 0;
        return ::read(down[0], &word, 1) == 1 && word == 'c';
      };
      int status = 0;
      try {
        platform::ReplacementOptions options{naming, [&](platform::ReplacementStep step) {
                                               if (step == pauseAt && (!say('p') || !hear())) ::_exit(6);
                                               return 0;
                                             }};
        platform::FileReplacement replacement(target, options);
        replacement.write("new rows\r\n", 10);
        if (!say('w')) ::_exit(3);
        if (!hear()) ::_exit(4);
        replacement.commit();
      } catch (...) {
        status = 5;
      }
      ::_exit(status);
    }
    ::close(down[0]);
    ::close(up[1]);
    toChild_ = down[1];
    fromChild_ = up[0];
  }
  ~ReplacingChild() {
    ::close(toChild_);
    ::close(fromChild_);
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Waits until the replacement is open and written.
  bool writing() { return heard('w'); }
  // Waits until the commit stands at the step it pauses at.
  bool paused() { return heard('p'); }
  // Lets the child commit, or go on from the step it paused at.
  void goOn() {
    char go = 'c';
    (void)::write(toChild_, &go, 1);
  }
  void send(int sig) { ::kill(pid_, sig); }
  // The child's wait status once it has ended.
  int ended() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
  }

 private:
  bool heard(char word) {
    char said = 0;
    return ::read(fromChild_, &said, 1) == 1 && said == word;
  }

  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  bool reaped_ = false;
};

}  // namespace mervox::test
