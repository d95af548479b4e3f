// The window's file layer: another layer (the disk) in front of which the
// status line's latest text is put on the screen before each access. A job
// sets its text and then opens, lists or writes; the access may block (a
// slow share, a FIFO) where no event is dispatched, and the user still sees
// the step it is at.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/status_line.h"
#include "textio/output_capture.h"

namespace mervox::gui {

class StatusShowingFiles : public ForwardingFiles {
 public:
  StatusShowingFiles(FileLayer& files, StatusLine& status) : ForwardingFiles(files), status_(status) {}

  std::string readFile(const std::string& path) override {
    status_.showNow();
    return disk_.readFile(path);
  }
  std::size_t readFileInto(const std::string& path, FileBuffer& buffer) override {
    status_.showNow();
    return disk_.readFileInto(path, buffer);
  }
  // The sink's writes and its close show the text first too.
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  // So do the replacement's writes and its commit.
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;
  bool exists(const std::string& path) override {
    status_.showNow();
    return disk_.exists(path);
  }
  bool isReadOnly(const std::string& path) override {
    status_.showNow();
    return disk_.isReadOnly(path);
  }
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override {
    status_.showNow();
    return disk_.listDirectory(path);
  }

 private:
  StatusLine& status_;
};

}  // namespace mervox::gui
