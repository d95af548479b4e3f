#include "textio/text_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "textio/error.h"
#include "textio/number_text.h"
#include "textio/worker_pool.h"

namespace mervox {

namespace {

// Buffers of files read and closed on this thread, for the next ones to read
// into: a job reads a few files, often the same ones again, and reusing their
// memory spares allocating, clearing and mapping it afresh each time.
constexpr std::size_t kSpareBuffers = 4;
constexpr std::size_t kSmallestSpare = std::size_t{64} << 10;
constexpr std::size_t kLargestSpare = std::size_t{64} << 20;

std::vector<FileBuffer>& spareBuffers() {
  thread_local std::vector<FileBuffer> spares;
  return spares;
}

FileBuffer takeSpareBuffer() {
  std::vector<FileBuffer>& spares = spareBuffers();
  if (spares.empty()) return {};
  FileBuffer buffer = std::move(spares.back());
  spares.pop_back();
  return buffer;
}

// The position of the first c in bytes[0, size), or size. A large text is
// searched in pieces on the workers.
std::size_t findFirst(const char* bytes, std::size_t size, char c) {
  const std::size_t pieces = WorkerPool::byteRangePieces(size);
  if (pieces <= 1) {
    const void* hit = std::memchr(bytes, c, size);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes) : size;
  }
  std::vector<std::size_t> found(pieces, size);
  WorkerPool::shared().run(pieces, [&](std::size_t i) {
    auto [begin, end] = WorkerPool::piece(size, pieces, i);
    if (const void* hit = std::memchr(bytes + begin, c, end - begin))
      found[i] = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
  });
  return *std::min_element(found.begin(), found.end());
}

}  // namespace

TextReader TextReader::open(FileLayer& files, const std::string& path) {
  FileBuffer buffer = takeSpareBuffer();
  std::size_t length = files.readFileInto(path, buffer);
  buffer.grow(length + 1, length);  // room for the null after the text, whatever the layer left
  return TextReader(path, std::move(buffer), length);
}

TextReader::TextReader(std::string path, std::string bytes) : path_(std::move(path)), length_(bytes.size()) {
  bytes_.assign(bytes);
  findTextEnd();
}

TextReader::TextReader(std::string path, FileBuffer buffer, std::size_t length)
    : path_(std::move(path)), bytes_(std::move(buffer)), length_(length) {
  findTextEnd();
}

TextReader::~TextReader() {
  std::vector<FileBuffer>& spares = spareBuffers();
  if (bytes_.size() >= kSmallestSpare && bytes_.size() <= kLargestSpare && spares.size() < kSpareBuffers)
    spares.push_back(std::move(bytes_));
}

void TextReader::findTextEnd() {
  end_ = findFirst(bytes_.data(), length_, 26);
  lfMode_ = std::memchr(bytes_.data(), '\r', end_) == nullptr;
  // The number scans rely on a blank right after the text: the Ctrl-Z, or
  // this null in the room after the bytes.
  if (end_ == length_) bytes_[length_] = '\0';
}

std::string TextReader::readLine() {
  const char lineEnd = lfMode_ ? '\n' : '\r';
  const char* begin = bytes_.data() + pos_;
  const void* hit = std::memchr(begin, lineEnd, end_ - pos_);
  std::size_t length = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - begin) : end_ - pos_;
  length = std::min<std::size_t>(length, 255);
  pos_ += length;
  return std::string(begin, length);
}

void TextReader::skipLine() {
  const char lineEnd = lfMode_ ? '\n' : '\r';
  const void* hit = std::memchr(bytes_.data() + pos_, lineEnd, end_ - pos_);
  if (!hit) {
    pos_ = end_;
    return;
  }
  pos_ = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data()) + 1;
  if (!lfMode_ && pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
}

std::string TextReader::readWholeLine() {
  std::string line = readLine();
  skipLine();
  return line;
}

// The scans below work on local pointers: a store to pos_ inside a loop over
// chars would have to be repeated at every character. Once pos_ stands on a
// number, a scan for characters above the blanks needs no bound: at end_ stands
// either the Ctrl-Z that ends the text or a null (see findTextEnd), both of
// them blanks here.
std::size_t TextReader::skipToNumber() {
  const char* p = bytes_.data() + pos_;
  const char* const end = bytes_.data() + end_;
  while (p < end && static_cast<unsigned char>(*p) <= 32) ++p;
  pos_ = static_cast<std::size_t>(p - bytes_.data());
  return pos_;
}

std::string_view TextReader::takeNumberText(std::size_t maxLength) {
  const char* const begin = bytes_.data() + pos_;
  const char* p = begin;
  while (static_cast<unsigned char>(*p) > 32 && static_cast<std::size_t>(p - begin) < maxLength) ++p;
  pos_ += static_cast<std::size_t>(p - begin);
  return std::string_view(begin, static_cast<std::size_t>(p - begin));
}

std::int16_t TextReader::readInteger() {
  std::size_t start = skipToNumber();
  // Most numbers of a table are a sign and a few decimal digits ended by a tab
  // or a line end: read those in one pass; everything else takes the general
  // way. Nine digits stay within 32 bits, as the general way requires.
  const char* p = bytes_.data() + start;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  const char* const digits = p;
  std::uint32_t quick = 0;
  for (unsigned digit, left = 9; left != 0 && (digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) <= 9;
       --left, ++p)
    quick = quick * 10 + digit;
  if (p != digits && static_cast<unsigned char>(*p) <= 32) {
    pos_ = static_cast<std::size_t>(p - bytes_.data());
    if (negative) quick = 0u - quick;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(quick & 0xFFFFu));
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
  RealText real = parseRealText(text, '.');
  if (real.status != RealText::ok) fail(kInvalidNumericInput, start);
  return real.value;
}

int TextReader::lineAt(std::size_t pos) const {
  pos = std::min(pos, length_);
  int line = 1;
  for (std::size_t i = 0; i < pos; ++i) {
    char c = bytes_[i];
    if (c == '\r' || (c == '\n' && (i == 0 || bytes_[i - 1] != '\r'))) ++line;
  }
  return line;
}

void TextReader::fail(std::string_view message, std::size_t pos) const {
  throw Error(message, path_, lineAt(pos));
}

}  // namespace mervox
