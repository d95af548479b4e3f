// The linter of groups.tab: the rows that the group report and the help file
// read otherwise than the lines say, a blank line or a row of one column
// read as a groups row and the rows that the rows before them read into.
#pragma once

#include <cstddef>

#include "textio/diagnostics.h"
#include "textio/text_reader.h"

namespace mervox {

// Reads the groups table of f as the group report does and adds its
// findings to findings; an error that stops the reading is an error finding
// at its line, and ends the reading. The rows read.
std::size_t lintGroupsTable(TextReader f, DiagnosticList& findings);

}  // namespace mervox
