// Plain reference versions of the field reader and the number texts, written
// straight from their rules, one character at a time: the fuzz targets hold
// the fast readers of the program against them.
#pragma once

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "textio/error.h"
#include "textio/number_text.h"
#include "textio/text_reader.h"

namespace mervox::fuzz {

// One field up to its tab, LF or CR (consumed); double quotes dropped; 255
// characters kept; a CR followed by anything but LF is "Problem in file input".
inline std::string referenceTabField(TextReader& f) {
  std::string result;
  while (!f.eof()) {
    char c = f.readChar();
    if (c == '\t' || c == '\n' || c == '\r') {
      if (c == '\r' && !f.eof()) {
        std::size_t crPos = f.position() - 1;
        if (f.readChar() != '\n') f.fail(kProblemInFileInput, crPos);
      }
      return result;
    }
    if (c != '"' && result.size() < 255) result += c;
  }
  return result;
}

inline bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, then decimal digits or "$" and hex digits (either case); the
// signed value fits 32 bits.
inline std::optional<std::int32_t> referenceIntegerText(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  const bool hex = !text.empty() && text.front() == '$';
  if (hex) text.remove_prefix(1);
  const std::size_t base = hex ? 16 : 10;
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : text) {
    char lower = c >= 'A' && c <= 'F' ? static_cast<char>(c + ('a' - 'A')) : c;
    std::size_t digit = kDigits.substr(0, base).find(lower);
    if (digit == std::string_view::npos) return std::nullopt;
    magnitude = magnitude * static_cast<std::int64_t>(base) + static_cast<std::int64_t>(digit);
    if (magnitude > (std::int64_t{1} << 31)) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Optional sign, a mantissa of digits with one optional separator, then
// optionally E or e, a sign and digits; converted by strtof in the C locale.
inline RealText referenceRealText(std::string_view text, std::string_view separator) {
  RealText result;
  std::string normal;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (isDecimalDigit(text[i])) {
      digits = true;
      normal += text[i];
    } else if (!point && !separator.empty() && text.substr(i).starts_with(separator)) {
      point = true;
      normal += '.';
      i += separator.size() - 1;
    } else {
      break;
    }
  }
  if (!digits) return result;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    normal += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    bool exponentDigits = false;
    for (; i < text.size() && isDecimalDigit(text[i]); ++i, exponentDigits = true) normal += text[i];
    if (!exponentDigits) return result;
  }
  if (i != text.size()) return result;
#ifdef _WIN32
  // MinGW's strtof rounds once, from the decimal text; the tests' process
  // keeps the C locale that it starts in.
  float value = std::strtof(normal.c_str(), nullptr);
#else
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  float value = strtof_l(normal.c_str(), nullptr, c);
#endif
  result.status = std::isinf(value) ? RealText::overflow : RealText::ok;
  result.value = std::isinf(value) ? 0.0f : value;
  return result;
}

inline float referenceBound(std::string_view text, std::string_view separator) {
  if (text == "MIN" || text == "FLT_MIN") return -3.4E38f;
  if (text == "MAX" || text == "FLT_MAX") return 3.4E38f;
  if (text == "PI*2") return 6.2831855f;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  RealText real = referenceRealText(text, separator);
  return real.status == RealText::ok ? real.value : 0.0f;
}

// The text of a numeric read: blanks and control characters passed over, then
// at most limit characters above them; start is where the text begins.
inline std::string referenceNumberText(TextReader& f, std::size_t limit, std::size_t& start) {
  while (!f.eof() && static_cast<unsigned char>(f.rest().front()) <= 32) f.readChar();
  start = f.position();
  std::string text;
  while (!f.eof() && text.size() < limit && static_cast<unsigned char>(f.rest().front()) > 32) text += f.readChar();
  return text;
}

inline std::string referenceDoubleApostrophes(std::string_view s) {
  std::string result;
  for (char c : s) {
    result += c;
    if (c == '\'') result += '\'';
  }
  return result.substr(0, 255);
}

}  // namespace mervox::fuzz
