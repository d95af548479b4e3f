#include "textio/file_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace mervox {
namespace {

constexpr std::align_val_t kAlignment{64};

}  // namespace

void FileBuffer::release() noexcept {
  if (data_ == nullptr) return;
  ::operator delete[](data_, kAlignment);
  data_ = nullptr;
  size_ = 0;
}

void FileBuffer::grow(std::size_t size, std::size_t keep) {
  if (size <= size_) return;
  char* bigger = static_cast<char*>(::operator new[](size, kAlignment));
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
