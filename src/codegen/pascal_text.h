// Small appenders for building lines of generated Pascal in a string.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace mervox {

// Appends an integer in decimal ("-" before a negative one, no leading zeros).
inline void appendInteger(std::string& out, std::int64_t value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

// Appends a text and the line end of the generated files.
inline void appendLine(std::string& out, std::string_view text) {
  out.append(text);
  out.append("\r\n");
}

}  // namespace mervox
