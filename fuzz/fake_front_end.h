// The front end of a fuzz run: a status line that keeps its texts, a file
// chooser that answers each role with a fixed path, a message window that
// keeps its messages, and a session over them and an in-memory file layer.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A role without a path means the job should never have asked for it.
class FixedChooser : public FileChooser {
 public:
  std::optional<std::string> choose(FileRole role, const OpenDialogState&) override {
    auto it = paths.find(role);
    require(it != paths.end(), "the dialog was shown for a role that has a default",
            std::to_string(static_cast<int>(role)));
    return it->second;
  }
  std::map<FileRole, std::string> paths;
};

class KeptMessages : public MessageWindow {
 public:
  void show(const std::string&, const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// currentDirectory holds the bare outputs; executablePath's folder the defaults.
struct FuzzSession {
  FuzzSession(std::string currentDirectory, std::string executablePath)
      : session(status, chooser, messages, files, std::move(currentDirectory), std::move(executablePath)) {}
  KeptStatus status;
  FixedChooser chooser;
  KeptMessages messages;
  MemoryFileLayer files;
  Session session;
};

}  // namespace mervox::fuzz
