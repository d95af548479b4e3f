// The small interfaces through which a job meets its front end: the status
// line, the open-file dialog and the message window. The window implements
// them with Qt, the command line with its arguments, tests with fakes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Which input a job asks for, so that a front end without dialogs can answer
// each one from its own arguments.
enum class FileRole {
  aspects,          // aspects.tab
  groups,           // groups.tab
  pascalSource,     // uhrecs.pas, uhsketch.pas or uhsack.pas (the dialog's file name says which)
  componentSource,  // a Pascal file whose directory the component hints job reads
  componentHints,   // the existing hints file of the component hints job
  mergeAspects,     // the aspects file of the hints merge
  mergeHints,       // the aspect hints file of the hints merge
  helpGroups,       // the groups file of the help file job
  helpHints,        // the aspect hints file of the help file job
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Shows the open-file dialog; the chosen file's path, or nullopt when cancelled.
  virtual std::optional<std::string> choose(FileRole role, const OpenDialogState& dialog) = 0;
  // Whether a default path is looked at before the dialog is shown.
  virtual bool honoursDefaults() const { return true; }
  // Whether choosing a file moves the session's current directory to its folder.
  virtual bool movesCurrentDirectory() const { return true; }
};

class MessageWindow {
 public:
  virtual ~MessageWindow() = default;
  // A modal message with an OK button and no icon.
  virtual void show(const std::string& caption, const std::string& text) = 0;
};

}  // namespace mervox
