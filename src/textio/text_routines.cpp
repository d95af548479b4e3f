/*
 * Each routine works on a view and, except for containsText, returns a string of its own, so the
 * result outlives the text it came from. A blank is character 32 alone: tabs and line ends stay
 * where they are.
 */
#include "textio/text_routines.h"

namespace mervox {

std::string trimLeadingBlanks(std::string_view s) {
  std::size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string trimTrailingBlanks(std::string_view s) {
  std::size_t i = s.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

bool containsText(std::string_view part, std::string_view text) { return text.find(part) != std::string_view::npos; }

std::string trimBlanks(std::string_view s) { return std::string(blankTrimmed(s)); }

// All quotes at either end go, those between stay: "a""b" gives a""b.
std::string stripQuotes(std::string_view s) {
  std::size_t first = s.find_first_not_of('"');
  if (first == std::string_view::npos) return {};
  std::size_t last = s.find_last_not_of('"');
  return std::string(s.substr(first, last - first + 1));
}

std::string doubleApostrophes(std::string_view s) {
  std::string result;
  result.reserve(s.size() + 8);
  for (;;) {
    std::size_t quote = s.find('\'');
    if (quote == std::string_view::npos) break;
    result.append(s.substr(0, quote + 1));
    result += '\'';
    s.remove_prefix(quote + 1);
  }
  result.append(s);
  // The cut follows the doubling, so 255 characters with one apostrophe in front lose their last.
  if (result.size() > 255) result.resize(255);
  return result;
}

}  // namespace mervox
