// The session that every job receives: the front end's status line, file
// chooser and message window, the file layer, the current directory and the
// executable's directory, with the steps all jobs share. The record lists
// are not part of it (see record_lists.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/front_end.h"
#include "app/input_file.h"
#include "textio/file_layer.h"

namespace mervox {

class DiagnosticList;

// One request of the default-or-dialog step.
struct FileRequest {
  std::string defaultPath;                    // used when a file exists there; empty: none
  std::optional<std::string> dialogFileName;  // preset file name; nullopt keeps the last one
  std::string title;
  std::string filter;
  unsigned options = 0;  // added to the dialog's options
};

inline constexpr const char* kTabFilesFilter = "Tab files (*.tab)|*.tab";
inline constexpr const char* kPascalFilesFilter = "Pascal files (*.pas)|*.pas";

// A request for an existing file: the dialog offers no read-only box and
// takes only a file that exists, plus moreOptions. fileName presets the
// dialog's file name (nullopt keeps the last one); defaultPath is taken
// without a dialog when a file exists there (empty: always the dialog).
inline FileRequest existingFileRequest(std::string title, std::string filter, std::optional<std::string> fileName,
                                       std::string defaultPath = {}, unsigned moreOptions = 0) {
  FileRequest request;
  request.defaultPath = std::move(defaultPath);
  request.dialogFileName = std::move(fileName);
  request.title = std::move(title);
  request.filter = std::move(filter);
  request.options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | moreOptions;
  return request;
}

class Session {
 public:
  // currentDirectory: where bare output names go ("" is the process's working
  // directory). executablePath: the program's own file (may be empty).
  // decimalSeparator: the user's, which the bounds of aspects.tab are read
  // with; the front end finds it once.
  Session(StatusSink& status, FileChooser& chooser, MessageWindow& messages, FileLayer& files,
          std::string currentDirectory, std::string executablePath, std::string decimalSeparator);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  FileLayer& files() { return files_; }
  void setStatus(std::string_view text);

  const std::string& currentDirectory() const { return currentDirectory_; }
  // The directory of the executable, with its trailing "/" (empty when unknown).
  const std::string& executableDirectory() const { return executableDirectory_; }
  const std::string& executableFileName() const { return executableFileName_; }
  const std::string& decimalSeparator() const { return decimalSeparator_; }
  // A name relative to the executable's directory; empty when that is unknown.
  std::string pathBesideExecutable(std::string_view name) const;
  // A bare file name in the current directory.
  std::string pathInCurrentDirectory(std::string_view name) const;

  // The path of an input: the one given, else what the default-or-dialog
  // step finds for request; nullopt when its dialog was cancelled.
  std::optional<std::string> locate(const InputFile& input, const FileRequest& request);
  // The default-or-dialog step: the default path when a file exists there,
  // else the file chosen in the shared dialog, or nullopt when cancelled.
  std::optional<std::string> locateFile(const FileRequest& request);
  // The shared dialog as it stands (its state lasts for the whole run).
  const OpenDialogState& dialog() const { return dialog_; }

  // The read-only guard in front of an output named by its bare name: false
  // (after the message "File NAME is read-only.") when the file is read-only.
  bool guardAllows(std::string_view bareName);

  // Where the reports note their findings, each at its place, when the front
  // end asks for them (mervox-cli --diagnostics); nullptr: they note none.
  DiagnosticList* findings() const { return findings_; }
  void noteFindingsIn(DiagnosticList* findings) { findings_ = findings; }

 private:
  StatusSink& status_;
  std::string statusText_;  // the last status text, its memory kept for the next
  FileChooser& chooser_;
  MessageWindow& messages_;
  FileLayer& files_;
  std::string currentDirectory_;
  std::string executableDirectory_;
  std::string executableFileName_;
  std::string decimalSeparator_;
  OpenDialogState dialog_;
  DiagnosticList* findings_ = nullptr;
};

}  // namespace mervox
