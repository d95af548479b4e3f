#include "textio/text_writer.h"

#include "textio/error.h"

namespace mervox {

TextWriter TextWriter::create(FileLayer& files, const std::string& path) {
  return TextWriter(path, files.create(path));
}

TextWriter::TextWriter(std::string path, std::unique_ptr<ByteSink> sink, std::size_t bufferSize)
    : path_(std::move(path)), sink_(std::move(sink)), bufferSize_(bufferSize) {
  buffer_.reserve(bufferSize_);
}

TextWriter::~TextWriter() { closeQuietly(); }

void TextWriter::write(std::string_view text) {
  if (!sink_) return;
  while (buffer_.size() + text.size() > bufferSize_) {
    std::size_t room = bufferSize_ - buffer_.size();
    buffer_.append(text.substr(0, room));
    text.remove_prefix(room);
    flushBuffer();
  }
  buffer_.append(text);
}

void TextWriter::flushBuffer() {
  if (buffer_.empty() || !sink_) return;
  try {
    sink_->write(buffer_.data(), buffer_.size());
    buffer_.clear();
  } catch (Error& e) {
    failed_ = true;
    buffer_.clear();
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
    sink->close();
  } catch (Error& e) {
    failed_ = true;
    sink_.reset();
    throw e.at(path_);
  }
}

void TextWriter::closeQuietly() noexcept {
  if (!sink_) return;
  auto sink = std::move(sink_);
  try {
    if (!failed_ && !buffer_.empty()) sink->write(buffer_.data(), buffer_.size());
  } catch (...) {
  }
  buffer_.clear();
  try {
    sink->close();
  } catch (...) {
  }
}

}  // namespace mervox
