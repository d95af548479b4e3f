#include "aspects/field_reader.h"

#include <algorithm>

#include "textio/error.h"
#include "textio/number_text.h"

namespace mervox {

namespace {

// The characters that end or interrupt a field: tab, line feed, carriage
// return and double quote.
struct FieldStops {
  bool stop[256] = {};
  constexpr FieldStops() { stop['\t'] = stop['\n'] = stop['\r'] = stop['"'] = true; }
};
constexpr FieldStops kFieldStops;

// The index of the first tab, line feed, carriage return or double quote in
// text, or its size.
std::size_t fieldStop(std::string_view text) {
  const char* p = text.data();
  std::size_t n = text.size(), i = 0;
  for (; i + 4 <= n; i += 4) {
    if (kFieldStops.stop[static_cast<unsigned char>(p[i])]) return i;
    if (kFieldStops.stop[static_cast<unsigned char>(p[i + 1])]) return i + 1;
    if (kFieldStops.stop[static_cast<unsigned char>(p[i + 2])]) return i + 2;
    if (kFieldStops.stop[static_cast<unsigned char>(p[i + 3])]) return i + 3;
  }
  for (; i < n; ++i)
    if (kFieldStops.stop[static_cast<unsigned char>(p[i])]) return i;
  return n;
}

// Consumes the character c that ended a field; a carriage return must be
// followed by a line feed unless it is the last character.
void endField(TextReader& f, char c) {
  if (c == '\r' && !f.eof()) {
    std::size_t crPos = f.position() - 1;
    if (f.readChar() != '\n') f.fail(kProblemInFileInput, crPos);
  }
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
    endField(f, c);
    return;
  }
}

}  // namespace

std::string_view readTabFieldInto(TextReader& f, std::string& scratch) {
  // Most fields hold no double quote: their text stands whole in the file.
  std::string_view rest = f.rest();
  std::size_t stop = fieldStop(rest);
  if (stop == rest.size() || rest[stop] != '"') {
    f.advance(stop);
    if (stop < rest.size()) endField(f, f.readChar());
    return rest.substr(0, std::min<std::size_t>(stop, 255));
  }
  scratch.clear();
  scanTabField(f, [&scratch](std::string_view piece) {
    if (scratch.size() < 255) scratch.append(piece.substr(0, 255 - scratch.size()));
  });
  return scratch;
}

std::string readTabField(TextReader& f) {
  std::string scratch;
  std::string_view text = readTabFieldInto(f, scratch);
  return text.data() == scratch.data() ? std::move(scratch) : std::string(text);
}

void skipTabField(TextReader& f) {
  scanTabField(f, [](std::string_view) {});
}

void readBooleanField(TextReader& f, bool& value, std::string_view aspectName) {
  std::string scratch;
  readBooleanField(f, value, aspectName, scratch);
}

void readBooleanField(TextReader& f, bool& value, std::string_view aspectName, std::string& scratch) {
  std::size_t start = f.position();
  std::string_view text = readTabFieldInto(f, scratch);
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
