#include "aspects/field_reader.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "textio/error.h"
#include "textio/number_text.h"

namespace mervox {

namespace {

// The characters that end or interrupt a field: tab, line feed, carriage
// return and double quote.
struct FieldStops {
  bool stop[256] = {};
  constexpr FieldStops() {
    for (unsigned char c : {'\t', '\n', '\r', '"'}) stop[c] = true;
  }
};
constexpr FieldStops kFieldStops;

}  // namespace

// Sixteen characters at a time where the processor can.
std::size_t fieldStop(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'),
                quote = _mm_set1_epi8('"');
  for (; i + 16 <= n; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                                _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, quote)));
    if (int mask = _mm_movemask_epi8(hits)) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < n; ++i)
    if (kFieldStops.stop[static_cast<unsigned char>(p[i])]) return i;
  return n;
}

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

std::string_view readTabFieldInto(TextReader& f, std::string& scratch) {
  // Most fields hold no double quote: their text stands whole in the file.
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

bool containsText(std::string_view part, std::string_view text) { return text.find(part) != std::string_view::npos; }

std::string_view blankTrimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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
    RealText real = parseRealText(text, decimalSeparator);
    return real.status == RealText::ok ? real.value : 0.0f;
  }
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
