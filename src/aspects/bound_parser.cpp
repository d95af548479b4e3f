/*
 * Turns a bound text into a float, trying a plain number first, then the keywords, then a number
 * with blanks around it.
 */
#include "aspects/bound_parser.h"

#include "textio/number_text.h"

namespace mervox {

bool isBoundKeyword(std::string_view text) {
  return text == "MAX" || text == "MIN" || text == "PI*2" || text == "FLT_MAX" || text == "FLT_MIN";
}

float parseBound(std::string_view text, std::string_view decimalSeparator) {
  // Most bounds are a plain number: those start with a digit or a sign.
  if (!text.empty() && (static_cast<unsigned char>(text[0] - '0') <= 9 || text[0] == '-') && text.back() != ' ') {
    float value = 0.0f;
    if (decimalSeparator.size() == 1 &&
        parseExactDecimal(text.data(), text.data() + text.size(), decimalSeparator[0], value))
      return value;
    RealText real = parseRealText(text, decimalSeparator);
    return real.status == RealText::ok ? real.value : 0.0f;
  }
  if (isBoundKeyword(text)) {
    // Testing the endings lets FLT_MIN share MIN's value, -3.4E38, not the smallest positive
    // float; only PI*2 is left after both tests.
    if (text.ends_with("MIN")) return kBoundMin;
    if (text.ends_with("MAX")) return kBoundMax;
    return kBoundTwoPi;
  }
  // "5 " and " 5" both arrive here and are read as "5"; a text of blanks alone, or an empty one,
  // gives 0.0.
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0.0f;
  std::size_t last = text.find_last_not_of(' ');
  RealText real = parseRealText(text.substr(first, last - first + 1), decimalSeparator);
  return real.status == RealText::ok ? real.value : 0.0f;
}

}  // namespace mervox
