// The front end of a fuzz run: a status line that keeps its texts, a file
// chooser that answers the dialogs in turn with fixed paths, a message window
// that keeps its messages, and a session over them and an in-memory file
// layer, with the record lists of its jobs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/record_lists.h"
#include "app/session.h"
#include "checks.h"
#include "textio/memory_file_layer.h"

namespace mervox::fuzz {

class KeptStatus : public StatusSink {
 public:
  void setStatus(const std::string& text) override { texts.push_back(text); }
  std::string last() const { return texts.empty() ? std::string() : texts.back(); }
  std::vector<std::string> texts;
};

// A dialog beyond the answers means the job asked for a file that its
// default should have given.
class FixedChooser : public FileChooser {
 public:
  std::optional<std::string> choose(const OpenDialogState& dialog) override {
    require(!answers.empty(), "the dialog was shown for a file that has a default", dialog.title);
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
  std::deque<std::string> answers;
};

class KeptMessages : public MessageWindow {
 public:
  void show(const std::string&, const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// currentDirectory holds the bare outputs; executablePath's folder the
// defaults; bounds are read with decimalSeparator.
struct FuzzSession {
  FuzzSession(std::string currentDirectory, std::string executablePath, std::string decimalSeparator = ".")
      : session(status, chooser, messages, files, std::move(currentDirectory), std::move(executablePath),
                std::move(decimalSeparator)) {}
  KeptStatus status;
  FixedChooser chooser;
  KeptMessages messages;
  MemoryFileLayer files;
  Session session;
  RecordLists lists;
};

}  // namespace mervox::fuzz
