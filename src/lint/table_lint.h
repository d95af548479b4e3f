// The linter of aspects.tab: what makes the table load into something other
// than what it says (a missing header, a Ctrl-Z before the end, a bound, an
// integer or a text that loading changes, a row of too few or too many
// columns, a UTF-16 export), where code generation stops, and what makes
// Free Pascal reject the generated units.
#pragma once

#include <cstddef>
#include <string_view>

#include "aspects/aspect_list.h"
#include "textio/diagnostics.h"
#include "textio/text_reader.h"

namespace mervox {

// Reads the table of f from its start, as code generation does, into aspects
// (emptied first), and adds every finding to findings. Where the reading
// stops, that is an error finding at the row, and the reading goes on from
// the next line without the row; so every such row is named. A table that
// is no 8-bit text gives that one finding and is not read.
// decimalSeparator: the one that the bounds of set 0 are read with.
// The rows read, those dropped after errors among them.
std::size_t lintAspectsTable(TextReader f, AspectList& aspects, std::string_view decimalSeparator,
                             DiagnosticList& findings);

}  // namespace mervox
