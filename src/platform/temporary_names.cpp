/*
 * Draws the names of temporary files and recognizes them again, so that a clean-up can pick its
 * candidates in a folder.
 */
#include "platform/temporary_names.h"

#include <chrono>

namespace mervox::platform {
namespace {

constexpr std::size_t kDrawnLetters = 6;
// 62 characters: the divisor in drawTemporaryName and the ranges in isLetterOrDigit must change
// with them.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string drawTemporaryName(std::uint64_t processId) {
  static std::uint64_t drawn = 0;
  // The count sets apart calls that read the same clock tick.
  std::uint64_t x = processId * 0x9E3779B97F4A7C15u + ++drawn * 0xBF58476D1CE4E5B9u +
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x ^= x >> 31;
  x *= 0x94D049BB133111EBu;
  x ^= x >> 29;
  std::string name(kTemporaryPrefix);
  // Base-62 digits, lowest first: an x of 64 here would add "cbaaaa".
  for (std::size_t i = 0; i < kDrawnLetters; ++i, x /= 62) name += kLetters[x % 62];
  return name;
}

bool isTemporaryName(std::string_view name) {
  // Exactly 8 + 6 characters: clean-ups delete by this test, so a longer name must fail.
  if (name.size() != kTemporaryPrefix.size() + kDrawnLetters ||
      name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
    return false;
  for (std::size_t i = kTemporaryPrefix.size(); i < name.size(); ++i)
    if (!isLetterOrDigit(name[i])) return false;
  return true;
}

}  // namespace mervox::platform
