// The linter of aspects.tab: what makes the table load into something other
// than what it says (a bound that does not convert, a text that loading cuts,
// a UTF-16 export), and what makes the generated units fail: the code
// generator stopping, or Free Pascal rejecting them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "aspects/aspect_list.h"
#include "textio/diagnostics.h"
#include "textio/text_reader.h"

namespace mervox {

// What the bytes are when they are no 8-bit text: a UTF-16 export (with its
// byte-order mark, or with a NUL in every other byte), as a finding's text
// that says how to export instead; nullopt for 8-bit text.
std::optional<std::string> notEightBitText(std::string_view bytes);

// Reads the table of f from its start, as code generation does, into aspects
// (emptied first) and adds every finding to findings. A table that is no
// 8-bit text gives that one finding and is not read. Errors that stop the
// reading are raised as the loader raises them, with their places.
// decimalSeparator: the one that the bounds of set 0 are read with.
void lintAspectsTable(TextReader f, AspectList& aspects, std::string_view decimalSeparator,
                      DiagnosticList& findings);

}  // namespace mervox
