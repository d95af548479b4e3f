// A buffered output text file whose lines end in CR LF. A write error surfaces
// at the write or flush that meets it; once one was raised, closing raises
// nothing more. Destroying an open writer closes it quietly (the way out of a
// failing job): what was written so far reaches the file, errors are dropped.
//
// The buffer goes to the file only when it is full and more text comes (or at
// flush and close), so the file receives the same pieces, and an error
// surfaces in the same write, however the text is cut into writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "textio/error.h"
#include "textio/file_layer.h"
#include "textio/formatted_text.h"

namespace mervox {

// Puts text at out; returns its end.
inline char* putText(char* out, std::string_view text) {
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

class TextWriter {
 public:
  // Creates the file through the layer; raises the layer's error for it.
  static TextWriter create(FileLayer& files, const std::string& path);
  TextWriter(std::string path, std::unique_ptr<ByteSink> sink, std::size_t bufferSize = 65536);
  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&&) = delete;
  ~TextWriter();

  const std::string& path() const { return path_; }

  void write(std::string_view text) {
    if (text.size() <= room()) {
      next_ = putText(next_, text);
    } else {
      writeBeyondBuffer(text);
    }
  }
  void write(char c) {
    if (room() != 0)
      *next_++ = c;
    else
      writeBeyondBuffer({&c, 1});
  }
  void writeLine(std::string_view text) {
    if (text.size() + 2 <= room()) {
      next_ = putText(next_, text);
      *next_++ = '\r';
      *next_++ = '\n';
    } else {
      write(text);
      writeLine();
    }
  }
  void writeLine() { write("\r\n"); }
  // An integer in decimal, as FormattedText::putInteger makes it.
  void writeInteger(std::int64_t value) {
    writeFormatted<kMaxIntegerText>([value](FormattedText& text) { text.putInteger(value); });
  }
  // Text of at most MaxSize characters that format(FormattedText& text) puts:
  // straight into the buffer when it has the room, else through a scratch
  // array of MaxSize characters. A put beyond MaxSize characters raises its
  // error, naming this file, and none of the text is written.
  template <std::size_t MaxSize, typename Format>
  void writeFormatted(Format format) {
    if (MaxSize <= room()) {
      FormattedText text(next_, MaxSize);
      formatInto(text, format);
      next_ = text.end();
    } else {
      char scratch[MaxSize];
      FormattedText text(scratch, MaxSize);
      formatInto(text, format);
      write(text.text());
    }
  }
  void flush();
  // Flushes and closes; raises the first error unless one was raised already.
  void close();
  // Flushes and closes, dropping every error.
  void closeQuietly() noexcept;

 private:
  std::size_t room() const { return static_cast<std::size_t>(end_ - next_); }
  std::size_t buffered() const { return static_cast<std::size_t>(next_ - buffer_.get()); }
  template <typename Format>
  void formatInto(FormattedText& text, Format& format) {
    try {
      format(text);
    } catch (Error& e) {
      throw e.at(path_);
    }
  }
  // Fills the buffer, sends it and goes on until the rest fits; once the file
  // is closed it drops the text.
  void writeBeyondBuffer(std::string_view text);
  void flushBuffer();
  // After closing every write takes writeBeyondBuffer, which drops it.
  void leaveNoRoom() { next_ = end_ = buffer_.get(); }

  std::string path_;
  std::unique_ptr<ByteSink> sink_;
  std::unique_ptr<char[]> buffer_;
  char* next_ = nullptr;  // where the next character goes
  char* end_ = nullptr;   // the end of the buffer (next_ while closed)
  bool failed_ = false;
};

}  // namespace mervox
