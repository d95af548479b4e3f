#include "textio/file_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
  // The span has room for the nulls after the bytes. Only the file's whole
  // pages are mapped; its last, partial page is read into memory of the
  // span's own, so that the nulls after the text stay nulls even when the
  // file grows while it is read (a mapped page shows the file as it is now).
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t span = (length + kTextRoom + page - 1) / page * page;
  const std::size_t whole = length / page * page;
  void* area = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return false;
  char* const bytes = static_cast<char*>(area);
  bool done = true;
  for (std::size_t got = whole; done && got < length;) {
    const ssize_t n = ::pread(fd, bytes + got, length - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    done = n > 0;  // a file that shrank meanwhile is read the plain way
    if (done) got += static_cast<std::size_t>(n);
  }
  // The pages are mapped at once: one call instead of a fault for each.
  done = done && ::mprotect(bytes + whole, span - whole, PROT_READ) == 0 &&
         (whole == 0 ||
          ::mmap(bytes, whole, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) != MAP_FAILED);
  if (!done) {
    ::munmap(area, span);
    return false;
  }
  release();
  data_ = bytes;
  size_ = span;
  mapped_ = true;
  return true;
}

}  // namespace mervox
