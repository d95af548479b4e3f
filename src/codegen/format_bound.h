// The text of one bound in the generated creation calls.
#pragma once

#include <string>
#include <string_view>

namespace mervox {

// Fixed-point (or, from 10 000 000 up, exponent) form rounded to 7 significant
// digits and at most 8 decimals, then shortened by cutFractionDigits and
// trimTrailingZeros. The decimal point is always ".".
std::string formatBound(float value);
// The same text, appended to out.
void appendBound(std::string& out, float value);

// Keeps the first non-zero fraction digit and the one after it, drops the
// rest of the fraction digits (those before an exponent part).
std::string cutFractionDigits(std::string_view text);
// Drops trailing "0"s of the text before an exponent part, never the one right
// after the ".".
std::string trimTrailingZeros(std::string_view text);

}  // namespace mervox
