// The file layer: every file-system access of the jobs goes through it, so the
// front ends use the real disk and tests can put a failing opener or writer in
// its place. Errors are raised as mervox::Error with the layer's messages.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

struct DirectoryEntry {
  std::string name;
  bool regularFile = false;  // a regular file, or a link to one
};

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
};

// The real disk, through POSIX calls.
class PosixFileLayer : public FileLayer {
 public:
  std::string readFile(const std::string& path) override;
  std::size_t readFileInto(const std::string& path, FileBuffer& buffer) override;
  std::unique_ptr<ByteSink> create(const std::string& path) override;
  // Through a temporary file in the target's folder that commit() flushes to
  // the disk and renames over the target (see disk_replacement.h).
  std::unique_ptr<Replacement> createReplacement(const std::string& target) override;
  bool exists(const std::string& path) override;
  bool isReadOnly(const std::string& path) override;
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;
};

// A process-wide PosixFileLayer.
FileLayer& diskFiles();

}  // namespace mervox
