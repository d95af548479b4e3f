// The hash of the indexes of texts: the reports' and the hints' lookups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "textio/ascii_case.h"

namespace mervox {

// Eight characters of a text as they are.
struct SameBytes {
  static std::uint64_t word(std::uint64_t w) { return w; }
};

// Eight characters with the letters A to Z turned into a to z.
struct FoldedAscii {
  static std::uint64_t word(std::uint64_t w) { return lowerAsciiWord(w); }
};

// A hash of a text, eight bytes at a time, of the characters as Bytes gives
// them; seed chains the hash of a text before it, for keys of several texts.
template <typename Bytes = SameBytes>
inline std::uint64_t textHash(std::string_view text, std::uint64_t seed = 0) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* p = text.data();
  std::size_t left = text.size();
  std::uint64_t h = (left * kMultiplier) ^ seed;
  while (left >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ Bytes::word(word)) * kMultiplier;
    h ^= h >> 29;
    p += 8;
    left -= 8;
  }
  if (left > 0) {
    // The last bytes: from the eight that end the text when it has them,
    // else one by one.
    std::uint64_t word = 0;
    if (text.size() >= 8) {
      std::memcpy(&word, p + left - 8, 8);
      word >>= 8 * (8 - left);
    } else {
      for (std::size_t i = 0; i < left; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    h = (h ^ Bytes::word(word)) * kMultiplier;
  }
  h ^= h >> 32;
  h *= kMultiplier;
  return h ^ (h >> 29);
}

}  // namespace mervox
