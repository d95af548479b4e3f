// Invariants that every fuzz target checks beyond "no crash".
#pragma once

#include <string>

#include "textio/error.h"

namespace mervox::fuzz {

// Stops the run (abort) with a note when the condition fails.
void require(bool condition, const char* what, const std::string& detail = {});
// The error's message is one of the program's own texts.
void requireKnownMessage(const Error& error);
// Every line of an output ends in CR LF (a bare CR or LF may only stand inside
// a line where it came from the input, which the callers rule out themselves).
void requireCrLfLines(const std::string& bytes, const std::string& name);

}  // namespace mervox::fuzz
