// A text of at most Capacity characters held inside its record, as the host's
// short strings are: a longer text assigned to it keeps its first Capacity
// characters. It reads as a std::string_view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace mervox {

template <std::size_t Capacity>
class BoundedText {
  static_assert(Capacity > 0 && Capacity < 256);

 public:
  static constexpr std::size_t capacity = Capacity;

  BoundedText() = default;
  BoundedText& operator=(std::string_view text) { return assign(text); }
  BoundedText& operator=(const char* text) { return assign(text); }
  BoundedText& operator=(const std::string& text) { return assign(text); }

  BoundedText& assign(std::string_view text) {
    const std::size_t size = text.size() < Capacity ? text.size() : Capacity;
    const char* from = text.data();
    if (size >= 16 && (from + size <= chars_ || from >= chars_ + Capacity)) {
      // Most texts are short: copied in pieces of 16, the last one from the
      // end, without a call.
      for (std::size_t i = 0; i + 16 <= size; i += 16) std::memcpy(chars_ + i, from + i, 16);
      std::memcpy(chars_ + size - 16, from + size - 16, 16);
    } else if (size > 0) {
      std::memmove(chars_, from, size);
    }
    size_ = static_cast<std::uint8_t>(size);
    return *this;
  }

  operator std::string_view() const { return view(); }
  std::string_view view() const { return std::string_view(chars_, size_); }
  std::string str() const { return std::string(chars_, size_); }
  const char* data() const { return chars_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char operator[](std::size_t i) const { return chars_[i]; }
  const char* begin() const { return chars_; }
  const char* end() const { return chars_ + size_; }

  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.view() == b.view(); }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.view() == b; }
  friend std::string operator+(const BoundedText& a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(std::string_view a, const BoundedText& b) { return std::string(a).append(b.view()); }
  friend std::ostream& operator<<(std::ostream& out, const BoundedText& text) { return out << text.view(); }

 private:
  std::uint8_t size_ = 0;
  char chars_[Capacity];
};

}  // namespace mervox
