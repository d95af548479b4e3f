#include "aspects/field_reader.h"

#include "textio/error.h"
#include "textio/number_text.h"

namespace mervox {

namespace {

// The index of the first tab, line feed, carriage return or double quote in
// text, or its size.
std::size_t fieldStop(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\t' || c == '\n' || c == '\r' || c == '"') return i;
  }
  return text.size();
}

// Reads one field, handing its text to keep piece by piece (double quotes
// left out), and consumes the character that ends it.
template <typename Keep>
void scanTabField(TextReader& f, Keep keep) {
  for (;;) {
    std::string_view rest = f.rest();
    std::size_t stop = fieldStop(rest);
    keep(rest.substr(0, stop));
    f.advance(stop);
    if (stop == rest.size()) return;  // the end of the file ends the field
    char c = f.readChar();
    if (c == '"') continue;
    if (c == '\r' && !f.eof()) {
      std::size_t crPos = f.position() - 1;
      if (f.readChar() != '\n') f.fail(kProblemInFileInput, crPos);
    }
    return;
  }
}

}  // namespace

std::string readTabField(TextReader& f) {
  std::string result;
  scanTabField(f, [&result](std::string_view piece) {
    if (result.size() < 255) result.append(piece.substr(0, 255 - result.size()));
  });
  return result;
}

void skipTabField(TextReader& f) {
  scanTabField(f, [](std::string_view) {});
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
  for (;;) {
    std::size_t quote = s.find('\'');
    if (quote == std::string_view::npos) break;
    result.append(s.substr(0, quote + 1));
    result += '\'';
    s.remove_prefix(quote + 1);
  }
  result.append(s);
  if (result.size() > 255) result.resize(255);
  return result;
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
