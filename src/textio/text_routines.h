// The small text routines that the table readers share: searches, trims,
// quote stripping and apostrophe doubling. Strings of at most 255 characters
// in, the same out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mervox {

// part occurs anywhere in text (exact, case-sensitive).
bool containsText(std::string_view part, std::string_view text);
// The text without blanks (character 32) at either end, as a view into it.
inline std::string_view blankTrimmed(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

std::string trimLeadingBlanks(std::string_view s);
std::string trimTrailingBlanks(std::string_view s);
std::string trimBlanks(std::string_view s);
std::string stripQuotes(std::string_view s);
std::string doubleApostrophes(std::string_view s);

}  // namespace mervox
