/*
 * Keeps a test's files either in a map in memory or in a temporary folder on the disk, behind one
 * set of operations, and adds faults on demand to a file layer. A TestFolder picks its storage
 * when it is made, and its methods branch on that choice. In memory a file is stored under its
 * full path and a folder under its path with "/" at the end, a convention that writing, removing
 * and looking up share. FaultyFiles checks its fault tables when a file is opened or created and
 * wraps the outputs concerned, so that a write fails later, once the accepted bytes are used up.
 */
#include "support/test_folder.h"

#include <algorithm>
#include <filesystem>

#include "support/test_support.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace mervox::test {
namespace {

// Passes the first bytes to the inner output (a sink or a replacement) and then fails
// with "Disk full", as a disk that fills up.
template <typename Output>
class FailingOutput : public Output {
 public:
  FailingOutput(std::unique_ptr<Output> inner, std::size_t accepted) : inner_(std::move(inner)), left_(accepted) {}
  void write(const char* data, std::size_t size) override {
    // With 10 bytes accepted, a write of 6 leaves 4; a following write of 7 passes 4 on and
    // throws, so the inner output holds exactly 10. A write that just fits succeeds, and after the
    // failure any further byte throws again.
    if (size > left_) {
      inner_->write(data, left_);
      left_ = 0;
      throw Error("Disk full");
    }
    left_ -= size;
    inner_->write(data, size);
  }

 protected:
  std::unique_ptr<Output> inner_;

 private:
  std::size_t left_;
};

class FailingSink : public FailingOutput<ByteSink> {
 public:
  using FailingOutput::FailingOutput;
  // Closing adds no fault of its own and does not look at what is left.
  void close() override { inner_->close(); }
};

class FailingReplacement : public FailingOutput<Replacement> {
 public:
  using FailingOutput::FailingOutput;
  void commit() override { inner_->commit(); }
};

// The in-memory folders stand where no disk folder does.
constexpr const char* kMemoryRoot = "/test";

}  // namespace

// Goes through readFileInto so that both ways of reading share the record in opened and the
// faults. The length is used because the buffer may be larger than the file.
std::string FaultyFiles::readFile(const std::string& path) {
  FileBuffer buffer;
  const std::size_t length = readFileInto(path, buffer);
  return std::string(buffer.data(), length);
}

std::size_t FaultyFiles::readFileInto(const std::string& path, FileBuffer& buffer) {
  // Noted before the fault is looked up, so failed opens are in the list too.
  opened.push_back(path);
  auto it = failOpen.find(path);
  if (it != failOpen.end()) throw Error(it->second, path);
  return disk_.readFileInto(path, buffer);
}

std::unique_ptr<ByteSink> FaultyFiles::create(const std::string& path) {
  auto sink = disk_.create(path);
  // Looked up by file name alone, unlike failOpen, which needs the path exactly as it is passed:
  // an entry here concerns files of that name in all folders.
  auto it = failWriteAfter.find(fileNameOf(path));
  if (it != failWriteAfter.end()) return std::make_unique<FailingSink>(std::move(sink), it->second);
  return sink;
}

std::unique_ptr<Replacement> FaultyFiles::createReplacement(const std::string& target) {
  auto replacement = disk_.createReplacement(target);
  auto it = failWriteAfter.find(fileNameOf(target));
  if (it != failWriteAfter.end()) return std::make_unique<FailingReplacement>(std::move(replacement), it->second);
  return replacement;
}

TestFolder::TestFolder(Kind kind) : kind_(kind) {
  if (kind_ == onDisk) {
    disk_ = std::make_unique<TempDir>();
    path_ = disk_->path();
  } else {
    path_ = kMemoryRoot;
    // The root gets its folder entry at once, as addFolders starts below it.
    memory_.files[path_ + "/"] = {};
  }
}

// Defined here because TempDir is incomplete in the header, and unique_ptr needs the complete type
// to delete it.
TestFolder::~TestFolder() = default;

FileLayer& TestFolder::layer() { return kind_ == onDisk ? diskFiles() : memory_; }

void TestFolder::addFolders(const std::string& path) {
  // Every folder on the way is an entry of the one above it: its path and "/".
  for (std::size_t slash = path.find('/', path_.size() + 1); slash != std::string::npos;
       slash = path.find('/', slash + 1))
    memory_.files[path.substr(0, slash + 1)] = {};
}

std::string TestFolder::write(const std::string& name, const std::string& bytes) {
  if (kind_ == onDisk) return disk_->write(name, bytes);
  const std::string path = file(name);
  addFolders(path);
  memory_.files[path] = {bytes, false};
  return path;
}

void TestFolder::makeDirectory(const std::string& name) {
  const std::string path = file(name);
  if (kind_ == onDisk) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return;
  }
  memory_.files.erase(path);
  // The added slash makes addFolders treat the last name as a folder too.
  addFolders(path + "/");
}

void TestFolder::remove(const std::string& path) {
  if (kind_ == onDisk) {
    std::filesystem::remove_all(path);
    return;
  }
  const std::string file = path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
  memory_.files.erase(file);
  const std::string folder = file + "/";
  // In the sorted map all paths below the folder stand together, starting with the folder's own
  // entry. The slash in the prefix keeps "output2" when "output" is removed.
  for (auto it = memory_.files.lower_bound(folder); it != memory_.files.end() && it->first.starts_with(folder);)
    it = memory_.files.erase(it);
}

std::string TestFolder::read(const std::string& path) const {
  if (kind_ == onDisk) return readBytes(path);
  auto it = memory_.files.find(path);
  // A missing file reads as empty, as readBytes does on the disk; use exists to tell the two
  // apart.
  return it == memory_.files.end() ? std::string() : it->second.bytes;
}

bool TestFolder::exists(const std::string& path) const {
  if (kind_ == onDisk) return fileExists(path);
  return memory_.files.count(path) != 0 || memory_.files.count(path + "/") != 0;
}

void TestFolder::makeReadOnly(const std::string& path) {
  if (kind_ == onDisk) return test::makeReadOnly(path);
  // at throws if no such file was written, so a mistyped path fails the test.
  memory_.files.at(path).readOnly = true;
}

std::vector<std::string> TestFolder::list(const std::string& dir) const {
  if (kind_ == onDisk) return listFiles(dir);
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : memory_.listDirectory(dir)) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mervox::test
