#include "textio/file_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace mervox {
namespace {

constexpr std::align_val_t kAlignment{64};

}  // namespace

void FileBuffer::release() noexcept {
  if (data_ == nullptr) return;
  if (mapped_)
    ::munmap(data_, size_);
  else
    ::operator delete[](data_, kAlignment);
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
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

bool FileBuffer::map(int fd, std::size_t length) {
  // The span has room for the nulls after the bytes: the rest of the file's
  // last page reads as nulls, and a page more of them is reserved where the
  // file ends too near a page boundary.
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t span = (length + kTextRoom + page - 1) / page * page;
  void* area = ::mmap(nullptr, span, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return false;
  // The pages are mapped at once: one call instead of a fault for each.
  if (::mmap(area, length, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == MAP_FAILED) {
    ::munmap(area, span);
    return false;
  }
  release();
  data_ = static_cast<char*>(area);
  size_ = span;
  mapped_ = true;
  return true;
}

}  // namespace mervox
