// The number texts, the bound parser and the apostrophe doubling against the
// plain references of reference_readers.h: the same verdict and the same bits
// for every text, with ".", "," and a separator of two bytes; the numeric
// reads of the text-file layer, with their quick ways, against a plain read of
// the same text; the stored display name's rules (80 characters,
// apostrophes in pairs, a prefix of the doubled name); and the bound texts of
// the generated units, with their quick ways and the texts kept for values
// met before, against the general path alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aspects/aspect_row.h"
#include "aspects/bound_parser.h"
#include "aspects/format_bound.h"
#include "checks.h"
#include "reference_readers.h"
#include "textio/text_reader.h"
#include "textio/text_routines.h"

using namespace mervox;

namespace {

std::uint32_t bitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void checkReal(std::string_view text, std::string_view separator) {
  RealText fast = parseRealText(text, separator);
  RealText plain = fuzz::referenceRealText(text, separator);
  fuzz::require(fast.status == plain.status, "real text verdict", std::string(text));
  if (fast.status == RealText::ok)
    fuzz::require(bitsOf(fast.value) == bitsOf(plain.value), "real text value", std::string(text));
  fuzz::require(bitsOf(parseBound(text, separator)) == bitsOf(fuzz::referenceBound(text, separator)), "bound value",
                std::string(text));
}

// The numeric reads, plainly: blanks and control characters passed over, then
// the text up to the next such character, at most limit characters of it, the
// text ending at its first Ctrl-Z; each read through the reader and by hand.
// Integers wrap to 16 bits; a text that is no number is the read's error.
template <typename Read, typename Reference>
void checkNumberReads(std::string_view bytes, std::size_t limit, Read read, Reference reference) {
  TextReader f("fuzz.tab", std::string(bytes));
  const std::string_view text = bytes.substr(0, std::min(bytes.find('\x1a'), bytes.size()));
  std::size_t at = 0;
  for (int n = 0; n < 256; ++n) {
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= 32) ++at;
    std::size_t length = 0;
    while (at + length < text.size() && length < limit && static_cast<unsigned char>(text[at + length]) > 32) ++length;
    const std::string_view number = text.substr(at, length);
    const auto expected = reference(number);
    try {
      const auto value = read(f);
      fuzz::require(expected.has_value(), "a numeric read took a text that is no number", std::string(number));
      // As bits, so that the sign of a zero counts; every int16 is exact in a float.
      fuzz::require(bitsOf(static_cast<float>(value)) == bitsOf(static_cast<float>(*expected)), "numeric read value",
                    std::string(number));
    } catch (const Error& e) {
      fuzz::require(!expected.has_value(), "a numeric read refused a number", std::string(number));
      fuzz::require(e.message() == kInvalidNumericInput && e.line() == f.lineAt(at), "numeric read error",
                    std::string(number));
      return;
    }
    at += length;
    fuzz::require(f.position() == at, "numeric read left the reader elsewhere", std::string(number));
    if (length == 0) return;
  }
}

std::optional<std::int16_t> referenceIntegerRead(std::string_view number) {
  if (number.empty()) return 0;
  auto value = fuzz::referenceIntegerText(number);
  if (!value) return std::nullopt;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu));
}

std::optional<float> referenceRealRead(std::string_view number) {
  if (number.empty()) return 0.0f;
  RealText real = fuzz::referenceRealText(number, ".");
  if (real.status != RealText::ok) return std::nullopt;
  return real.value;
}

void checkStoredName(std::string_view text) {
  TextArena texts;
  const std::string stored(storeAspectName(text, texts));
  fuzz::require(stored.size() <= 80, "stored name longer than 80");
  fuzz::require(doubleApostrophes(text.substr(0, 80)).rfind(stored, 0) == 0, "stored name is no prefix of the doubled");
  for (std::size_t at = stored.find('\''); at != std::string::npos;) {
    std::size_t end = std::min(stored.find_first_not_of('\'', at), stored.size());
    fuzz::require((end - at) % 2 == 0, "odd run of apostrophes in a stored name", stored);
    at = stored.find('\'', end);
  }
}

// The input's bytes as singles, each formatted twice (the second time from
// the texts kept for values met before), and the value of the text.
void checkBoundTexts(std::string_view bytes, float textValue) {
  std::vector<float> values = {textValue};
  for (std::size_t at = 0; at + 4 <= bytes.size() && values.size() < 64; at += 4) {
    float value;
    std::memcpy(&value, bytes.data() + at, 4);
    values.push_back(value);
  }
  BoundTexts run;
  char text[kMaxBoundText];
  for (int pass = 0; pass < 2; ++pass)
    for (float value : values) {
      const std::string expected = formatBoundByCharconv(value);
      fuzz::require(formatBound(value) == expected, "bound text", expected);
      fuzz::require(std::string(text, run.formatInto(text, value)) == expected, "kept bound text", expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Texts of the program hold at most 255 characters; a little more is tried.
  std::string_view text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 300));
  fuzz::require(parseIntegerText(text) == fuzz::referenceIntegerText(text), "integer text", std::string(text));
  checkReal(text, ".");
  checkReal(text, ",");
  checkReal(text, "\xD9\xAB");  // U+066B, the Arabic decimal separator, in UTF-8
  checkNumberReads(text, 32, [](TextReader& f) { return f.readInteger(); }, referenceIntegerRead);
  checkNumberReads(text, 64, [](TextReader& f) { return f.readReal(); }, referenceRealRead);
  fuzz::require(doubleApostrophes(text) == fuzz::referenceDoubleApostrophes(text), "doubled apostrophes");
  checkStoredName(text);
  checkBoundTexts(std::string_view(reinterpret_cast<const char*>(data), size), parseBound(text, "."));
  return 0;
}
