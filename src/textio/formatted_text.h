// The text of one formatted write, put piece by piece at a place with room for
// a fixed number of characters (the writer's buffer, or an array). Every put
// checks that its piece fits in what is left of the room; a piece that does
// not raises an error (putCut cuts it at the room's end instead), and nothing
// is ever written beyond the room.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

namespace mervox {

// The most characters of a 64-bit integer in decimal.
inline constexpr std::size_t kMaxIntegerText = 20;

class FormattedText {
 public:
  FormattedText(char* room, std::size_t capacity) : begin_(room), next_(room), limit_(room + capacity) {}

  FormattedText& put(std::string_view text) {
    if (text.size() > room()) overflow(capacity());
    if (!text.empty()) std::memcpy(next_, text.data(), text.size());
    next_ += text.size();
    return *this;
  }
  FormattedText& put(char c) {
    if (room() == 0) overflow(capacity());
    *next_++ = c;
    return *this;
  }
  // As much of text as the room still holds: a text cut at the room's end.
  FormattedText& putCut(std::string_view text) {
    const std::size_t count = text.size() < room() ? text.size() : room();
    if (count == 1)
      *next_ = text[0];  // a tab, most often: no call for it
    else if (count > 1)
      std::memcpy(next_, text.data(), count);
    next_ += count;
    return *this;
  }
  // An integer in decimal ("-" before a negative one, no leading zeros).
  // Numbers of one or two digits, the most frequent, take a short way.
  FormattedText& putInteger(std::int64_t value) {
    const auto magnitude = static_cast<std::uint64_t>(value);
    if (magnitude < 10 && room() >= 1) {
      *next_++ = static_cast<char>('0' + value);
    } else if (magnitude < 100 && room() >= 2) {
      next_[0] = static_cast<char>('0' + value / 10);
      next_[1] = static_cast<char>('0' + value % 10);
      next_ += 2;
    } else {
      const std::to_chars_result made = std::to_chars(next_, limit_, value);
      if (made.ec != std::errc()) overflow(capacity());
      next_ = made.ptr;
    }
    return *this;
  }
  // The text that make(char* at) puts at at and whose end it returns, made by
  // a routine that needs room for size characters (it may fill all of them).
  template <typename Make>
  FormattedText& putMade(std::size_t size, Make make) {
    if (size > room()) overflow(capacity());
    next_ = make(next_);
    return *this;
  }

  std::string_view text() const { return {begin_, static_cast<std::size_t>(next_ - begin_)}; }
  char* end() const { return next_; }

 private:
  std::size_t room() const { return static_cast<std::size_t>(limit_ - next_); }
  std::size_t capacity() const { return static_cast<std::size_t>(limit_ - begin_); }
  // Raises "Formatted text beyond its N characters". It is given the number,
  // not the text, so that a text's pointers may stay in registers.
  [[noreturn]] static void overflow(std::size_t capacity);

  char* begin_;
  char* next_;
  char* limit_;
};

}  // namespace mervox
