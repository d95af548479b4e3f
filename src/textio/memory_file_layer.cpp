#include "textio/memory_file_layer.h"

#include "textio/error.h"
#include "textio/paths.h"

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
  return std::make_unique<StringSink>(file.bytes);
}

TemporaryFile MemoryFileLayer::createTemporaryBeside(const std::string& target) {
  if (isReadOnly(target) || files.count(target + "/")) throw Error("File access denied", target);
  std::string path = directoryOf(target) + ".mervox-" + std::to_string(++temporaries_);
  return {path, create(path)};
}

void MemoryFileLayer::replace(const std::string& from, const std::string& to) {
  auto it = files.find(from);
  if (it == files.end()) throw Error("File not found", to);
  bool readOnly = files.count(to) ? files[to].readOnly : false;
  files[to] = {std::move(it->second.bytes), readOnly};
  files.erase(from);
}

void MemoryFileLayer::remove(const std::string& path) noexcept { files.erase(path); }

bool MemoryFileLayer::exists(const std::string& path) { return files.count(path) > 0; }

bool MemoryFileLayer::isReadOnly(const std::string& path) {
  auto it = files.find(path);
  return it != files.end() && it->second.readOnly;
}

std::vector<DirectoryEntry> MemoryFileLayer::listDirectory(const std::string& path) {
  std::string dir = path.empty() || path.back() == '/' ? path : path + "/";
  std::vector<DirectoryEntry> entries;
  for (const auto& [name, file] : files) {
    if (name.size() <= dir.size() || name.compare(0, dir.size(), dir) != 0) continue;
    std::string rest = name.substr(dir.size());
    auto slash = rest.find('/');
    if (slash == std::string::npos) entries.push_back({rest, true});
    else if (slash == rest.size() - 1) entries.push_back({rest.substr(0, slash), false});
  }
  return entries;
}

}  // namespace mervox
