// The text of one bound in the generated creation calls.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mervox {

// Fixed-point (or, from 10 000 000 up, exponent) form rounded to 7 significant
// digits and at most 8 decimals, then shortened by cutFractionDigits and
// trimTrailingZeros. The decimal point is always ".".
std::string formatBound(float value);
// Whole numbers below 10 000 000 (most bounds) are written as they are, as
// "N.0". NaN is not below either bound.
inline bool isWrittenWhole(float value) {
  return std::fabs(value) < 1e7f && static_cast<float>(static_cast<long>(value)) == value;
}
// The same text made by the general path alone (charconv), without the quick
// paths that formatBound takes for whole numbers and most other values; for
// comparing the two.
std::string formatBoundByCharconv(float value);
// The most characters that a bound text takes.
inline constexpr std::size_t kMaxBoundText = 24;

// The bound texts of one code generation run. A table repeats a few
// fractional bounds many times: the text of each is kept by the value's
// bits, in a table of a few thousand slots (made with the first fractional
// bound) that a later value may take over. The texts are formatBound's.
class BoundTexts {
 public:
  // formatBound's text, written at out, which must have room for
  // kMaxBoundText characters (all of them may be overwritten); returns the
  // text's end.
  char* formatInto(char* out, float value);

 private:
  struct Kept {
    std::uint32_t bits = 0;
    std::uint8_t size = 0;  // 0: empty
    char chars[kMaxBoundText];
  };
  static constexpr unsigned kSlotBits = 12;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  [[gnu::noinline]] char* formatAndKeep(char* out, float value, Kept& slot);

  std::unique_ptr<std::array<Kept, kSlots>> kept_;
};

// Keeps the first non-zero fraction digit and the one after it, drops the
// rest of the fraction digits (those before an exponent part).
std::string cutFractionDigits(std::string_view text);
// Drops trailing "0"s of the text before an exponent part, never the one right
// after the ".".
std::string trimTrailingZeros(std::string_view text);

}  // namespace mervox
