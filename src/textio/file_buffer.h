// Memory for the bytes of an input file, starting on a 64-byte boundary. On
// some processors the kernel's copy out of the page cache (whose pages are
// aligned) runs several times slower into memory at another offset, such as
// the 16 bytes past a boundary where large heap blocks begin.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace mervox {

class FileBuffer {
 public:
  static constexpr std::align_val_t kAlignment{64};

  FileBuffer() = default;
  FileBuffer(FileBuffer&& other) noexcept : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  FileBuffer& operator=(FileBuffer&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  char& operator[](std::size_t i) { return data_[i]; }
  const char& operator[](std::size_t i) const { return data_[i]; }

  // Makes room for at least size bytes, keeping the first keep of them.
  void grow(std::size_t size, std::size_t keep = 0);
  // Holds bytes at its start, with at least one byte of room after them.
  void assign(std::string_view bytes);

 private:
  struct Free {
    void operator()(char* p) const { ::operator delete[](p, kAlignment); }
  };
  std::unique_ptr<char[], Free> data_;
  std::size_t size_ = 0;
};

}  // namespace mervox
