// Case folding where the program folds case: only the letters A to Z become
// a to z; every other byte stays as it is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mervox {

inline char lowerAscii(char c) {
  return static_cast<unsigned char>(c - 'A') < 26 ? static_cast<char>(c + ('a' - 'A')) : c;
}

inline std::string lowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerAscii(c);
  return result;
}

// Eight characters at once, folded as lowerAscii folds each.
inline std::uint64_t lowerAsciiWord(std::uint64_t w) {
  constexpr std::uint64_t ones = 0x0101010101010101ull;
  const std::uint64_t low = w & (0x7F * ones);
  const std::uint64_t atLeastA = low + (0x80 - 'A') * ones;
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * ones;
  const std::uint64_t upper = atLeastA & ~pastZ & ~w & (0x80 * ones);
  return w | (upper >> 2);
}

}  // namespace mervox
