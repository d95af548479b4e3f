// The scanner of the host sources' aspect blocks: every declaration line
// between the "aspects->start" and "aspects->stop" markers becomes a record of
// the variable list, keyed by the Pascal access expression that reaches it.
#pragma once

#include <cstdint>
#include <string_view>

#include "aspects/aspect_list.h"
#include "textio/text_reader.h"

namespace mervox {

class InputFile;
class Session;

struct PascalTypeCodes {
  std::int16_t fieldType = 1;
  std::int16_t indexType = 1;
};

// The field-type and index-type codes of a declared type text.
PascalTypeCodes typeCodesForPascalType(std::string_view typeText);

// Scans the lines of an open Pascal source and appends its variables, in a
// table of their own, to list.
// A full list raises "List index out of bounds" at the declaration's line.
void scanPascalVariables(TextReader& f, AspectList& list);

// Finds the source (the file given; else defaultFileName in the current
// directory, or by the dialog), shows "Loading name..." and appends the
// file's variables to variableList. False when the dialog was cancelled
// (nothing read, nothing changed).
bool readPascalVariables(Session& session, AspectList& variableList, std::string_view defaultFileName,
                         const InputFile& source);

}  // namespace mervox
