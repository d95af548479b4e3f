// The bound parser: a bound text of aspects.tab as a single-precision number.
#pragma once

#include <string_view>

namespace mervox {

// The values of the bound keywords MIN and FLT_MIN, MAX and FLT_MAX, PI*2:
// 3.4E38 and 6.283185307179586 rounded to single precision.
inline constexpr float kBoundMin = -3.4E38f;
inline constexpr float kBoundMax = 3.4E38f;
inline constexpr float kBoundTwoPi = static_cast<float>(6.283185307179586);

// MIN, FLT_MIN, MAX, FLT_MAX or PI*2, exactly.
bool isBoundKeyword(std::string_view text);

// A bound text of aspects.tab: MIN, FLT_MIN, MAX, FLT_MAX, PI*2, or a decimal
// number written with decimalSeparator (the user's, where tables are read);
// 0.0 for anything else.
float parseBound(std::string_view text, std::string_view decimalSeparator);

}  // namespace mervox
