// A buffered output text file whose lines end in CR LF. A write error surfaces
// at the write or flush that meets it; once one was raised, closing raises
// nothing more. Destroying an open writer closes it quietly (the way out of a
// failing job): what was written so far reaches the file, errors are dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "textio/file_layer.h"

namespace mervox {

class TextWriter {
 public:
  // Creates the file through the layer; raises the layer's error for it.
  static TextWriter create(FileLayer& files, const std::string& path);
  TextWriter(std::string path, std::unique_ptr<ByteSink> sink, std::size_t bufferSize = 65536);
  TextWriter(TextWriter&&) noexcept = default;
  TextWriter& operator=(TextWriter&&) = delete;
  ~TextWriter();

  const std::string& path() const { return path_; }

  void write(std::string_view text);
  void writeLine(std::string_view text) {
    write(text);
    writeLine();
  }
  void writeLine() { write("\r\n"); }
  void flush();
  // Flushes and closes; raises the first error unless one was raised already.
  void close();
  // Flushes and closes, dropping every error.
  void closeQuietly() noexcept;

 private:
  void flushBuffer();

  std::string path_;
  std::unique_ptr<ByteSink> sink_;
  std::string buffer_;
  std::size_t bufferSize_;
  bool failed_ = false;
};

}  // namespace mervox
