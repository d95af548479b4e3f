// Conversion of number texts, independent of the process's C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mervox {

// An integer text: optional sign, then decimal digits or "$" and hex digits.
// The signed value must fit 32 bits. nullopt when the text is not such a number.
std::optional<std::int32_t> parseIntegerText(std::string_view text);

struct RealText {
  enum Status { ok, invalid, overflow } status = invalid;
  float value = 0.0f;
};

// A real text: optional sign, digits with an optional separator among them (at
// least one digit), then optionally E or e, an optional sign and digits. The
// value is rounded once to single precision; an overflow is reported as such.
// The separator may take more than one byte (as some locales' do).
RealText parseRealText(std::string_view text, std::string_view decimalSeparator = ".");

namespace detail {

// The powers of ten that single precision holds exactly (5^10 < 2^24).
inline constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
inline constexpr long kMaxExactPower = 10;
// The largest integer up to which single precision holds every integer.
inline constexpr std::uint64_t kMaxExactMantissa = std::uint64_t{1} << 24;
// Mantissa digits (leading and trailing zeros included) that always fit 64 bits.
inline constexpr long kMaxMantissaDigits = 19;

// Clinger's quick way: a mantissa and a power of ten that single precision
// both holds exactly give the correctly rounded value of mantissa * 10^scale
// in one multiplication or division, the same value from_chars finds.
// Trailing zeros move into the power, so that "1.2500000000" is 125 and
// 10^-2. False (value unchanged) where the two are not exact.
inline bool exactValue(std::uint64_t mantissa, long scale, bool negative, float& value) {
  if (mantissa == 0) scale = 0;
  while (mantissa > kMaxExactMantissa && mantissa % 10 == 0) {
    mantissa /= 10;
    ++scale;
  }
  if (mantissa > kMaxExactMantissa || scale < -kMaxExactPower || scale > kMaxExactPower) return false;
  float result = static_cast<float>(mantissa);
  if (scale > 0) result *= kExactPowersOfTen[scale];
  if (scale < 0) result /= kExactPowersOfTen[-scale];
  value = negative ? -result : result;
  return true;
}

// The ends of the text that the exact reading below looks at: a given end, or
// none, where the text ends at the first character that no number holds.
struct AtEnd {
  const char* end;
  bool operator()(const char* p) const { return p == end; }
};
struct NoEnd {
  bool operator()(const char*) const { return false; }
};

// Reads a number (sign, digits, separator, digits, exponent) from p up to
// the first character that does not continue it, or up to atEnd: where its
// value comes the quick way (exactValue), the value and where the text
// stopped; nullptr for any other text.
template <typename End>
inline const char* readExactDecimal(const char* p, End atEnd, char decimalSeparator, float& value) {
  bool negative = false;
  if (!atEnd(p) && (*p == '+' || *p == '-')) negative = *p++ == '-';
  std::uint64_t mantissa = 0;
  const char* const start = p;
  unsigned digit = 0;
  while (!atEnd(p) && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9) {
    mantissa = mantissa * 10 + digit;
    ++p;
  }
  long fractionDigits = 0;
  long digits = p - start;
  if (!atEnd(p) && *p == decimalSeparator) {
    const char* const fraction = ++p;
    while (!atEnd(p) && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9) {
      mantissa = mantissa * 10 + digit;
      ++p;
    }
    fractionDigits = p - fraction;
    digits += fractionDigits;
  }
  if (digits == 0 || digits > kMaxMantissaDigits) return nullptr;
  int exponent = 0;
  if (!atEnd(p) && (*p == 'E' || *p == 'e')) {
    ++p;
    const bool exponentNegative = !atEnd(p) && *p == '-';
    if (!atEnd(p) && (*p == '+' || *p == '-')) ++p;
    const char* const exponentStart = p;
    while (!atEnd(p) && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9 && p - exponentStart < 4) {
      exponent = exponent * 10 + static_cast<int>(digit);
      ++p;
    }
    if (p == exponentStart) return nullptr;
    if (exponentNegative) exponent = -exponent;
  }
  if (!exactValue(mantissa, exponent - fractionDigits, negative, value)) return nullptr;
  return p;
}

}  // namespace detail

// The quick way of parseRealText for the text [p, end) with a separator of
// one character: true, with the value, for the numbers whose mantissa and
// power of ten single precision holds exactly (nearly all numbers of a
// table); false for every other text, which parseRealText then takes.
inline bool parseExactDecimal(const char* p, const char* end, char decimalSeparator, float& value) {
  float read = 0.0f;
  if (detail::readExactDecimal(p, detail::AtEnd{end}, decimalSeparator, read) != end) return false;
  value = read;
  return true;
}

// The same reading of a number that stands at p in a text and ends at the
// first character that does not continue it (a text of a file always ends in
// such a character): where the number's text ends, with its value; nullptr
// where the quick way does not take it.
inline const char* scanExactDecimal(const char* p, char decimalSeparator, float& value) {
  return detail::readExactDecimal(p, detail::NoEnd{}, decimalSeparator, value);
}

}  // namespace mervox
