/*
 * Keeps files in a map by path and mimics a disk's refusals. Directories are marked by keys ending
 * in "/", so the opening calls look for that key before they touch a file. Sinks write straight
 * into the map entry, while replacements gather their bytes aside until commit.
 */
#include "textio/memory_file_layer.h"

#include "textio/error.h"

namespace mervox {
std::string MemoryFileLayer::readFile(const std::string& path) {
  if (files.count(path + "/")) throw Error("File access denied", path);
  auto it = files.find(path);
  if (it == files.end()) throw Error("File not found", path);
  return it->second.bytes;
}

std::unique_ptr<ByteSink> MemoryFileLayer::create(const std::string& path) {
  if (files.count(path + "/")) throw Error("File access denied", path);
  auto it = files.find(path);
  if (it != files.end() && it->second.readOnly) throw Error("File access denied", path);
  File& file = files[path];
  file.bytes.clear();
  // The sink refers to the entry's own string: adding other files leaves it valid, but erasing
  // this entry while the sink is in use would not.
  return std::make_unique<StringSink>(file.bytes);
}

namespace {

class MemoryReplacement : public Replacement {
 public:
  MemoryReplacement(MemoryFileLayer& files, std::string target) : files_(files), target_(std::move(target)) {}
  void write(const char* data, std::size_t size) override { bytes_.append(data, size); }
  void commit() override {
    // Creates the entry if the target is absent; otherwise only its bytes change.
    MemoryFileLayer::File& file = files_.files[target_];
    file.bytes = std::move(bytes_);
  }

 private:
  MemoryFileLayer& files_;
  std::string target_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<Replacement> MemoryFileLayer::createReplacement(const std::string& target) {
  if (isReadOnly(target) || files.count(target + "/")) throw Error("File access denied", target);
  return std::make_unique<MemoryReplacement>(*this, target);
}

bool MemoryFileLayer::exists(const std::string& path) { return files.count(path) > 0; }

bool MemoryFileLayer::isReadOnly(const std::string& path) {
  auto it = files.find(path);
  return it != files.end() && it->second.readOnly;
}

std::vector<DirectoryEntry> MemoryFileLayer::listDirectory(const std::string& path) {
  std::string dir = path.empty() || path.back() == '/' ? path : path + "/";
  std::vector<DirectoryEntry> entries;
  for (const auto& [name, file] : files) {
    // The length test also skips the directory's own key.
    if (name.size() <= dir.size() || name.compare(0, dir.size(), dir) != 0) continue;
    std::string rest = name.substr(dir.size());
    auto slash = rest.find('/');
    if (slash == std::string::npos) entries.push_back({rest, true});
    else if (slash == rest.size() - 1) entries.push_back({rest.substr(0, slash), false});
  }
  return entries;
}

}  // namespace mervox
