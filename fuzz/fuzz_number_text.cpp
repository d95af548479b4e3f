// The number texts, the bound parser and the apostrophe doubling against the
// plain references of reference_readers.h: the same verdict and the same bits
// for every text, with "." and with "," as the decimal separator; and the
// stored display name's rules (80 characters, apostrophes in pairs, a prefix
// of the doubled name).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "aspects/aspects_loader.h"
#include "aspects/field_reader.h"
#include "checks.h"
#include "reference_readers.h"

using namespace mervox;

namespace {

std::uint32_t bitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void checkReal(std::string_view text, char separator) {
  RealText fast = parseRealText(text, separator);
  RealText plain = fuzz::referenceRealText(text, separator);
  fuzz::require(fast.status == plain.status, "real text verdict", std::string(text));
  if (fast.status == RealText::ok)
    fuzz::require(bitsOf(fast.value) == bitsOf(plain.value), "real text value", std::string(text));
  fuzz::require(bitsOf(parseBound(text, separator)) == bitsOf(fuzz::referenceBound(text, separator)), "bound value",
                std::string(text));
}

void checkStoredName(std::string_view text) {
  std::string stored = storedAspectName(std::string(text));
  fuzz::require(stored.size() <= 80, "stored name longer than 80");
  fuzz::require(doubleApostrophes(text.substr(0, 80)).rfind(stored, 0) == 0, "stored name is no prefix of the doubled");
  for (std::size_t at = stored.find('\''); at != std::string::npos;) {
    std::size_t end = std::min(stored.find_first_not_of('\'', at), stored.size());
    fuzz::require((end - at) % 2 == 0, "odd run of apostrophes in a stored name", stored);
    at = stored.find('\'', end);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Texts of the program hold at most 255 characters; a little more is tried.
  std::string_view text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 300));
  fuzz::require(parseIntegerText(text) == fuzz::referenceIntegerText(text), "integer text", std::string(text));
  checkReal(text, '.');
  checkReal(text, ',');
  fuzz::require(doubleApostrophes(text) == fuzz::referenceDoubleApostrophes(text), "doubled apostrophes");
  checkStoredName(text);
  return 0;
}
