/*
 * Collects text in one buffer and passes it to the sink when the buffer overflows, at a flush and
 * at closing. A null sink_ means closed: next_ and end_ then leave no room, so the inline writes
 * end in writeBeyondBuffer, which drops the text. A sink error sets failed_, and close then takes
 * the quiet way.
 */
#include "textio/text_writer.h"

#include <utility>

#include "textio/error.h"

namespace mervox {

TextWriter TextWriter::create(FileLayer& files, const std::string& path) {
  return TextWriter(path, files.create(path));
}

TextWriter::TextWriter(std::string path, std::unique_ptr<ByteSink> sink, std::size_t bufferSize)
    : path_(std::move(path)), sink_(std::move(sink)), buffer_(new char[bufferSize]) {
  next_ = buffer_.get();
  end_ = next_ + bufferSize;
  if (!sink_) leaveNoRoom();
}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : path_(std::move(other.path_)),
      sink_(std::move(other.sink_)),
      buffer_(std::move(other.buffer_)),
      next_(std::exchange(other.next_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      failed_(other.failed_) {}

TextWriter::~TextWriter() { closeQuietly(); }

void TextWriter::writeBeyondBuffer(std::string_view text) {
  if (!sink_) return;
  // Text that just fits stays buffered. With a buffer of 4 holding "ab", writing "cdefg" sends
  // "abcd" and keeps "efg".
  while (text.size() > room()) {
    std::size_t part = room();
    std::memcpy(next_, text.data(), part);
    next_ += part;
    text.remove_prefix(part);
    flushBuffer();
  }
  next_ = putText(next_, text);
}

void TextWriter::flushBuffer() {
  if (buffered() == 0 || !sink_) return;
  const std::size_t size = buffered();
  // Emptied before the write, so a piece whose write raised is not sent again by a later close.
  next_ = buffer_.get();
  try {
    sink_->write(buffer_.get(), size);
  } catch (Error& e) {
    failed_ = true;
    throw e.at(path_);
  }
}

void TextWriter::flush() { flushBuffer(); }

void TextWriter::close() {
  if (!sink_) return;
  if (failed_) {
    closeQuietly();
    return;
  }
  try {
    flushBuffer();
    auto sink = std::move(sink_);
    leaveNoRoom();
    sink->close();
  } catch (Error& e) {
    failed_ = true;
    sink_.reset();
    leaveNoRoom();
    throw e.at(path_);
  }
}

void TextWriter::closeQuietly() noexcept {
  if (!sink_) return;
  auto sink = std::move(sink_);
  // Taken before leaveNoRoom, which sets buffered() to 0; the bytes themselves stay in buffer_.
  const std::size_t size = buffered();
  leaveNoRoom();
  try {
    if (!failed_ && size != 0) sink->write(buffer_.get(), size);
  } catch (...) {
  }
  try {
    sink->close();
  } catch (...) {
  }
}

}  // namespace mervox
