/*
 * Holds what jobs share: the status text, the directories, the search for an input file and the
 * read-only check before an output. One dialog state serves every request, so a chosen file name
 * presets the next dialog, and its directory can become the one where bare output names go.
 */
#include "app/session.h"

#include "textio/error.h"
#include "textio/paths.h"

namespace mervox {

Session::Session(StatusSink& status, FileChooser& chooser, MessageWindow& messages, FileLayer& files,
                 std::string currentDirectory, std::string executablePath, std::string decimalSeparator)
    : status_(status),
      chooser_(chooser),
      messages_(messages),
      files_(files),
      currentDirectory_(std::move(currentDirectory)),
      executableDirectory_(directoryOf(executablePath)),
      executableFileName_(fileNameOf(executablePath)),
      decimalSeparator_(std::move(decimalSeparator)) {
  // What the file layer warns of (an owner that a replaced file could not
  // keep) reaches the user as the read-only guard's message does.
  files_.sendWarningsTo([this](const std::string& text) { messages_.show(executableFileName_, "warning: " + text); });
}

// The warning callback captures this, so it is withdrawn before the session's members go.
Session::~Session() { files_.sendWarningsTo({}); }

void Session::setStatus(std::string_view text) {
  // Reports show a text for each record: the texts share one buffer.
  statusText_.assign(text.substr(0, 255));
  status_.setStatus(statusText_);
}

std::string Session::pathBesideExecutable(std::string_view name) const {
  // Without this check an unknown directory would give a bare name, which resolves against the
  // working directory.
  return executableDirectory_.empty() ? std::string() : executableDirectory_ + std::string(name);
}

std::string Session::pathInCurrentDirectory(std::string_view name) const {
  return joinPath(currentDirectory_, name);
}

std::optional<std::string> Session::locate(const InputFile& input, const FileRequest& request) {
  if (input.path()) return *input.path();
  return locateFile(request);
}

std::optional<std::string> Session::locateFile(const FileRequest& request) {
  // Taking the default leaves the dialog state and the current directory as they were.
  if (!request.defaultPath.empty() && files_.exists(request.defaultPath)) return request.defaultPath;
  if (request.dialogFileName) dialog_.fileName = *request.dialogFileName;
  dialog_.title = request.title;
  dialog_.filter = request.filter;
  // Options only accumulate: once a request sets ofNoChangeDir, later choices no longer move the
  // current directory either.
  dialog_.options |= request.options;
  std::optional<std::string> chosen = chooser_.choose(dialog_);
  if (!chosen) return std::nullopt;
  dialog_.fileName = *chosen;
  if ((dialog_.options & ofNoChangeDir) == 0) {
    std::string dir = directoryOf(*chosen);
    // "/data/" becomes "/data", but the root "/" stays whole.
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    currentDirectory_ = dir;
  }
  return chosen;
}

bool Session::guardAllows(std::string_view bareName) {
  std::string path = pathInCurrentDirectory(bareName);
  // A file that does not exist yet passes, so new outputs can be created.
  if (files_.exists(path) && files_.isReadOnly(path)) {
    messages_.show(executableFileName_, "File " + std::string(bareName) + " is read-only.");
    return false;
  }
  return true;
}

}  // namespace mervox
