#include "aspects/format_bound.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace mervox {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kMaxDecimals = 8;

// A bound text under construction: [begin, end) of a fixed buffer.
struct BoundText {
  char chars[96];
  std::size_t size = 0;
  std::string_view view() const { return {chars, size}; }
};

void setZero(BoundText& out) {
  constexpr std::string_view zero = "0.00000000";
  std::copy(zero.begin(), zero.end(), out.chars);
  out.size = zero.size();
}

// Step 1: the value rounded once, at the coarser of 7 significant digits and
// 8 decimals (to_chars rounds the exact value of the single, half to even).
void renderBound(float value, BoundText& out) {
  char* const begin = out.chars;
  char* const limit = out.chars + sizeof out.chars;
  if (!std::isfinite(value)) {
    out.size = static_cast<std::size_t>(std::to_chars(begin, limit, value).ptr - begin);
    return;
  }
  // The 7 significant digits tell the magnitude of the rounded value.
  char* sciEnd = std::to_chars(begin, limit, value, std::chars_format::scientific, kSignificantDigits - 1).ptr;
  char* e = std::find(begin, sciEnd, 'e');
  int exponent = 0;
  std::from_chars(e + 1 + (e[1] == '+'), sciEnd, exponent);
  if (exponent >= kSignificantDigits) {
    // Exponent form: d[.ddd]E<exponent>, trailing zeros of the digits dropped.
    char* end = e;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    *end++ = 'E';
    end = std::to_chars(end, limit, exponent).ptr;
    out.size = static_cast<std::size_t>(end - begin);
    return;
  }
  int decimals = std::min(kSignificantDigits - 1 - exponent, kMaxDecimals);
  char* end = std::to_chars(begin, limit, value, std::chars_format::fixed, decimals).ptr;
  if (decimals == 0) *end++ = '.';
  end = std::fill_n(end, kMaxDecimals - decimals, '0');
  out.size = static_cast<std::size_t>(end - begin);
  // A value that rounds to zero has no sign.
  if (out.view().find_first_not_of("-0.") == std::string_view::npos) setZero(out);
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

int decimalDigits(std::uint64_t n) {
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return digits;
}

// Step 1 in integers, for a normal single below 1 000 000 with 1 to 60
// fraction bits: such a value is mantissa / 2^fractionBits exactly, so value *
// 10^d rounded half to even is (mantissa * 10^d) / 2^fractionBits rounded half
// to even, and that fits in 64 bits. The decimals follow from the digits of
// the value as it stands: where rounding to 7 significant digits carries into
// one more digit, the coarser rounding that renderBound then makes gives the
// same power of ten. False for any other value, which renderBound takes.
bool renderBoundByIntegers(float value, BoundText& out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int biasedExponent = static_cast<int>((bits >> 23) & 0xFF);
  const int fractionBits = 150 - biasedExponent;
  if (biasedExponent == 0 || fractionBits < 1 || fractionBits > 60 || std::fabs(value) >= 1e6f) return false;
  const std::uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
  // Below 0.1 the whole part of value * 10^8 has at most 7 digits and the
  // decimals stop at 8; above, it has 15 - d digits for d decimals.
  const std::uint64_t whole = (mantissa * kPowersOfTen[kMaxDecimals]) >> fractionBits;
  const int decimals = whole < kPowersOfTen[kSignificantDigits]
                           ? kMaxDecimals
                           : kSignificantDigits + kMaxDecimals - decimalDigits(whole);
  const std::uint64_t scaled = mantissa * kPowersOfTen[decimals];
  std::uint64_t rounded = scaled >> fractionBits;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << fractionBits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
  if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  if (rounded == 0) {
    setZero(out);
    return true;
  }
  char* end = out.chars;
  if (value < 0) *end++ = '-';
  end = std::to_chars(end, out.chars + sizeof out.chars, rounded / kPowersOfTen[decimals]).ptr;
  *end++ = '.';
  std::uint64_t fraction = rounded % kPowersOfTen[decimals];
  for (int i = decimals - 1; i >= 0; --i) {
    end[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  end = std::fill_n(end + decimals, kMaxDecimals - decimals, '0');
  out.size = static_cast<std::size_t>(end - out.chars);
  return true;
}

// Where an exponent part begins (the size of the text when there is none).
std::size_t exponentStart(std::string_view text) {
  std::size_t e = text.find('E');
  return e == std::string_view::npos ? text.size() : e;
}

// Removes [from, to) from the text.
void erase(BoundText& text, std::size_t from, std::size_t to) {
  std::copy(text.chars + to, text.chars + text.size, text.chars + from);
  text.size -= to - from;
}

void cutFractionDigits(BoundText& text) {
  std::string_view view = text.view();
  std::size_t end = exponentStart(view);
  std::size_t point = view.find('.');
  if (point == std::string_view::npos || point > end) return;
  std::size_t digit = point + 1;
  while (digit < end && view[digit] == '0') ++digit;
  if (digit == end) return;
  std::size_t keep = std::min(digit + 2, end);
  erase(text, keep, end);
}

void trimTrailingZeros(BoundText& text) {
  std::size_t end = exponentStart(text.view());
  std::size_t head = end;
  while (head > 1 && text.chars[head - 1] == '0' && text.chars[head - 2] != '.') --head;
  erase(text, head, end);
}

// Steps 2 and 3.
void shortenBound(BoundText& text) {
  cutFractionDigits(text);
  trimTrailingZeros(text);
}

BoundText fromView(std::string_view view) {
  BoundText text;
  text.size = std::min(view.size(), sizeof text.chars);
  std::copy_n(view.begin(), text.size, text.chars);
  return text;
}

// Whole numbers below 10 000 000 (most bounds) come out as "N.0" after all
// steps; nullptr for any other value.
char* formatWholeBound(char* out, float value) {
  if (!isWrittenWhole(value)) return nullptr;  // NaN takes the general path
  out = std::to_chars(out, out + kMaxBoundText, static_cast<long>(value)).ptr;
  *out++ = '.';
  *out++ = '0';
  return out;
}

// All steps, the integer path where it can. At most 17 characters are left
// (sign, 7 digits, point, 8 decimals).
BoundText formatFractionalBound(float value) {
  BoundText text;
  if (!renderBoundByIntegers(value, text)) renderBound(value, text);
  shortenBound(text);
  text.size = std::min(text.size, kMaxBoundText);
  return text;
}

}  // namespace

std::string cutFractionDigits(std::string_view text) {
  BoundText bound = fromView(text);
  cutFractionDigits(bound);
  return std::string(bound.view());
}

std::string trimTrailingZeros(std::string_view text) {
  BoundText bound = fromView(text);
  trimTrailingZeros(bound);
  return std::string(bound.view());
}

char* BoundTexts::formatInto(char* out, float value) {
  if (char* end = formatWholeBound(out, value)) return end;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if (!kept_) kept_ = std::make_unique<std::array<Kept, kSlots>>();
  Kept& slot = (*kept_)[(bits * 2654435761u) >> (32 - kSlotBits)];
  if (slot.size == 0 || slot.bits != bits) return formatAndKeep(out, value, slot);
  std::memcpy(out, slot.chars, kMaxBoundText);  // all of it: one fixed-size copy
  return out + slot.size;
}

char* BoundTexts::formatAndKeep(char* out, float value, Kept& slot) {
  const BoundText text = formatFractionalBound(value);
  slot.bits = std::bit_cast<std::uint32_t>(value);
  slot.size = static_cast<std::uint8_t>(text.size);
  std::copy_n(text.chars, text.size, slot.chars);
  return std::copy_n(text.chars, text.size, out);
}

std::string formatBoundByCharconv(float value) {
  BoundText text;
  renderBound(value, text);
  shortenBound(text);
  return std::string(text.view());
}

std::string formatBound(float value) {
  char text[kMaxBoundText];
  if (char* end = formatWholeBound(text, value)) return std::string(text, end);
  return std::string(formatFractionalBound(value).view());
}

}  // namespace mervox
