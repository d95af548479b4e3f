#include "textio/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace mervox {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The exponent count stops here so that it cannot wrap; an exponent that large
// sends any nonzero mantissa to the general way, which reads the text itself.
constexpr std::int64_t kExponentCap = 100000;

// Whether a number text with "." for its point that single precision cannot
// hold is so by being too large (it rounds to infinity) rather than too small
// (it rounds to zero): whether its value is at least 1, since the smallest
// that overflows is about 3.4E38 and the largest that underflows about 7E-46.
bool overflows(std::string_view number) {
  std::int64_t integerDigits = 0, digits = 0, firstNonzero = -1;
  std::size_t i = 0;
  bool afterPoint = false;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    if (number[i] == '.') {
      afterPoint = true;
      continue;
    }
    if (firstNonzero < 0 && number[i] != '0') firstNonzero = digits;
    ++digits;
    if (!afterPoint) ++integerDigits;
  }
  if (firstNonzero < 0) return false;
  std::int64_t exponent = 0;
  bool negative = false;
  if (i < number.size()) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    for (; i < number.size(); ++i)
      if (exponent < kExponentCap) exponent = exponent * 10 + (number[i] - '0');
  }
  // The power of ten of the first digit that is not zero.
  return integerDigits - 1 - firstNonzero + (negative ? -exponent : exponent) >= 0;
}

// The general way for a number text whose grammar is checked: number is the
// text after the sign, point the place of the separator in it (or npos). Kept
// out of line, so that the quick way of parseRealText stays a small leaf.
[[gnu::noinline]] RealText convertGeneral(std::string_view number, std::size_t point,
                                          std::string_view decimalSeparator, bool negative) {
  RealText result;
  std::string normal;
  if (point != std::string_view::npos && decimalSeparator != ".") {
    normal.assign(number.substr(0, point)).append(".").append(number.substr(point + decimalSeparator.size()));
    number = normal;
  }
  float value = 0.0f;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of range either way: an overflow is infinity, an underflow zero
    // (from_chars gives the tiny values that round to a denormal itself).
    value = overflows(number) ? HUGE_VALF : 0.0f;
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    return result;
  }
  if (std::isinf(value)) {
    result.status = RealText::overflow;
    return result;
  }
  result.status = RealText::ok;
  result.value = negative ? -value : value;
  return result;
}

}  // namespace

std::optional<std::int32_t> parseIntegerText(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  if (base == 10) {
    for (; i < text.size(); ++i) {
      unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
      if (digit > 9) return std::nullopt;
      value = value * 10 + digit;
      if (value > limit) return std::nullopt;
    }
  } else {
    for (; i < text.size(); ++i) {
      int digit = hexValue(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
      if (value > limit) return std::nullopt;
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

RealText parseRealText(std::string_view text, std::string_view decimalSeparator) {
  RealText result;
  // Check the grammar in place and gather the digits of the mantissa into an
  // integer on the way, while they fit 64 bits.
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const char* const numberStart = p;
  std::uint64_t mantissa = 0;
  unsigned digit = 0;
  for (; p != end && (digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) <= 9; ++p)
    mantissa = mantissa * 10 + digit;
  std::ptrdiff_t digits = p - numberStart;
  const char* point = nullptr;
  std::ptrdiff_t fractionDigits = 0;
  if (!decimalSeparator.empty() && static_cast<std::size_t>(end - p) >= decimalSeparator.size() &&
      std::string_view(p, decimalSeparator.size()) == decimalSeparator) {
    point = p;
    p += decimalSeparator.size();
    const char* fractionStart = p;
    for (; p != end && (digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) <= 9; ++p)
      mantissa = mantissa * 10 + digit;
    fractionDigits = p - fractionStart;
    digits += fractionDigits;
  }
  if (digits == 0) return result;
  std::int64_t exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool exponentNegative = false;
    if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
    const char* exponentStart = p;
    for (; p != end && (digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) <= 9; ++p)
      if (exponent < kExponentCap) exponent = exponent * 10 + digit;
    if (p == exponentStart) return result;
    if (exponentNegative) exponent = -exponent;
  }
  if (p != end) return result;  // more than a number
  const char* const numberEnd = p;

  if (digits <= detail::kMaxMantissaDigits) {
    float value = 0.0f;
    if (detail::exactValue(mantissa, static_cast<long>(exponent - fractionDigits), negative, value)) {
      result.status = RealText::ok;
      result.value = value;
      return result;
    }
  }

  return convertGeneral(std::string_view(numberStart, static_cast<std::size_t>(numberEnd - numberStart)),
                        point ? static_cast<std::size_t>(point - numberStart) : std::string_view::npos,
                        decimalSeparator, negative);
}

}  // namespace mervox
