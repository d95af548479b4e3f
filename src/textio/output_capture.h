// Two file layers that stand in front of another for the outputs of a job:
//
// - CheckedOutputs keeps every file that the job creates or replaces in
//   memory and writes nothing; afterwards each can be compared with the file
//   on the disk. The read-only guard lets every output pass, since none is
//   written.
// - ChangedOnlyFiles writes an output only when its bytes differ from the
//   file's: one whose bytes stay the same is left untouched, with its time
//   stamp. Everything else happens as without it: a read-only file is
//   refused as its creation would refuse it, a job that fails leaves what it
//   wrote so far, and a replacement takes the target's place only at commit.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "textio/file_layer.h"

namespace mervox {

// A layer that hands every call to another: the base of layers that change
// only some of them.
class ForwardingFiles : public FileLayer {
 public:
  explicit ForwardingFiles(FileLayer& disk) : disk_(disk) {}

  std::string readFile(const std::string& path) override { return disk_.readFile(path); }
  std::size_t readFileInto(const std::string& path, FileBuffer& buffer) override {
    return disk_.readFileInto(path, buffer);
  }
  std::unique_ptr<ByteSink> create(const std::string& path) override { return disk_.create(path); }
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override {
    return disk_.createReplacement(target);
  }
  bool exists(const std::string& path) override { return disk_.exists(path); }
  bool isReadOnly(const std::string& path) override { return disk_.isReadOnly(path); }
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override { return disk_.listDirectory(path); }
  // The warnings come from the layer that does the work.
  void sendWarningsTo(WarningSink sink) override { disk_.sendWarningsTo(std::move(sink)); }

 protected:
  FileLayer& disk_;
};

class CheckedOutputs : public ForwardingFiles {
 public:
  struct Output {
    std::string path;   // as the job named it
    std::string bytes;  // what the job would write
  };

  explicit CheckedOutputs(FileLayer& disk) : ForwardingFiles(disk) {}

  std::unique_ptr<ByteSink> create(const std::string& path) override;
  // Kept once the job commits it.
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;
  bool isReadOnly(const std::string&) override { return false; }

  // The outputs in the order the job made them.
  const std::deque<Output>& outputs() const { return outputs_; }
  // The file's bytes on the disk; nullopt when it is missing or cannot be read.
  std::optional<std::string> onDisk(const std::string& path);
  // Whether output differs from the file on the disk (or that is missing).
  bool differs(const Output& output) { return onDisk(output.path) != output.bytes; }

 private:
  std::deque<Output> outputs_;
};

class ChangedOnlyFiles : public ForwardingFiles {
 public:
  // left: told the path of every output left untouched, when it is closed or committed.
  ChangedOnlyFiles(FileLayer& disk, std::function<void(const std::string&)> left)
      : ForwardingFiles(disk), left_(std::move(left)) {}

  // An existing file that can be read is compared as the bytes come, and
  // created anew (with the bytes so far) only at the first that differs, or
  // at close when it was longer.
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  // Committed only when the new bytes differ from the target's.
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;

 private:
  std::function<void(const std::string&)> left_;
};

}  // namespace mervox
