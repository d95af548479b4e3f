// The small interfaces through which a job meets its front end: the status
// line, the open-file dialog and the message window. The window implements
// them with Qt, the command line with its stderr, tests with fakes.
#pragma once

#include <optional>
#include <string>

namespace mervox {

class StatusSink {
 public:
  virtual ~StatusSink() = default;
  // Shows the text (at most 255 bytes) and lets the front end take input.
  virtual void setStatus(const std::string& text) = 0;
};

// Options of the open-file dialog; once added they stay for the whole run.
enum DialogOption : unsigned {
  ofHideReadOnly = 1u << 0,
  ofNoChangeDir = 1u << 1,
  ofPathMustExist = 1u << 2,
  ofFileMustExist = 1u << 3,
};

// What the dialog shows: the state it kept from its last use, updated by the request.
struct OpenDialogState {
  std::string fileName;
  std::string title;
  std::string filter;  // "Tab files (*.tab)|*.tab": description, bar, wildcard pattern
  unsigned options = 0;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Shows the open-file dialog; the chosen file's path, or nullopt when cancelled.
  virtual std::optional<std::string> choose(const OpenDialogState& dialog) = 0;
};

// The chooser of a front end that gives every job the paths of all its
// inputs (the command line, the benchmarks), so that no job asks for a file:
// a dialog asked for all the same is cancelled.
class NoDialogs : public FileChooser {
 public:
  std::optional<std::string> choose(const OpenDialogState&) override { return std::nullopt; }
};

class MessageWindow {
 public:
  virtual ~MessageWindow() = default;
  // A modal message with an OK button and no icon.
  virtual void show(const std::string& caption, const std::string& text) = 0;
};

}  // namespace mervox
