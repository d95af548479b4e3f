/*
 * Holds a file's bytes in platform memory that grow() enlarges and never shrinks.
 */
#include "textio/file_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/memory.h"

namespace mervox {

void FileBuffer::release() noexcept {
  if (data_ == nullptr) return;
  platform::releaseTextMemory(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

void FileBuffer::grow(std::size_t size, std::size_t keep) {
  if (size <= size_) return;
  // Taken before release(), since the kept bytes are copied out of the old memory, which must
  // still stand then.
  char* bigger = static_cast<char*>(platform::allocateTextMemory(size));
  if (keep != 0) std::memcpy(bigger, data_, std::min(keep, size_));
  release();
  data_ = bigger;
  size_ = size;
}

void FileBuffer::assign(std::string_view bytes) {
  grow(bytes.size() + kTextRoom);
  std::memcpy(data(), bytes.data(), bytes.size());
}

}  // namespace mervox
