#include "checks.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mervox::fuzz {

void require(bool condition, const char* what, const std::string& detail) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.c_str());
  std::abort();
}

void requireKnownMessage(const Error& error) {
  std::string_view m = error.message();
  // A writer's wrap puts its name in front of the inner message.
  while (m.rfind("Error in ", 0) == 0) {
    auto colon = m.find(": ");
    require(colon != std::string_view::npos, "wrapped message without colon", std::string(m));
    m.remove_prefix(colon + 2);
  }
  static const char* const exact[] = {
      "File not found",        "Invalid filename", "Too many open files", "File access denied",
      "Invalid drive",         "Disk full",        "Invalid numeric input", "Problem in file input",
      "List index out of bounds", "writeTransferFieldLineForAspect: transfer type zero",
      "writeFunctionHeaderForObjectType: no object type",
  };
  for (const char* text : exact)
    if (m == text) return;
  if (m.rfind("Improper file format for boolean in ", 0) == 0) return;
  if (m.rfind("I/O error ", 0) == 0) return;
  require(false, "unknown error message", std::string(error.message()));
}

void requireCrLfLines(const std::string& bytes, const std::string& name) {
  require(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0, "output does not end in CR LF", name);
}

}  // namespace mervox::fuzz
