#include "textio/file_buffer.h"

#include <algorithm>
#include <cstring>

namespace mervox {

void FileBuffer::grow(std::size_t size, std::size_t keep) {
  if (size <= size_) return;
  std::unique_ptr<char[], Free> bigger(static_cast<char*>(::operator new[](size, kAlignment)));
  if (keep != 0) std::memcpy(bigger.get(), data_.get(), std::min(keep, size_));
  data_ = std::move(bigger);
  size_ = size;
}

void FileBuffer::assign(std::string_view bytes) {
  grow(bytes.size() + 1);
  std::memcpy(data(), bytes.data(), bytes.size());
}

}  // namespace mervox
