#include "textio/number_text.h"

#include <locale.h>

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

locale_t cLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// The exponent count stops here so that it cannot wrap; an exponent that large
// sends any nonzero mantissa to the general way, which reads the text itself.
constexpr std::int64_t kExponentCap = 100000;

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
  if (ec == std::errc::result_out_of_range || end != number.data() + number.size()) {
    // Out of range either way: strtof tells an overflow (infinity) from an
    // underflow (the nearest tiny value or zero).
    std::string copy(number);
    value = strtof_l(copy.c_str(), nullptr, cLocale());
  } else if (ec != std::errc()) {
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
