// Fakes of the front-end interfaces, temporary folders and sessions over
// them, shared by the tests of every folder (test_folder.h has the folders of
// job tests and the failing file layer).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/record_lists.h"
#include "app/session.h"
#include "support/child_process.h"
#include "support/test_folder.h"
#include "textio/file_layer.h"

namespace mervox::test {

// A fresh folder under the build tree, removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes to name (creating folders on the way); returns the full path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

std::string readBytes(const std::string& path);
bool fileExists(const std::string& path);
void makeReadOnly(const std::string& path);
// The files of a folder, by name.
std::vector<std::string> listFiles(const std::string& dir);
// Joins lines, each ended by CR LF.
std::string crlf(const std::vector<std::string>& lines);

class RecordingStatus : public StatusSink {
 public:
  void setStatus(const std::string& text) override { texts.push_back(text); }
  std::string last() const { return texts.empty() ? std::string() : texts.back(); }
  std::vector<std::string> texts;
};

class RecordingMessages : public MessageWindow {
 public:
  void show(const std::string& caption, const std::string& text) override { shown.emplace_back(caption, text); }
  std::vector<std::pair<std::string, std::string>> shown;
};

// Answers the dialogs from a queue (nullopt cancels) and records what they showed.
class ScriptedChooser : public FileChooser {
 public:
  struct Shown {
    OpenDialogState dialog;
  };
  std::optional<std::string> choose(const OpenDialogState& dialog) override;
  void answer(std::optional<std::string> path) { answers.push_back(std::move(path)); }

  std::deque<std::optional<std::string>> answers;
  std::vector<Shown> shown;
  // Runs each time a dialog is shown, before it is answered (inside the job).
  std::function<void()> whileShown;
};

// Appends count new records of one table of their own to list (for lists that
// must hold something before a job); the first of them.
const HbAspect& appendBlankRecords(AspectList& list, std::size_t count = 1);

// A session over fakes and the record lists of its jobs. Its files are those
// of a test folder, its current directory that folder; or, made from a path,
// those of the disk with that path as the current directory. Bounds are read
// with decimalSeparator.
struct TestSession {
  explicit TestSession(TestFolder& folder, std::string executablePath = {}, std::string decimalSeparator = ".");
  explicit TestSession(std::string currentDirectory, std::string executablePath = {},
                       std::string decimalSeparator = ".");
  RecordingStatus status;
  ScriptedChooser chooser;
  RecordingMessages messages;
  FaultyFiles files;
  Session session;
  RecordLists lists;
};

}  // namespace mervox::test

// Skips a test on Windows, for the reason given, where Windows has no such
// case or the test needs what the Wine stage cannot give: the tests there
// are Windows programs under Wine, which start Windows programs only.
#ifdef _WIN32
#define MERVOX_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "not on Windows: " << (reason)
#else
#define MERVOX_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif
// Free Pascal, git, patch, pandoc, script and bash are Linux programs here.
inline constexpr const char* kLinuxProgram = "it runs a Linux program, which a Windows program under Wine cannot start";

namespace mervox::test {

// Whether the tests can make symbolic links: Wine (8) makes none
// (CreateSymbolicLinkW is not there), so the Windows build's tests leave them out.
#ifdef _WIN32
inline constexpr bool kSymbolicLinks = false;
#else
inline constexpr bool kSymbolicLinks = true;
#endif

// The folder (for LOCPATH) that holds the locale name (as "de_DE.UTF-8"),
// built there by localedef from its glibc source (as "de_DE") on first use;
// nullopt when localedef cannot build it (and on Windows, which has no such locales).
std::optional<std::string> builtLocale(const std::string& source, const std::string& name);

// Sets or removes a variable of this process's environment.
void setEnvironment(const std::string& name, const std::string& value);
void unsetEnvironment(const std::string& name);

// The lines of a text whose lines end in CR LF, without their line ends.
std::vector<std::string> crlfLines(const std::string& text);

// What action raised: the error's message + " @" + its file; "no error" if none.
std::string errorOf(const std::function<void()>& action);

}  // namespace mervox::test
