// An input text file, read by the rules of the text-file layer: Ctrl-Z ends the
// text, a carriage return ends a line and a line feed right after it belongs to
// the line end. A file holding no carriage return at all has line-feed line
// ends: there a line feed ends a line wherever a carriage return would.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "textio/file_buffer.h"
#include "textio/file_layer.h"

namespace mervox {

// Whether the character at i of bytes ends a line in the count that names
// the line of a place: a carriage return, or a line feed that does not follow
// one, whichever kind of line end the file has.
inline bool endsCountedLine(const char* bytes, std::size_t i) {
  return bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'));
}

// The bytes of one input file as it was read, with the path the job named it
// by. Tables whose records view these bytes hold them as long as they live.
class FileText {
 public:
  FileText(std::string path, FileBuffer bytes, std::size_t length);

  const std::string& path() const { return path_; }
  const char* data() const { return bytes_.data(); }
  // The readable text: up to the end of the file or its first Ctrl-Z.
  std::size_t end() const { return end_; }
  // The whole file, what follows a Ctrl-Z included.
  std::size_t size() const { return length_; }
  bool lfLineEnds() const { return lfMode_; }
  // The 1-based line of the character at pos.
  int lineAt(std::size_t pos) const;

 private:
  std::string path_;
  FileBuffer bytes_;  // the file's bytes, then kTextRoom nulls
  std::size_t length_ = 0;
  std::size_t end_ = 0;
  bool lfMode_ = false;
  // The line of a place asked for before: a later place is counted on from
  // there, so that places asked for in order (errors that the reading goes
  // on after) cost one pass over the text in all.
  mutable std::size_t countedTo_ = 0;
  mutable int countedLine_ = 1;
};

// Where the line that holds pos ends, as lines are counted: its line end, or
// the end of the text.
inline std::size_t lineEndFrom(const FileText& text, std::size_t pos) {
  while (pos < text.end() && !endsCountedLine(text.data(), pos)) ++pos;
  return pos;
}
// Past the line end at pos, CR LF as one; the end of the text stays.
inline std::size_t pastLineEnd(const FileText& text, std::size_t pos) {
  if (pos >= text.end()) return pos;
  const char* const bytes = text.data();
  return pos + (bytes[pos] == '\r' && pos + 1 < text.end() && bytes[pos + 1] == '\n' ? 2 : 1);
}

// The quick way of the integer read: a minus sign perhaps and at most nine
// decimal digits (which stay within 32 bits) at p, ended by a blank or a
// control character. Their value kept to 16 bits, and where they end; nullptr
// for any other text. The text must be followed by a blank (a file's text is:
// by its Ctrl-Z or a null), so the scan needs no bound.
inline const char* readShortDecimal(const char* p, std::int16_t& value) {
  const bool negative = *p == '-';
  p += negative;
  const char* const digits = p;
  // The digits are counted once they end: a longer run is not taken anyway,
  // and its value is never used.
  std::uint32_t magnitude = 0;
  for (unsigned digit; (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
    magnitude = magnitude * 10 + digit;
  if (p == digits || p - digits > 9 || static_cast<unsigned char>(*p) > 32) return nullptr;
  if (negative) magnitude = 0u - magnitude;
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(magnitude & 0xFFFFu));
  return p;
}

class TextReader {
 public:
  // Reads the whole file through the layer; raises the layer's error for it.
  static TextReader open(FileLayer& files, const std::string& path);
  TextReader(std::string path, std::string_view bytes);

  const std::string& path() const { return text_->path(); }
  bool lfLineEnds() const { return text_->lfLineEnds(); }
  // The character that ends a line when the file is read: a carriage return,
  // or a line feed in a file with line-feed line ends. Passing a line end
  // passes over a line feed right after a carriage return too.
  char lineEndChar() const { return lfLineEnds() ? '\n' : '\r'; }
  // The file's bytes, for records that keep views of them.
  const std::shared_ptr<const FileText>& text() const { return text_; }

  // No character left, or the next one is Ctrl-Z.
  bool eof() const { return pos_ >= end_; }
  // The next character, consumed; Ctrl-Z (and nothing consumed) at the end.
  char readChar() { return pos_ < end_ ? bytes_[pos_++] : '\x1a'; }

  // The unread text up to the end or the Ctrl-Z, for readers that scan ahead.
  std::string_view rest() const { return std::string_view(bytes_ + pos_, end_ - pos_); }
  // Consumes count characters of rest().
  void advance(std::size_t count) { pos_ += count; }

  // The characters up to the line end (not consumed), at most 255 of them.
  std::string_view readLine();
  // Passes over the rest of the line and its line end; stops before Ctrl-Z.
  void skipLine() {
    // The line end is often near: the last columns of a row are short.
    const char endChar = lineEndChar();
    const std::size_t near = std::min<std::size_t>(end_ - pos_, 8);
    for (std::size_t i = 0; i < near; ++i)
      if (bytes_[pos_ + i] == endChar) return passLineEnd(bytes_ + pos_ + i, endChar);
    passLineEnd(findLineEnd(endChar), endChar);
  }
  // readLine followed by skipLine: one whole line.
  std::string_view readWholeLine();

  // The numeric reads: blanks and control characters are passed over, then the
  // number's text is read up to the next such character. An empty read at the
  // end of the file gives 0; a text that is no number raises
  // "Invalid numeric input" at the line where the text starts.
  std::int16_t readInteger() {
    // Most numbers of a table stand right where the read starts.
    std::int16_t value;
    const char* const end = readShortDecimal(bytes_ + pos_, value);
    if (end == nullptr) return readIntegerSlowly();
    pos_ = static_cast<std::size_t>(end - bytes_);
    return value;
  }
  float readReal();

  std::size_t position() const { return pos_; }
  // The 1-based line of the character at pos.
  int lineAt(std::size_t pos) const { return text_->lineAt(pos); }
  // Raises message at the line of the character at pos.
  [[noreturn]] void fail(std::string_view message, std::size_t pos) const;

 private:
  explicit TextReader(std::shared_ptr<const FileText> text);
  // The line-end character (endChar, as lineEndChar() gives it) of the line
  // from the reading place on; nullptr when the text ends first.
  const char* findLineEnd(char endChar) const {
    return static_cast<const char*>(std::memchr(bytes_ + pos_, endChar, end_ - pos_));
  }
  // Moves past the line end that findLineEnd found.
  void passLineEnd(const char* lineEnd, char endChar) {
    if (lineEnd == nullptr) {
      pos_ = end_;
      return;
    }
    pos_ = static_cast<std::size_t>(lineEnd - bytes_) + 1;
    if (endChar == '\r' && pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
  }
  std::int16_t readIntegerSlowly();
  std::size_t skipToNumber();
  std::string_view takeNumberText(std::size_t maxLength);

  std::shared_ptr<const FileText> text_;
  const char* bytes_;  // text_'s bytes
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

}  // namespace mervox
