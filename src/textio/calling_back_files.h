// Another layer in front of which a call-back runs before each access, with
// the path of the file or folder: before each read, creation, query and
// listing, and before each write, close and commit of what it creates. The
// window puts its latest status text on the screen there, since the access
// may block (a slow share, a FIFO) where no event is dispatched.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "textio/output_capture.h"

namespace mervox {

class CallingBackFiles : public ForwardingFiles {
 public:
  using CallBack = std::function<void(const std::string& path)>;
  explicit CallingBackFiles(
      FileLayer& files, CallBack during = [](const std::string&) {})
      : ForwardingFiles(files), during(std::move(during)) {}

  std::string readFile(const std::string& path) override;
  std::size_t readFileInto(const std::string& path, FileBuffer& buffer) override;
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;
  bool exists(const std::string& path) override;
  bool isReadOnly(const std::string& path) override;
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;

  CallBack during;
};

}  // namespace mervox
