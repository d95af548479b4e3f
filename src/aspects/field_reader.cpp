#include "aspects/field_reader.h"

#include <algorithm>

#include "textio/error.h"
#include "textio/number_text.h"

namespace mervox {

namespace {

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

std::string_view readTabFieldIntoSlowly(TextReader& f, std::string& scratch) {
  // A field without a double quote stands whole in the file.
  std::string_view rest = f.rest();
  std::size_t stop = fieldStop(rest);
  if (stop == rest.size() || rest[stop] != '"') {
    f.advance(stop);
    if (stop < rest.size()) endField(f, f.readChar());
    return rest.substr(0, std::min<std::size_t>(stop, 255));
  }
  // Double quotes are dropped: the text is the pieces between them. It is
  // gathered in scratch only when more than one piece holds characters, as
  // is rare: a spreadsheet quotes a whole field.
  std::string_view only;
  bool gathered = false;
  scanTabField(f, [&](std::string_view piece) {
    if (piece.empty()) return;
    if (!gathered && only.empty()) {
      only = piece;
      return;
    }
    if (!gathered) {
      scratch.assign(only.substr(0, 255));
      gathered = true;
    }
    if (scratch.size() < 255) scratch.append(piece.substr(0, 255 - scratch.size()));
  });
  if (gathered) return scratch;
  return only.substr(0, std::min<std::size_t>(only.size(), 255));
}

std::string readTabField(TextReader& f) {
  std::string scratch;
  std::string_view text = readTabFieldInto(f, scratch);
  return text.data() == scratch.data() ? std::move(scratch) : std::string(text);
}

void skipTabFieldSlowly(TextReader& f) {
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

bool containsText(std::string_view part, std::string_view text) { return text.find(part) != std::string_view::npos; }

std::string trimBlanks(std::string_view s) { return std::string(blankTrimmed(s)); }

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
  if (text == "MAX" || text == "MIN" || text == "PI*2" || text == "FLT_MAX" || text == "FLT_MIN") {
    if (text.ends_with("MIN")) return kBoundMin;
    if (text.ends_with("MAX")) return kBoundMax;
    return kBoundTwoPi;
  }
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0.0f;
  std::size_t last = text.find_last_not_of(' ');
  RealText real = parseRealText(text.substr(first, last - first + 1), decimalSeparator);
  return real.status == RealText::ok ? real.value : 0.0f;
}

}  // namespace mervox
