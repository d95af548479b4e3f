// The files of a job test: a folder in the in-memory file layer, as most job
// tests need nothing more, or a temporary folder on the disk for the tests
// that need what only a disk has (links, permission bits, other programs that
// read the outputs); and a file layer with faults on demand over either.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "textio/file_layer.h"
#include "textio/memory_file_layer.h"
#include "textio/output_capture.h"

namespace mervox::test {

class TempDir;

// Another file layer (the disk by default), with faults on demand: an opener
// that fails for chosen paths and a writer that fails once a chosen file has
// received a number of bytes.
class FaultyFiles : public ForwardingFiles {
 public:
  explicit FaultyFiles(FileLayer& inner = diskFiles()) : ForwardingFiles(inner) {}

  std::string readFile(const std::string& path) override;
  std::size_t readFileInto(const std::string& path, FileBuffer& buffer) override;
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;

  std::map<std::string, std::string> failOpen;  // path -> message of the failing open
  // file name (the part after the last "/", also of a replacement's target) -> bytes accepted before "Disk full"
  std::map<std::string, std::size_t> failWriteAfter;
  std::vector<std::string> opened;  // every path read, in order
  // No faults, nothing opened yet.
  void clearFaults() {
    failOpen.clear();
    failWriteAfter.clear();
    opened.clear();
  }
};

class TestFolder {
 public:
  enum Kind { inMemory, onDisk };
  explicit TestFolder(Kind kind = inMemory);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The layer that holds the folder's files: the in-memory one, or the disk.
  FileLayer& layer();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes to name (making its folders on the way); returns the full path.
  std::string write(const std::string& name, const std::string& bytes);
  // A folder of that name, in place of anything there.
  void makeDirectory(const std::string& name);
  // Removes the file or the folder (with everything in it) at path.
  void remove(const std::string& path);

  // These take full paths, such as write and file give.
  std::string read(const std::string& path) const;
  // A file or a folder stands at path.
  bool exists(const std::string& path) const;
  // Clears the owner-write bit (the in-memory layer's read-only mark).
  void makeReadOnly(const std::string& path);
  // The names of the entries of a folder, sorted.
  std::vector<std::string> list(const std::string& dir) const;

 private:
  // Makes every folder of path in memory, up to its last "/".
  void addFolders(const std::string& path);

  Kind kind_;
  mutable MemoryFileLayer memory_;  // its queries are not const
  std::unique_ptr<TempDir> disk_;
  std::string path_;
};

}  // namespace mervox::test
