#include "aspects/field_reader.h"

#include "textio/error.h"
#include "textio/number_text.h"

namespace mervox {

std::string readTabField(TextReader& f) {
  std::string result;
  char c = 0;
  bool ended = false;
  while (!f.eof()) {
    c = f.readChar();
    if (c == '\t' || c == '\n' || c == '\r') {
      ended = true;
      break;
    }
    if (c == '"') continue;
    if (result.size() < 255) result += c;
  }
  if (ended && c == '\r' && !f.eof()) {
    std::size_t crPos = f.position() - 1;
    if (f.readChar() != '\n') f.fail(kProblemInFileInput, crPos);
  }
  return result;
}

void readBooleanField(TextReader& f, bool& value, std::string_view aspectName) {
  std::size_t start = f.position();
  std::string text = readTabField(f);
  if (text == "TRUE") {
    value = true;
  } else if (text == "FALSE") {
    value = false;
  } else {
    std::string message = "Improper file format for boolean in ";
    message += aspectName;
    message += "; got: ";
    message += text;
    f.fail(message, start);
  }
}

std::string trimLeadingBlanks(std::string_view s) {
  std::size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string trimTrailingBlanks(std::string_view s) {
  std::size_t i = s.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string trimBlanks(std::string_view s) { return trimTrailingBlanks(trimLeadingBlanks(s)); }

std::string stripQuotes(std::string_view s) {
  std::size_t first = s.find_first_not_of('"');
  if (first == std::string_view::npos) return {};
  std::size_t last = s.find_last_not_of('"');
  return std::string(s.substr(first, last - first + 1));
}

std::string doubleApostrophes(std::string_view s) {
  std::string result;
  result.reserve(s.size() + 8);
  for (char c : s) {
    result += c;
    if (c == '\'') result += '\'';
  }
  return cut255(result);
}

float parseBound(std::string_view text) { return parseBound(text, userDecimalSeparator()); }

float parseBound(std::string_view text, char decimalSeparator) {
  if (text == "MIN" || text == "FLT_MIN") return -3.4E38f;
  if (text == "MAX" || text == "FLT_MAX") return 3.4E38f;
  if (text == "PI*2") return static_cast<float>(6.283185307179586);
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0.0f;
  std::size_t last = text.find_last_not_of(' ');
  RealText real = parseRealText(text.substr(first, last - first + 1), decimalSeparator);
  return real.status == RealText::ok ? real.value : 0.0f;
}

}  // namespace mervox
