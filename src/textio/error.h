// The one error type that jobs raise: a message (at most 255 bytes, as every
// text of the program) and, where it is known, the file and 1-based line that
// the failing operation concerned.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace mervox {

// Cuts a text to the 255 bytes that a string of the program holds.
std::string cut255(std::string_view text);

class Error : public std::exception {
 public:
  explicit Error(std::string_view message, std::string file = {}, int line = 0);

  const std::string& message() const { return message_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // Names the place of the error unless it already has one.
  Error& at(const std::string& file, int line = 0);
  // The same error with a prefix in front of its message ("Error in writeX: ").
  Error prefixed(std::string_view prefix) const;

 private:
  std::string message_;
  std::string file_;
  int line_ = 0;
};

// The text-file layer's message for a failure of the platform.
std::string messageFor(const platform::Failure& failure);

// The list error of a full list.
inline constexpr std::string_view kListIndexOutOfBounds = "List index out of bounds";
// The messages of the text readers' errors, and of an input that kept
// changing while it was read.
inline constexpr std::string_view kInvalidNumericInput = "Invalid numeric input";
inline constexpr std::string_view kProblemInFileInput = "Problem in file input";
inline constexpr std::string_view kChangedWhileRead = "changed while it was read";

}  // namespace mervox
