// The bound parser: a bound text of aspects.tab as a single-precision number.
#pragma once

#include <string_view>

namespace mervox {

// A bound text of aspects.tab: MIN, FLT_MIN, MAX, FLT_MAX, PI*2, or a decimal
// number written with the user's decimal separator; 0.0 for anything else.
float parseBound(std::string_view text);
float parseBound(std::string_view text, std::string_view decimalSeparator);

}  // namespace mervox
