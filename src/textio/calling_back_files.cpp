/*
 * Each access overridden here first runs the call-back with its path, then goes to the layer
 * beneath, whose result comes back unchanged. What create and createReplacement return is wrapped,
 * so that later writes, closes and commits take the same two steps. The wrappers refer back to the
 * CallingBackFiles object and read its call-back at each access: the object must outlive them, and
 * a newly assigned call-back also reaches files already open.
 */
#include "textio/calling_back_files.h"

namespace mervox {
namespace {

// Dropping the sink without close runs no call-back; the wrapped sink is just destroyed with it.
class CallingBackSink : public ByteSink {
 public:
  // The path is kept as a copy, as the sink may outlive the string that create was given.
  CallingBackSink(std::unique_ptr<ByteSink> sink, std::string path, CallingBackFiles& files)
      : sink_(std::move(sink)), path_(std::move(path)), files_(files) {}
  void write(const char* data, std::size_t size) override {
    files_.during(path_);
    sink_->write(data, size);
  }
  void close() override {
    files_.during(path_);
    sink_->close();
  }

 private:
  std::unique_ptr<ByteSink> sink_;
  std::string path_;
  CallingBackFiles& files_;
};

class CallingBackReplacement : public Replacement {
 public:
  CallingBackReplacement(std::unique_ptr<Replacement> replacement, std::string path, CallingBackFiles& files)
      : replacement_(std::move(replacement)), path_(std::move(path)), files_(files) {}
  void write(const char* data, std::size_t size) override {
    // The call-back comes first because the access may block; if it throws, the access is not
    // made.
    files_.during(path_);
    replacement_->write(data, size);
  }
  void commit() override {
    files_.during(path_);
    replacement_->commit();
  }

 private:
  std::unique_ptr<Replacement> replacement_;
  std::string path_;
  CallingBackFiles& files_;
};

}  // namespace

std::string CallingBackFiles::readFile(const std::string& path) {
  during(path);
  return disk_.readFile(path);
}

std::size_t CallingBackFiles::readFileInto(const std::string& path, FileBuffer& buffer) {
  during(path);
  return disk_.readFileInto(path, buffer);
}

std::unique_ptr<ByteSink> CallingBackFiles::create(const std::string& path) {
  during(path);
  // The file is created before its wrapper, so when the creation throws no wrapper exists. The
  // call-back has run by then.
  return std::make_unique<CallingBackSink>(disk_.create(path), path, *this);
}

std::unique_ptr<Replacement> CallingBackFiles::createReplacement(const std::string& target) {
  during(target);
  return std::make_unique<CallingBackReplacement>(disk_.createReplacement(target), target, *this);
}

bool CallingBackFiles::exists(const std::string& path) {
  during(path);
  return disk_.exists(path);
}

bool CallingBackFiles::isReadOnly(const std::string& path) {
  during(path);
  return disk_.isReadOnly(path);
}

std::vector<DirectoryEntry> CallingBackFiles::listDirectory(const std::string& path) {
  during(path);
  return disk_.listDirectory(path);
}

}  // namespace mervox
