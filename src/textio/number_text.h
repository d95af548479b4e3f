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

// The quick way of parseRealText for the text [p, end) with a separator of
// one character: true, with the value, for the numbers whose mantissa and
// power of ten single precision holds exactly (nearly all numbers of a
// table); false for every other text, which parseRealText then takes.
bool parseExactDecimal(const char* p, const char* end, char decimalSeparator, float& value);

}  // namespace mervox
