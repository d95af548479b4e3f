// What loading and code generation make of the text of one column, where it
// is something other than what the column says: the texts of the findings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "aspects/format_bound.h"

namespace mervox {

// "\"" + text + "\"".
std::string quoted(std::string_view text);

// A bound text of set 0 that parseBound turns into 0.0 although it is
// neither empty (or blank) nor a keyword: why (no number with the separator
// in force, or one beyond single precision), and what it would be with the
// other separator. nullopt for a text that converts.
std::optional<std::string> boundProblem(std::string_view text, std::string_view separator);

// The texts that code generation writes for bound values, where a text
// stands for another value than the one read: a table repeats its few
// fractional bounds many times, so each value's verdict is kept by its bits.
class BoundWriting {
 public:
  // The text of the units for value when it reads back as another value;
  // nullptr when it gives value again. Valid until the next call.
  const std::string* otherwise(float value);

 private:
  struct Kept {
    std::uint32_t bits = 0;
    bool filled = false;
    bool differs = false;
    std::string text;
  };
  static constexpr unsigned kSlotBits = 10;
  std::unique_ptr<std::array<Kept, std::size_t{1} << kSlotBits>> kept_;
};

// The text that the numeric read of a column takes: past the blanks and
// control characters, up to the next one, at most maxLength characters.
std::string_view numberText(std::string_view columnBytes, std::size_t maxLength);

// The value of an integer column's text when it lies outside -32768 to
// 32767, where the read keeps its low 16 bits; nullopt for any other text.
std::optional<std::int32_t> wrappingInteger(std::string_view columnBytes);

// Whether the field reader drops double quotes of a text column's bytes
// other than one pair that wraps the whole text, as a spreadsheet writes it.
bool dropsInnerQuotes(std::string_view columnBytes);

// The text the field reader gives for a column's bytes: double quotes dropped.
std::string withoutQuotes(std::string_view columnBytes);

}  // namespace mervox
