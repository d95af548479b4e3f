#include "textio/output_capture.h"

#include <cstring>

#include "textio/error.h"
#include "textio/memory_file_layer.h"

namespace mervox {
namespace {

class KeptReplacement : public Replacement {
 public:
  KeptReplacement(std::deque<CheckedOutputs::Output>& outputs, std::string target)
      : outputs_(outputs), target_(std::move(target)) {}
  void write(const char* data, std::size_t size) override { bytes_.append(data, size); }
  void commit() override { outputs_.push_back({target_, std::move(bytes_)}); }

 private:
  std::deque<CheckedOutputs::Output>& outputs_;
  std::string target_;
  std::string bytes_;
};

// The old bytes of a file against the new ones as they come.
class Comparison {
 public:
  explicit Comparison(std::optional<std::string> old) : old_(std::move(old)) {}
  // Takes the next bytes; false once they differ from the old ones.
  bool same(const char* data, std::size_t size) {
    if (!same_) return false;
    same_ = old_ && written_ + size <= old_->size() && std::memcmp(old_->data() + written_, data, size) == 0;
    if (same_) written_ += size;
    return same_;
  }
  // The new bytes are the old ones, all of them.
  bool whole() const { return same_ && old_ && written_ == old_->size(); }
  // The old bytes that the new ones repeated before the first that differed.
  std::string_view prefix() const { return old_ ? std::string_view(*old_).substr(0, written_) : std::string_view(); }

 private:
  std::optional<std::string> old_;
  std::size_t written_ = 0;
  bool same_ = true;
};

std::optional<std::string> readIfPossible(FileLayer& files, const std::string& path) {
  try {
    return files.readFile(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

class ComparingSink : public ByteSink {
 public:
  ComparingSink(FileLayer& disk, std::string path, std::string old,
                const std::function<void(const std::string&)>& left)
      : disk_(disk), path_(std::move(path)), comparison_(std::move(old)), left_(left) {}

  void write(const char* data, std::size_t size) override {
    if (!file_ && comparison_.same(data, size)) return;
    if (!file_) createWithPrefix();
    file_->write(data, size);
  }
  void close() override {
    if (!file_ && comparison_.whole()) {
      if (left_) left_(path_);
      return;
    }
    if (!file_) createWithPrefix();
    auto file = std::move(file_);
    file->close();
  }

 private:
  // The file made anew, holding what the job wrote before the first byte
  // that differs.
  void createWithPrefix() {
    const std::string_view prefix = comparison_.prefix();
    file_ = disk_.create(path_);
    if (!prefix.empty()) file_->write(prefix.data(), prefix.size());
  }

  FileLayer& disk_;
  std::string path_;
  Comparison comparison_;
  const std::function<void(const std::string&)>& left_;
  std::unique_ptr<ByteSink> file_;
};

class ComparingReplacement : public Replacement {
 public:
  ComparingReplacement(std::unique_ptr<Replacement> replacement, std::string target, std::optional<std::string> old,
                       const std::function<void(const std::string&)>& left)
      : replacement_(std::move(replacement)), target_(std::move(target)), comparison_(std::move(old)), left_(left) {}
  void write(const char* data, std::size_t size) override {
    comparison_.same(data, size);
    replacement_->write(data, size);
  }
  // Left undone, the replacement leaves the target as it is and nothing beside it.
  void commit() override {
    if (comparison_.whole()) {
      if (left_) left_(target_);
      return;
    }
    replacement_->commit();
  }

 private:
  std::unique_ptr<Replacement> replacement_;
  std::string target_;
  Comparison comparison_;
  const std::function<void(const std::string&)>& left_;
};

}  // namespace

std::unique_ptr<ByteSink> CheckedOutputs::create(const std::string& path) {
  outputs_.push_back({path, {}});
  return std::make_unique<StringSink>(outputs_.back().bytes);
}

std::unique_ptr<Replacement> CheckedOutputs::createReplacement(const std::string& target) {
  return std::make_unique<KeptReplacement>(outputs_, target);
}

std::optional<std::string> CheckedOutputs::onDisk(const std::string& path) { return readIfPossible(disk_, path); }

std::unique_ptr<ByteSink> ChangedOnlyFiles::create(const std::string& path) {
  // A read-only file is refused as creating it would refuse it; a file that
  // cannot be read is created as without this layer, with its errors.
  if (disk_.isReadOnly(path)) throw Error("File access denied", path);
  std::optional<std::string> old = readIfPossible(disk_, path);
  if (!old) return disk_.create(path);
  return std::make_unique<ComparingSink>(disk_, path, std::move(*old), left_);
}

std::unique_ptr<Replacement> ChangedOnlyFiles::createReplacement(const std::string& target) {
  std::unique_ptr<Replacement> replacement = disk_.createReplacement(target);
  return std::make_unique<ComparingReplacement>(std::move(replacement), target, readIfPossible(disk_, target), left_);
}

}  // namespace mervox
