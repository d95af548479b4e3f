// Memory for the bytes of an input file: bytes read into memory that starts
// on a 64-byte boundary (on some processors the kernel's copy out of the page
// cache runs several times slower into memory at another offset), a large
// file's in large pages where the system has them (platform/memory.h).
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace mervox {

// The room after the bytes of a file's text, so that the readers may load
// sixteen or more characters at any place of the text at once.
inline constexpr std::size_t kTextRoom = 64;

class FileBuffer {
 public:
  FileBuffer() = default;
  FileBuffer(FileBuffer&& other) noexcept { swap(other); }
  FileBuffer& operator=(FileBuffer&& other) noexcept {
    FileBuffer gone(std::move(other));
    swap(gone);
    return *this;
  }
  ~FileBuffer() { release(); }

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

  // Makes room for at least size bytes, keeping the first keep of them.
  void grow(std::size_t size, std::size_t keep = 0);
  // Holds bytes at its start, with kTextRoom bytes of room after them.
  void assign(std::string_view bytes);

 private:
  void release() noexcept;
  void swap(FileBuffer& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;  // the memory held
};

}  // namespace mervox
