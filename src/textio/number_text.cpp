#include "textio/number_text.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mervox {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

RealText parseRealText(std::string_view text, char decimalSeparator) {
  RealText result;
  // Check the grammar in place; from_chars then converts the same text.
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t numberStart = i;
  bool digits = false;
  std::size_t point = std::string_view::npos;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (isDigit(c)) {
      digits = true;
    } else if (c == decimalSeparator && point == std::string_view::npos) {
      point = i;
    } else {
      break;
    }
  }
  if (!digits) return result;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool expDigits = false;
    for (; i < text.size() && isDigit(text[i]); ++i) expDigits = true;
    if (!expDigits) return result;
  }
  if (i != text.size()) return result;

  std::string normal;
  std::string_view number = text.substr(numberStart);
  if (point != std::string_view::npos && decimalSeparator != '.') {
    normal.assign(number);
    normal[point - numberStart] = '.';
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

}  // namespace mervox
