/*
 * Carries the jobs' file accesses to the platform layer and turns its failures into the errors
 * that jobs understand. Calls that can fail run inside forFile, which words the failure and
 * attaches the path. Reading fills a FileBuffer through an adapter, while writing goes through a
 * sink or a replacement made only after the read-only check. A replacement reaches its target at
 * commit(), which may also send a warning back through the layer.
 */
#include "textio/file_layer.h"

#include <utility>

#include "textio/error.h"
#include "textio/input_limit.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// Runs a call of the platform; its failure becomes the layer's error for path
// (none for a write or a close, whose error the writer names the file of).
template <typename Call>
auto forFile(const std::string& path, Call&& call) {
  try {
    return call();
  } catch (const platform::Failure& failure) {
    // Only platform failures are translated; other exceptions pass through unchanged. With an
    // empty path the error keeps no file, so Error::at can still name one.
    throw Error(messageFor(failure), path);
  }
}

class DiskSink : public ByteSink {
 public:
  explicit DiskSink(std::unique_ptr<platform::OutputFile> file) : file_(std::move(file)) {}
  void write(const char* data, std::size_t size) override {
    forFile({}, [&] { file_->write(data, size); });
  }
  void close() override {
    forFile({}, [&] { file_->close(); });
  }

 private:
  std::unique_ptr<platform::OutputFile> file_;
};

class DiskReplacement : public Replacement {
 public:
  DiskReplacement(const std::string& target, const platform::ReplacementOptions& options,
                  std::function<void(const std::string&)> warn)
      : target_(target),
        file_(forFile(target, [&] { return std::make_unique<platform::FileReplacement>(target, options); })),
        warn_(std::move(warn)) {}
  void write(const char* data, std::size_t size) override {
    forFile({}, [&] { file_->write(data, size); });
  }
  void commit() override {
    const std::optional<platform::OwnerNotKept> notKept = forFile(target_, [&] { return file_->commit(); });
    // Looked at only once commit has returned without a failure, so a kept-owner problem is a
    // warning and not an error.
    if (notKept)
      warn_(escapeControls(target_) + ": its owner " + notKept->oldOwner + " could not be kept; it now belongs to " +
            notKept->newOwner + ".");
  }

 private:
  std::string target_;
  std::unique_ptr<platform::FileReplacement> file_;
  std::function<void(const std::string&)> warn_;
};

class BufferMemory : public platform::ReadMemory {
 public:
  explicit BufferMemory(FileBuffer& buffer) : buffer_(buffer) {}
  // With the room that follows a text, so that the reader need not move it.
  char* reserve(std::size_t size, std::size_t keep) override {
    // Growing may move the memory, so the address is taken afterwards.
    buffer_.grow(size + kTextRoom, keep);
    return buffer_.data();
  }

 private:
  FileBuffer& buffer_;
};

// A file whose owner-write bit is clear is never created anew, whoever asks.
void refuseReadOnly(const std::string& path) {
  const platform::PathStatus status = platform::statusOf(path);
  // Other kinds of path, a missing one among them, pass here and are left to the call that opens
  // the file.
  const bool file = status.kind == platform::PathKind::regularFile || status.kind == platform::PathKind::other;
  // No system call failed here, so the code is 0; the message for accessDenied does not show it.
  if (file && !status.ownerMayWrite) throw Error(messageFor(platform::Failure(platform::Fault::accessDenied, 0)), path);
}

}  // namespace

// Lets a layer supply readFile alone. DiskFileLayer builds readFile on readFileInto instead, so it
// has to override both, or the two would call each other without end.
std::size_t FileLayer::readFileInto(const std::string& path, FileBuffer& buffer) {
  std::string bytes = readFile(path);
  buffer.assign(bytes);
  return bytes.size();
}

std::string DiskFileLayer::readFile(const std::string& path) {
  FileBuffer buffer;
  std::size_t length = readFileInto(path, buffer);
  return std::string(buffer.data(), length);
}

std::size_t DiskFileLayer::readFileInto(const std::string& path, FileBuffer& buffer) {
  BufferMemory memory(buffer);
  return forFile(path, [&] { return platform::readWholeFile(path, kLargestInput, memory, hooks_.afterReading); });
}

std::unique_ptr<ByteSink> DiskFileLayer::create(const std::string& path) {
  refuseReadOnly(path);
  return std::make_unique<DiskSink>(forFile(path, [&] { return platform::createFile(path); }));
}

std::unique_ptr<Replacement> DiskFileLayer::createReplacement(const std::string& target) {
  refuseReadOnly(target);
  // The callback holds this layer's address, so the layer must outlive the replacement. The sink
  // is looked up when the warning comes, so one set after this call still receives it.
  return std::make_unique<DiskReplacement>(target, hooks_.replacement, [this](const std::string& text) { warn(text); });
}

bool DiskFileLayer::exists(const std::string& path) {
  const platform::PathKind kind = platform::statusOf(path).kind;
  return kind == platform::PathKind::regularFile || kind == platform::PathKind::other;
}

bool DiskFileLayer::isReadOnly(const std::string& path) {
  const platform::PathStatus status = platform::statusOf(path);
  // A missing path, or one whose status is unknown, is not reported as read-only.
  return status.kind != platform::PathKind::nothing && status.kind != platform::PathKind::unknown &&
         !status.ownerMayWrite;
}

std::vector<DirectoryEntry> DiskFileLayer::listDirectory(const std::string& path) {
  return forFile(path, [&] { return platform::listFolder(path); });
}

FileLayer& diskFiles() {
  // Made at the first call and shared from then on, so a warning sink set on it serves every user
  // of this layer.
  static DiskFileLayer layer;
  return layer;
}

}  // namespace mervox
