/*
 * Builds the errors that jobs raise and words the platform's failures for them. The constructor
 * cuts each message to 255 bytes, so errors made by prefixed() are cut again.
 */
#include "textio/error.h"

#include <utility>

#include "textio/input_limit.h"

namespace mervox {

std::string cut255(std::string_view text) { return std::string(text.substr(0, 255)); }

Error::Error(std::string_view message, std::string file, int line)
    : message_(cut255(message)), file_(std::move(file)), line_(line) {}

// The first file named wins: an outer caller cannot overwrite a place set nearer the failure, and
// the line changes only together with the file.
Error& Error::at(const std::string& file, int line) {
  if (file_.empty()) {
    file_ = file;
    line_ = line;
  }
  return *this;
}

// A prefix of 10 bytes before a message of 250 makes 260, of which the constructor drops the last
// 5.
Error Error::prefixed(std::string_view prefix) const {
  std::string text(prefix);
  text += message_;
  return Error(text, file_, line_);
}

std::string messageFor(const platform::Failure& failure) {
  using platform::Fault;
  static constexpr std::pair<Fault, std::string_view> kMessages[] = {
      {Fault::notFound, "File not found"},
      {Fault::invalidName, "Invalid filename"},
      {Fault::accessDenied, "File access denied"},
      {Fault::tooManyOpenFiles, "Too many open files"},
      {Fault::diskFull, "Disk full"},
      {Fault::invalidDrive, "Invalid drive"},
      {Fault::changedWhileRead, kChangedWhileRead},
  };
  for (const auto& [fault, message] : kMessages)
    if (fault == failure.fault()) return std::string(message);
  // Kept out of the table because its text carries numbers; a size of 0 gives the wording without
  // the file's size.
  if (failure.fault() == Fault::tooLarge)
    return (failure.size() != 0 ? "File too large: " + std::to_string(failure.size()) + " bytes, more than the "
                                : std::string("File too large: more than the ")) +
           std::to_string(kLargestInput) + " bytes an input may hold";
  return "I/O error " + std::to_string(failure.code());
}

}  // namespace mervox
