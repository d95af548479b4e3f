/*
 * Sets the text of a column against what reading or code generation makes of it, and supplies the
 * wording for findings where the two differ. The checks answer nullopt, nullptr or false where
 * there is nothing to report. Only BoundWriting keeps state between calls.
 */
#include "lint/column_checks.h"

#include <bit>

#include "aspects/bound_parser.h"
#include "textio/number_text.h"
#include "textio/text_routines.h"

namespace mervox {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<std::string> boundProblem(std::string_view text, std::string_view separator) {
  if (isBoundKeyword(text)) return std::nullopt;
  const std::string_view number = blankTrimmed(text);
  if (number.empty()) return std::nullopt;
  const RealText real = parseRealText(number, separator);
  if (real.status == RealText::ok) return std::nullopt;
  if (real.status == RealText::overflow)
    return quoted(text) + " is beyond the range of single precision and becomes 0.0";
  std::string problem =
      quoted(text) + " is not a number with the decimal separator " + quoted(separator) + " in force, and becomes 0.0";
  // The hint appears only if the other separator makes the text a number: with "," in force "2.5"
  // gets it, "abc" does not.
  for (std::string_view other : {".", ","}) {
    if (other == separator) continue;
    const RealText otherReal = parseRealText(number, other);
    if (otherReal.status == RealText::ok)
      return problem + " (with " + quoted(other) + " it would be " + formatBound(otherReal.value) + ")";
  }
  return problem;
}

const std::string* BoundWriting::otherwise(float value) {
  if (isWrittenWhole(value)) return nullptr;
  if (!kept_) kept_ = std::make_unique<std::array<Kept, std::size_t{1} << kSlotBits>>();
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // The top 10 bits of the 32-bit product pick one of 1024 slots: 0.5 has the bits 0x3F000000 and
  // lands in slot 572. Values that share a slot replace each other, which costs a recomputation
  // but gives no wrong verdict, since the bits are compared next.
  Kept& slot = (*kept_)[(bits * 2654435761u) >> (32 - kSlotBits)];
  if (!slot.filled || slot.bits != bits) {
    slot.bits = bits;
    slot.filled = true;
    slot.text = formatBound(value);
    const RealText back = parseRealText(slot.text, ".");
    slot.differs = back.status != RealText::ok || back.value != value;
  }
  return slot.differs ? &slot.text : nullptr;
}

std::string_view numberText(std::string_view columnBytes, std::size_t maxLength) {
  std::size_t first = 0;
  while (first < columnBytes.size() && static_cast<unsigned char>(columnBytes[first]) <= 32) ++first;
  std::size_t last = first;
  // The limit counts from the first character kept, so leading blanks use none of it. Without the
  // cast, bytes above 127 could be negative and end the text like a blank.
  while (last < columnBytes.size() && last - first<maxLength&& static_cast<unsigned char>(columnBytes[last])> 32)
    ++last;
  return columnBytes.substr(first, last - first);
}

std::optional<std::int32_t> wrappingInteger(std::string_view columnBytes) {
  // Texts of four characters or fewer stay within the range.
  if (columnBytes.size() < 5) return std::nullopt;
  const std::string_view text = numberText(columnBytes, 32);
  if (text.size() < 5) return std::nullopt;
  const std::optional<std::int32_t> value = parseIntegerText(text);
  // "40000" is returned as 40000, whose low 16 bits read as -25536; "-32768" still fits and gives
  // nullopt.
  if (!value || (*value >= -32768 && *value <= 32767)) return std::nullopt;
  return value;
}

bool dropsInnerQuotes(std::string_view columnBytes) {
  const std::size_t quote = columnBytes.find('"');
  if (quote == std::string_view::npos) return false;
  // The size test keeps a lone quote from counting as a pair, and the subtraction below from going
  // under zero.
  const bool wrapped = quote == 0 && columnBytes.size() >= 2 && columnBytes.back() == '"';
  return !wrapped || columnBytes.substr(1, columnBytes.size() - 2).find('"') != std::string_view::npos;
}

std::string withoutQuotes(std::string_view columnBytes) {
  std::string text;
  for (char c : columnBytes)
    if (c != '"') text += c;
  return text;
}

}  // namespace mervox
