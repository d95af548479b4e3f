#include "codegen/format_bound.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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
  char* sciEnd =
      std::to_chars(begin, limit, value, std::chars_format::scientific, kSignificantDigits - 1).ptr;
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
  if (out.view().find_first_not_of("-0.") == std::string_view::npos) {
    constexpr std::string_view zero = "0.00000000";
    std::copy(zero.begin(), zero.end(), begin);
    out.size = zero.size();
  }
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

BoundText fromView(std::string_view view) {
  BoundText text;
  text.size = std::min(view.size(), sizeof text.chars);
  std::copy_n(view.begin(), text.size, text.chars);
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

void appendBound(std::string& out, float value) {
  // Whole numbers below 10 000 000 (most bounds) come out as "N.0" after all steps.
  if (std::fabs(value) < 1e7f && std::trunc(value) == value) {
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<long>(value == 0 ? 0 : value)).ptr);
    out.append(".0");
    return;
  }
  // A table repeats a few fractional bounds many times: the text of each is
  // kept by the value's bits, in a small table that a later value may take over.
  struct CachedText {
    std::uint32_t bits = 0;
    std::uint8_t size = 0;  // 0: empty
    char chars[23];
  };
  static thread_local std::array<CachedText, 1024> cache;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  CachedText& slot = cache[(bits * 2654435761u) >> 22];
  if (slot.size != 0 && slot.bits == bits) {
    out.append(slot.chars, slot.size);
    return;
  }
  BoundText text;
  renderBound(value, text);
  cutFractionDigits(text);
  trimTrailingZeros(text);
  out.append(text.view());
  if (text.size > 0 && text.size <= sizeof slot.chars) {
    slot.bits = bits;
    slot.size = static_cast<std::uint8_t>(text.size);
    std::copy_n(text.chars, text.size, slot.chars);
  }
}

std::string formatBound(float value) {
  std::string out;
  appendBound(out, value);
  return out;
}

}  // namespace mervox
