// The file layer: every file-system access of the jobs goes through it, so the
// front ends use the real disk and tests can put a failing opener or writer in
// its place. Errors are raised as mervox::Error with the layer's messages.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/replacement.h"
#include "textio/file_buffer.h"

namespace mervox {

// Where the bytes of an output file go. write and close raise mervox::Error
// (message only; the writer adds the file).
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(const char* data, std::size_t size) = 0;
  virtual void close() = 0;
};

// An entry of a directory: its name, and whether it is a regular file or a link to one.
using DirectoryEntry = platform::FolderEntry;

// The new content of a file that may be the very one a job has just read:
// written aside, it takes the file's place only at commit(). Destroyed before
// that, it leaves the file as it was and nothing beside it.
class Replacement {
 public:
  virtual ~Replacement() = default;
  // Raises mervox::Error (message only; the writer adds the file).
  virtual void write(const char* data, std::size_t size) = 0;
  // Puts the content in the file's place; raises mervox::Error for the file.
  virtual void commit() = 0;
};

// Told what the user should know of a job that succeeds all the same: one
// line of text (an owner that a replaced file could not keep).
using WarningSink = std::function<void(const std::string& text)>;

class FileLayer {
 public:
  virtual ~FileLayer() = default;

  // The whole content of an input file. Opening a directory is "File access denied".
  virtual std::string readFile(const std::string& path) = 0;
  // The same content read into the first bytes of buffer, whose memory is
  // reused; buffer stays at least one byte longer than the content. The
  // content's length.
  virtual std::size_t readFileInto(const std::string& path, FileBuffer& buffer);
  // Creates (or replaces) an output file. A file whose owner-write bit is clear
  // is never replaced: "File access denied", for root too.
  virtual std::unique_ptr<ByteSink> create(const std::string& path) = 0;
  // A replacement of target, refused as create refuses a file ("File access
  // denied" for a read-only one) before anything is written.
  virtual std::unique_ptr<Replacement> createReplacement(const std::string& target) = 0;

  // A file (not a directory) exists at path.
  virtual bool exists(const std::string& path) = 0;
  // The file exists and its owner-write bit is clear.
  virtual bool isReadOnly(const std::string& path) = 0;
  // The entries of a directory in the order the directory reading returns them.
  virtual std::vector<DirectoryEntry> listDirectory(const std::string& path) = 0;

  // The layer's warnings go to sink from now on (an empty one drops them).
  virtual void sendWarningsTo(WarningSink sink) { warnings_ = std::move(sink); }

 protected:
  void warn(const std::string& text) const {
    if (warnings_) warnings_(text);
  }

 private:
  WarningSink warnings_;
};

// What tests put into the disk's steps: a change of an input at the moment it
// has been read, a refused or fatal step of a replacement.
struct DiskHooks {
  platform::AfterReading afterReading;
  platform::ReplacementOptions replacement = {};
};

// The real disk, through the platform layer. An input is read into memory
// whole and checked: one that keeps changing while it is read fails with
// "changed while it was read", one larger than kLargestInput (input_limit.h)
// is refused before it is read.
class DiskFileLayer : public FileLayer {
 public:
  DiskFileLayer() = default;
  explicit DiskFileLayer(DiskHooks hooks) : hooks_(std::move(hooks)) {}

  std::string readFile(const std::string& path) override;
  std::size_t readFileInto(const std::string& path, FileBuffer& buffer) override;
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  // Through a temporary file in the target's folder that commit() flushes to
  // the disk and renames over the target (see platform/replacement.h). Where
  // the old file's owner cannot be kept, the job succeeds and the layer warns.
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;
  bool exists(const std::string& path) override;
  bool isReadOnly(const std::string& path) override;
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;

 private:
  DiskHooks hooks_;
};

// A process-wide DiskFileLayer.
FileLayer& diskFiles();

}  // namespace mervox
