#include "textio/text_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "textio/error.h"
#include "textio/number_text.h"

namespace mervox {

FileText::FileText(std::string path, FileBuffer bytes, std::size_t length)
    : path_(std::move(path)), bytes_(std::move(bytes)), length_(length) {
  const void* ctrlZ = std::memchr(bytes_.data(), 26, length_);
  end_ = ctrlZ ? static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - bytes_.data()) : length_;
  lfMode_ = std::memchr(bytes_.data(), '\r', end_) == nullptr;
  // The number scans rely on a blank right after the text: the Ctrl-Z, or
  // a null in the room after the bytes; the scans that take many characters
  // at once read into that room.
  bytes_.grow(length_ + kTextRoom, length_);
  std::memset(bytes_.data() + length_, 0, kTextRoom);
}

int FileText::lineAt(std::size_t pos) const {
  pos = std::min(pos, length_);
  const char* bytes = bytes_.data();
  std::size_t i = 0;
  int line = 1;
  if (pos >= countedTo_) {
    i = countedTo_;
    line = countedLine_;
  }
  for (; i < pos; ++i)
    if (endsCountedLine(bytes, i)) ++line;
  countedTo_ = pos;
  countedLine_ = line;
  return line;
}

TextReader TextReader::open(FileLayer& files, const std::string& path) {
  FileBuffer buffer;
  std::size_t length = files.readFileInto(path, buffer);
  return TextReader(std::make_shared<const FileText>(path, std::move(buffer), length));
}

TextReader::TextReader(std::string path, std::string_view bytes) : TextReader([&] {
  FileBuffer buffer;
  buffer.assign(bytes);
  return std::make_shared<const FileText>(std::move(path), std::move(buffer), bytes.size());
}()) {}

TextReader::TextReader(std::shared_ptr<const FileText> text)
    : text_(std::move(text)), bytes_(text_->data()), end_(text_->end()) {}

std::string_view TextReader::readLine() {
  const char* begin = bytes_ + pos_;
  const char* lineEnd = findLineEnd(lineEndChar());
  const std::size_t length = std::min<std::size_t>(lineEnd ? lineEnd - begin : end_ - pos_, 255);
  pos_ += length;
  return std::string_view(begin, length);
}

std::string_view TextReader::readWholeLine() {
  const char* begin = bytes_ + pos_;
  const char endChar = lineEndChar();
  const char* lineEnd = findLineEnd(endChar);
  const std::string_view line(begin, std::min<std::size_t>(lineEnd ? lineEnd - begin : end_ - pos_, 255));
  passLineEnd(lineEnd, endChar);
  return line;
}

// The scans below work on local pointers: a store to pos_ inside a loop over
// chars would have to be repeated at every character. Once pos_ stands on a
// number, a scan for characters above the blanks needs no bound: at end_ stands
// either the Ctrl-Z that ends the text or one of the nulls that follow every
// file's text, both of them blanks here.
std::size_t TextReader::skipToNumber() {
  const char* p = bytes_ + pos_;
  const char* const end = bytes_ + end_;
  while (p < end && static_cast<unsigned char>(*p) <= 32) ++p;
  pos_ = static_cast<std::size_t>(p - bytes_);
  return pos_;
}

std::string_view TextReader::takeNumberText(std::size_t maxLength) {
  const char* const begin = bytes_ + pos_;
  const char* p = begin;
  while (static_cast<unsigned char>(*p) > 32 && static_cast<std::size_t>(p - begin) < maxLength) ++p;
  pos_ += static_cast<std::size_t>(p - begin);
  return std::string_view(begin, static_cast<std::size_t>(p - begin));
}

std::int16_t TextReader::readIntegerSlowly() {
  const std::size_t start = skipToNumber();
  // After blanks, the quick way again; everything else takes the general way.
  std::int16_t quick;
  if (const char* end = readShortDecimal(bytes_ + start, quick)) {
    pos_ = static_cast<std::size_t>(end - bytes_);
    return quick;
  }
  std::string_view text = takeNumberText(32);
  if (text.empty()) return 0;
  auto value = parseIntegerText(text);
  if (!value) fail(kInvalidNumericInput, start);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu));
}

float TextReader::readReal() {
  std::size_t start = skipToNumber();
  std::string_view text = takeNumberText(64);
  if (text.empty()) return 0.0f;
  RealText real = parseRealText(text, ".");
  if (real.status != RealText::ok) fail(kInvalidNumericInput, start);
  return real.value;
}

void TextReader::fail(std::string_view message, std::size_t pos) const {
  throw Error(message, path(), lineAt(pos));
}

}  // namespace mervox
