// The command line's side of the session: status texts and messages as lines
// on stderr. It has no dialogs: the arguments name every input.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "app/front_end.h"

namespace mervox::cli {

// Whether stderr is a terminal that understands the live status line's
// escapes: not a file or pipe, and not a terminal that TERM calls dumb (or
// that has no TERM at all, as git does).
bool stderrShowsLiveStatus();

// Everything the command line writes to stderr: the status texts and the
// lines of messages and errors. The live status line is erased before any
// other line.
class StatusAndErrorOutput {
 public:
  // verbose: every status text a line of its own; live: the status texts
  // repainted in one line (not with verbose); neither: no status texts.
  StatusAndErrorOutput(bool verbose, bool live);
  void status(const std::string& text);
  // A line of its own, after the live status line is erased.
  void line(const std::string& text);
  // Text as it is (lines and their ends), after the live status line is erased.
  void text(std::string_view text);
  // Erases the live status line, if one is shown.
  void settle();

 private:
  bool verbose_;
  bool live_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point lastPaint_{};
};

class CliStatus : public StatusSink {
 public:
  explicit CliStatus(StatusAndErrorOutput& err) : err_(err) {}
  void setStatus(const std::string& text) override { err_.status(text); }

 private:
  StatusAndErrorOutput& err_;
};

class CliMessages : public MessageWindow {
 public:
  explicit CliMessages(StatusAndErrorOutput& err) : err_(err) {}
  void show(const std::string& caption, const std::string& text) override;

 private:
  StatusAndErrorOutput& err_;
};

}  // namespace mervox::cli
