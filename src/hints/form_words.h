// The words that the component hints job looks for in each line of a form
// unit, found in one pass over the line instead of one search for each.
#pragma once

#include <string_view>

namespace mervox {

enum FormWord : unsigned {
  kFormClassWord = 1,       // "(HbForm)"
  kImplementationWord = 2,  // "implementation"
  kProcedureWord = 4,       // "procedure"
  kFunctionWord = 8,        // "function"
};

// The words that line holds, as FormWord bits: sixteen characters at a time
// where the processor has SSE2 (every x86-64), which loads up to 15
// characters past the line's end (a file's text is followed by room for that);
// elsewhere as formWordsInByCharacter.
unsigned formWordsIn(std::string_view line);
// The same one character at a time, needing no room after the line.
unsigned formWordsInByCharacter(std::string_view line);

}  // namespace mervox
