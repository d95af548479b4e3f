/*
 * Turns a broken rule into an abort, which ends the fuzz run on the input that led to it. The
 * error checks first strip the writers' prefixes from a message, then sort the rest into
 * file-layer, read or generator texts; that sort decides whether a path and a line are required as
 * well. The output checks step through the bytes from one CR or LF to the next, and the file check
 * compares two maps of files, before and after a job.
 */
#include "checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mervox::fuzz {
namespace {

// The writers of the code generator that put their name in front of an error.
constexpr std::string_view kWrappingWriters[] = {
    "writeConstantsToFile",
    "writeTransferFieldFunctionsToFile",
    "writeCreateAspectsFunctionToFile",
};

constexpr std::string_view kLayerMessages[] = {
    "File not found", "Invalid filename", "Too many open files", "File access denied", "Invalid drive", "Disk full",
};

constexpr std::string_view kReadMessages[] = {
    kInvalidNumericInput,
    kProblemInFileInput,
    kListIndexOutOfBounds,
};

constexpr std::string_view kGeneratorMessages[] = {
    "writeTransferFieldLineForAspect: transfer type zero",
    "writeFunctionHeaderForObjectType: no object type",
};

constexpr std::string_view kBooleanMessage = "Improper file format for boolean in ";
constexpr std::string_view kErrnoMessage = "I/O error ";

template <std::size_t N>
bool oneOf(std::string_view m, const std::string_view (&texts)[N]) {
  return std::find(std::begin(texts), std::end(texts), m) != std::end(texts);
}

// A text shorter than the prefix is simply unequal, since substr stops at its end.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The message without the names of the writers that passed it on.
std::string_view innerMessage(const Error& error) {
  std::string_view m = error.message();
  // Prefixes may be nested, so they come off one per turn. "Error in writeConstantsToFile: Disk
  // full" loses 9 characters, finds the colon at 20, loses 22 more and leaves "Disk full".
  while (startsWith(m, "Error in ")) {
    m.remove_prefix(9);
    auto colon = m.find(": ");
    require(colon != std::string_view::npos, "wrapped message without colon", error.message());
    require(oneOf(m.substr(0, colon), kWrappingWriters), "wrapped by an unknown writer", error.message());
    m.remove_prefix(colon + 2);
  }
  return m;
}

bool isLayerMessage(std::string_view m) {
  if (oneOf(m, kLayerMessages)) return true;
  if (!startsWith(m, kErrnoMessage)) return false;
  std::string_view number = m.substr(kErrnoMessage.size());
  // The empty test is needed because a search of no characters also gives npos: "I/O error 5"
  // passes, "I/O error " does not.
  return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isReadMessage(std::string_view m) { return oneOf(m, kReadMessages) || startsWith(m, kBooleanMessage); }

}  // namespace

void require(bool condition, const char* what, const std::string& detail) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.c_str());
  std::abort();
}

void requireKnownMessage(const Error& error) {
  std::string_view m = innerMessage(error);
  require(isLayerMessage(m) || isReadMessage(m) || oneOf(m, kGeneratorMessages), "unknown error message",
          error.message());
}

void requireKnownError(const Error& error, const std::vector<std::string>& paths) {
  requireKnownMessage(error);
  std::string_view m = innerMessage(error);
  if (oneOf(m, kGeneratorMessages)) return;
  // Paths are compared character for character, so the list must spell them as the error does.
  bool known = std::find(paths.begin(), paths.end(), error.file()) != paths.end();
  require(known, "error names no file of the job", error.message() + " @ " + error.file());
  if (isReadMessage(m)) require(error.line() >= 1, "read error without its line", error.message());
}

void requireCrLfEndings(const std::string& bytes, const std::string& name) {
  // The size test comes first because size() - 2 would wrap around on shorter output; empty output
  // therefore fails here.
  require(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0, "output does not end in CR LF", name);
  for (std::size_t cr = bytes.find('\r'); cr != std::string::npos; cr = bytes.find('\r', cr + 1))
    require(cr + 1 < bytes.size() && bytes[cr + 1] == '\n', "CR without LF in output", name);
}

void requireCrLfLines(const std::string& bytes, const std::string& name) {
  requireCrLfEndings(bytes, name);
  // "a\nb\r\n" passes the check above but stops here at index 1, where the byte before the LF is
  // "a".
  for (std::size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', lf + 1))
    require(lf > 0 && bytes[lf - 1] == '\r', "LF without CR in output", name);
}

bool holdsBareLineFeed(std::string_view text) {
  // Without a Ctrl-Z find gives npos, and substr then keeps the whole text.
  text = text.substr(0, text.find('\x1a'));
  if (text.find('\r') == std::string_view::npos) return false;  // LF line ends: a LF always ends a line
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1))
    if (lf == 0 || text[lf - 1] != '\r') return true;
  return false;
}

void requireOnlyChanged(const FileMap& before, const FileMap& after, const std::vector<std::string>& outputs) {
  auto isOutput = [&](const std::string& path) {
    return std::find(outputs.begin(), outputs.end(), path) != outputs.end();
  };
  for (const auto& [path, file] : after) {
    if (isOutput(path)) continue;
    auto old = before.find(path);
    require(old != before.end(), "a file was left behind", path);
    require(old->second.bytes == file.bytes && old->second.readOnly == file.readOnly, "a file was changed", path);
  }
  // Outputs get no exception here: one that existed before the job must still exist after it.
  for (const auto& [path, file] : before)
    require(after.count(path) == 1, "a file went missing", path);
}

}  // namespace mervox::fuzz
