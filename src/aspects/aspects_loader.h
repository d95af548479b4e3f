// The reader of aspects.tab: one HbAspect per row, numbered from 5000.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "aspects/aspect_list.h"
#include "aspects/aspect_table.h"
#include "textio/text_reader.h"

namespace mervox {

// Reads the rows of an open aspects table (after its header) into a new
// table, appending each to list; the bounds of set 0 are read with
// decimalSeparator (the user's). A full list raises "List index out of
// bounds" at the line where the row starts.
void readAspectRows(TextReader& f, AspectList& list, std::string_view decimalSeparator);

// Fills record from the current row of f; the texts that reading changes
// are kept in table. scratch: a buffer the rows reuse.
void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, AspectTable& table, std::string& scratch,
                   std::string_view decimalSeparator);

}  // namespace mervox
