// A file layer held in memory: files by path, for runs that must not touch the
// disk (fuzzing, checks, benchmarks of the jobs themselves).
#pragma once

#include <map>
#include <string>

#include "textio/file_layer.h"

namespace mervox {

// A sink that appends everything to a string that the caller keeps.
class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& bytes) : bytes_(bytes) {}
  void write(const char* data, std::size_t size) override { bytes_.append(data, size); }
  void close() override {}

 private:
  std::string& bytes_;
};

class MemoryFileLayer : public FileLayer {
 public:
  struct File {
    std::string bytes;
    bool readOnly = false;
  };

  std::string readFile(const std::string& path) override;
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  // Takes the target's place at commit, keeping whether it was read-only.
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;
  bool exists(const std::string& path) override;
  bool isReadOnly(const std::string& path) override;
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;

  // Files by path; a path ending in "/" is a directory.
  std::map<std::string, File> files;
};

}  // namespace mervox
